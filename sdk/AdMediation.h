// AdMediation.h: what the game sees of the ad mediation SDK: key, start-up, loads and shows by
// unit identifier, banners at an anchor, and the notifications of each ad format.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace sdk {

enum class AdFormat { Interstitial, Rewarded, Banner, CollapsibleBanner, Mrec, AppOpen };

/// "interstitial", "rewarded", "banner", "collapsible-banner", "mrec", "app-open".
std::string_view AdFormatName(AdFormat format);
/// The format of such a name; false when the name is none of them.
bool ParseAdFormat(std::string_view name, AdFormat& format);

/// The nine anchors of a banner or MREC, in the SDK's order.
enum class BannerPosition {
    TopLeft,
    TopCenter,
    TopRight,
    Centered,
    CenterLeft,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
};

/// The box of a banner (collapsed or opened) or of the MREC on the 1080 x 1920 reference
/// screen, in its pixels; a real screen scales it by the smaller of its two ratios to that
/// screen. A bottom banner keeps its height free under the game's board.
struct BannerBox {
    float width, height;
};
BannerBox BannerBoxSize(AdFormat format, bool expanded);

/// What the SDK tells about one advert.
struct AdInfo {
    std::string adUnitIdentifier;
    std::string adFormat;     // the SDK's format text: "INTER", "REWARDED", "BANNER", ...
    std::string networkName;  // the network that served it
    double revenue = 0;       // US dollars
};

enum class ErrorCode { Unspecified, NoFill, AdLoadFailed, AdDisplayFailed, AdNotReady };

std::string_view ErrorCodeName(ErrorCode code);

struct ErrorInfo {
    ErrorCode code = ErrorCode::Unspecified;
    std::string message;
};

struct Reward {
    std::string label;
    int amount = 0;
};

/// A list of handlers; each notification runs them in the order they were added.
template <class... Args>
class Notification {
  public:
    using Handler = std::function<void(const std::string& adUnitId, Args...)>;
    Notification& operator+=(Handler handler) {
        handlers_.push_back(std::move(handler));
        return *this;
    }
    void operator()(const std::string& adUnitId, Args... args) const {
        // A handler may subscribe more; those hear the next notification.
        const std::vector<Handler> handlers = handlers_;
        for (const Handler& handler : handlers)
            handler(adUnitId, args...);
    }
    void Clear() { handlers_.clear(); }

  private:
    std::vector<Handler> handlers_;
};

/// The notifications of one format; a format uses the ones that concern it (a banner is never
/// hidden by the player, only a rewarded advert sends a reward).
struct AdEvents {
    Notification<const AdInfo&> OnAdLoadedEvent;
    Notification<const ErrorInfo&> OnAdLoadFailedEvent;
    Notification<const AdInfo&> OnAdDisplayedEvent;
    Notification<const ErrorInfo&, const AdInfo&> OnAdDisplayFailedEvent;
    Notification<const AdInfo&> OnAdClickedEvent;
    Notification<const Reward&, const AdInfo&> OnAdReceivedRewardEvent;
    Notification<const AdInfo&> OnAdHiddenEvent;
    Notification<const AdInfo&> OnAdRevenuePaidEvent;
    Notification<const AdInfo&> OnAdExpandedEvent;
    Notification<const AdInfo&> OnAdCollapsedEvent;
};

/// Every notification arrives on the game's main thread.
class AdMediation {
  public:
    virtual ~AdMediation() = default;

    virtual void SetSdkKey(std::string_view key) = 0;
    /// Starts the SDK; the handlers added here run once it reports that it is initialised.
    virtual void InitializeSdk() = 0;
    std::vector<std::function<void()>> OnSdkInitializedEvent;

    /// Interstitial, rewarded and app-open adverts.
    virtual void LoadAd(AdFormat format, const std::string& adUnitId) = 0;
    virtual void ShowAd(AdFormat format, const std::string& adUnitId) = 0;
    virtual bool IsAdReady(AdFormat format, const std::string& adUnitId) const = 0;

    /// Banners (also the collapsible one) and the MREC: made at an anchor, then shown and
    /// hidden; made, they start loading.
    virtual void CreateBanner(AdFormat format, const std::string& adUnitId,
                              BannerPosition position) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnitId, float r, float g, float b,
                                          float a) = 0;
    virtual void ShowBanner(AdFormat format, const std::string& adUnitId) = 0;
    virtual void HideBanner(AdFormat format, const std::string& adUnitId) = 0;
    /// Takes the banner off the screen and drops what it had loaded; a later CreateBanner makes
    /// it again.
    virtual void DestroyBanner(AdFormat format, const std::string& adUnitId) = 0;

    AdEvents& Events(AdFormat format) { return events_[static_cast<int>(format)]; }

  private:
    AdEvents events_[6];
};

}  // namespace sdk
