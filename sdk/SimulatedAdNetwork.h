// SimulatedAdNetwork.h: the desktop's ad mediation SDK: a local network whose loads and shows
// end as its profile and the runner's commands say, frame by frame, so a run replays exactly.
//
// A load ends after the format's loadSeconds: loaded when the format fills, else failed with
// NoFill. A full-screen advert is displayed (and its revenue paid) on the frame after its show,
// ends by itself after showSeconds (a rewarded advert sends its reward then and is hidden on
// the next frame, as a player leaves the end card), or as its outcome says. Time is the frame's
// real time: an advert runs on while the game stands still behind it.
//
// A collapsible banner opens (expanded) on the frame after it is shown, as such banners do; the
// runner's commands stand in for the player who collapses and opens banners and the MREC.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "sdk/AdMediation.h"
#include "sdk/AdNetworkProfile.h"

namespace sdk {

enum class ShowOutcome { Complete, Skip, DisplayFail };

/// The full-screen advert in front of the game.
struct OnScreenAd {
    AdFormat format;
    std::string adUnitId;
    double secondsLeft;  // until it ends by itself
    bool rewarded;       // its reward has been sent
};

class SimulatedAdNetwork final : public AdMediation,
                                 public std::enable_shared_from_this<SimulatedAdNetwork> {
  public:
    explicit SimulatedAdNetwork(AdNetworkProfile profile) : profile_(profile) {}

    void SetSdkKey(std::string_view key) override { sdkKey_ = key; }
    void InitializeSdk() override;
    void LoadAd(AdFormat format, const std::string& adUnitId) override;
    void ShowAd(AdFormat format, const std::string& adUnitId) override;
    bool IsAdReady(AdFormat format, const std::string& adUnitId) const override;
    void CreateBanner(AdFormat format, const std::string& adUnitId,
                      BannerPosition position) override;
    void SetBannerBackgroundColor(const std::string&, float, float, float, float) override {}
    void ShowBanner(AdFormat format, const std::string& adUnitId) override;
    void HideBanner(AdFormat format, const std::string& adUnitId) override;
    void DestroyBanner(AdFormat format, const std::string& adUnitId) override;

    /// Whether loads of `format` asked for from now on fill.
    void SetFill(AdFormat format, bool fill) { profile_[format].fill = fill; }
    /// How the next shows of a full-screen `format` end.
    void SetOutcome(AdFormat format, ShowOutcome outcome) {
        outcomes_[static_cast<int>(format)] = outcome;
    }
    /// The player closes the advert on screen (its close button, or the back key); it is
    /// hidden on the next frame, without a reward when it had not run to its end.
    void Close();

    /// The player opens (`expanded`) or collapses the banner or MREC of `format` on screen: its
    /// notification is sent on the next frame. Nothing happens while it is not showing.
    void SetExpanded(AdFormat format, bool expanded);

    const std::optional<OnScreenAd>& onScreen() const { return onScreen_; }
    /// Some advert of `format` is loaded (a banner: its last load succeeded).
    bool HasLoaded(AdFormat format) const { return slot(format).loaded; }
    bool BannerShowing(AdFormat format) const { return slot(format).showing; }
    bool BannerExpanded(AdFormat format) const { return slot(format).expanded; }
    BannerPosition BannerAnchor(AdFormat format) const { return slot(format).position; }
    const std::string& UnitOf(AdFormat format) const { return slot(format).adUnitId; }
    const std::string& sdkKey() const { return sdkKey_; }

    /// One frame of `seconds`: ends what is due and sends its notifications.
    void Tick(double seconds);

  private:
    struct Slot {
        std::string adUnitId;
        std::optional<double> loading;  // seconds left of the load under way
        bool willFill = false;          // decided when the load was asked for
        bool loaded = false;
        bool showing = false;            // banners
        bool expanded = false;           // banners: opened to their larger size
        std::optional<bool> expandNext;  // an open (true) or collapse sent on the next frame
        BannerPosition position = BannerPosition::BottomCenter;
    };
    enum class Phase { None, Showing, Displayed, Ending, Hiding };

    Slot& slot(AdFormat format) { return slots_[static_cast<int>(format)]; }
    const Slot& slot(AdFormat format) const { return slots_[static_cast<int>(format)]; }
    void StartLoad(AdFormat format, const std::string& adUnitId);
    void FinishLoad(AdFormat format);
    AdInfo Info(AdFormat format, const std::string& adUnitId) const;
    void TickScreen(double seconds);
    void TickBanners();
    void EnsureTicking();

    AdNetworkProfile profile_;
    ShowOutcome outcomes_[6] = {};
    Slot slots_[6];
    std::optional<OnScreenAd> onScreen_;
    Phase phase_ = Phase::None;
    ShowOutcome showing_ = ShowOutcome::Complete;  // the outcome of the advert on screen
    std::optional<AdFormat> failing_;              // a show that fails on the next frame
    std::string failingUnit_;
    ErrorInfo failingError_;
    bool closeAsked_ = false;
    bool initializing_ = false;
    std::string sdkKey_;
};

/// The engine system that advances the simulated network once per frame, after the updates.
class AdNetworkTicker final : public sg::EngineSystem {
  public:
    void Watch(std::weak_ptr<SimulatedAdNetwork> network) { network_ = std::move(network); }
    void AfterUpdate() override;

  private:
    std::weak_ptr<SimulatedAdNetwork> network_;
};

}  // namespace sdk
