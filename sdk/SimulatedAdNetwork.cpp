// SimulatedAdNetwork.cpp: loads, shows and their notifications, advanced once a frame.
#include "sdk/SimulatedAdNetwork.h"

#include "engine/core/Time.h"
#include "engine/core/Trace.h"

namespace sdk {
namespace {

// Frames of 1/60 s do not add up exactly to whole seconds; a remainder below this is none.
constexpr double kSecondsEpsilon = 1e-9;

// Indexed by the AdFormat value, so the order must follow the enumerators; both banner formats
// report the same text.
constexpr std::string_view kFormatTexts[] = {"INTER",  "REWARDED", "BANNER",
                                             "BANNER", "MREC",     "APPOPEN"};

void Trace(AdFormat format, std::string_view op, const std::string& adUnitId) {
    if (sg::Trace::Enabled())
        sg::Trace::Emit("ad", {{"format", AdFormatName(format)}, {"op", op}, {"unit", adUnitId}});
}

}  // namespace

// Without a running engine this does nothing, so the entry points that need ticks each call it
// again. The ticker gets a weak pointer and does not keep the network alive.
void SimulatedAdNetwork::EnsureTicking() {
    if (sg::Engine::HasCurrent())
        sg::Engine::Current().GetSystem<AdNetworkTicker>().Watch(weak_from_this());
}

// Only raises a flag: the handlers run in the next Tick, and two calls before it give one
// notification.
void SimulatedAdNetwork::InitializeSdk() {
    EnsureTicking();
    initializing_ = true;
}

AdInfo SimulatedAdNetwork::Info(AdFormat format, const std::string& adUnitId) const {
    return {adUnitId, std::string(kFormatTexts[static_cast<int>(format)]), "Simulated",
            profile_[format].revenue};
}

void SimulatedAdNetwork::StartLoad(AdFormat format, const std::string& adUnitId) {
    EnsureTicking();
    Trace(format, "request", adUnitId);
    Slot& s = slot(format);
    // The request is traced but otherwise ignored, even for another unit; the load under way keeps
    // its own unit and countdown.
    if (s.loading) return;  // one load at a time per format
    s.adUnitId = adUnitId;
    s.loading = profile_[format].loadSeconds;
    // Whether the load fills is settled here, when it starts, not when it finishes.
    s.willFill = profile_[format].fill;
}

void SimulatedAdNetwork::LoadAd(AdFormat format, const std::string& adUnitId) {
    StartLoad(format, adUnitId);
}

void SimulatedAdNetwork::FinishLoad(AdFormat format) {
    Slot& s = slot(format);
    // Cleared before the notifications, so a handler can start the next load of this format at
    // once.
    s.loading.reset();
    // A load that does not fill also clears an advert loaded earlier.
    s.loaded = s.willFill;
    // A collapsible banner shown before it had loaded opens as soon as it has.
    if (s.loaded && format == AdFormat::CollapsibleBanner && s.showing) s.expandNext = true;
    if (s.loaded) {
        Trace(format, "loaded", s.adUnitId);
        Events(format).OnAdLoadedEvent(s.adUnitId, Info(format, s.adUnitId));
    } else {
        Trace(format, "load-failed", s.adUnitId);
        Events(format).OnAdLoadFailedEvent(
            s.adUnitId, {ErrorCode::NoFill, "No fill from the simulated network"});
    }
}

bool SimulatedAdNetwork::IsAdReady(AdFormat format, const std::string& adUnitId) const {
    const Slot& s = slot(format);
    return s.loaded && s.adUnitId == adUnitId;
}

// Sends no notification itself: a refusal is stored in failing_ and an accepted show in onScreen_,
// and Tick reports either one later.
void SimulatedAdNetwork::ShowAd(AdFormat format, const std::string& adUnitId) {
    EnsureTicking();
    Trace(format, "show", adUnitId);
    Slot& s = slot(format);
    const ShowOutcome outcome = outcomes_[static_cast<int>(format)];
    if (!IsAdReady(format, adUnitId) || onScreen_ || failing_ ||
        outcome == ShowOutcome::DisplayFail) {
        // A simulated display failure uses up the loaded advert; a refusal for another reason,
        // such as an advert already on screen, leaves it loaded.
        if (s.adUnitId == adUnitId && outcome == ShowOutcome::DisplayFail) s.loaded = false;
        // Holds the first refusal until Tick reports it; until then further shows are refused
        // without replacing it.
        if (!failing_) {
            failing_ = format;
            failingUnit_ = adUnitId;
            failingError_ =
                outcome == ShowOutcome::DisplayFail
                    ? ErrorInfo{ErrorCode::AdDisplayFailed,
                                "The simulated advert failed to display"}
                    : ErrorInfo{ErrorCode::AdNotReady, "No advert of this unit is ready to show"};
        }
        return;
    }
    s.loaded = false;
    onScreen_ = OnScreenAd{format, adUnitId, profile_[format].showSeconds, false};
    phase_ = Phase::Showing;
    // The outcome is fixed for this show, so changing outcomes_ later affects only the next one.
    showing_ = outcome;
    closeAsked_ = false;
}

// Takes effect in the Displayed phase, so the displayed and revenue notifications still come
// first. A rewarded advert closed before its time runs out gives no reward.
void SimulatedAdNetwork::Close() {
    if (onScreen_) closeAsked_ = true;
}

void SimulatedAdNetwork::CreateBanner(AdFormat format, const std::string& adUnitId,
                                      BannerPosition position) {
    slot(format).position = position;
    StartLoad(format, adUnitId);
}

void SimulatedAdNetwork::ShowBanner(AdFormat format, const std::string& adUnitId) {
    EnsureTicking();
    Trace(format, "banner-show", adUnitId);
    Slot& s = slot(format);
    // Opens only on the change from hidden to shown; repeating the call does not reopen it. If the
    // advert is not loaded yet, FinishLoad makes the request instead.
    if (format == AdFormat::CollapsibleBanner && !s.showing && s.loaded) s.expandNext = true;
    s.showing = true;
}

// Keeps the loaded advert, so the banner can be shown again without a new load. A pending expand
// or collapse is dropped without a notification.
void SimulatedAdNetwork::HideBanner(AdFormat format, const std::string& adUnitId) {
    Trace(format, "banner-hide", adUnitId);
    Slot& s = slot(format);
    s.showing = false;
    s.expanded = false;
    s.expandNext.reset();
}

// Also cancels a load under way, so neither its loaded nor its failed notification follows.
void SimulatedAdNetwork::DestroyBanner(AdFormat format, const std::string& adUnitId) {
    Trace(format, "banner-destroy", adUnitId);
    Slot& s = slot(format);
    s.showing = s.loaded = s.expanded = false;
    s.loading.reset();
    s.expandNext.reset();
}

void SimulatedAdNetwork::SetExpanded(AdFormat format, bool expanded) {
    EnsureTicking();
    Slot& s = slot(format);
    // Ignored while the banner is hidden. Of several requests before a tick, the last one wins.
    if (s.showing) s.expandNext = expanded;
}

void SimulatedAdNetwork::TickBanners() {
    for (AdFormat format : {AdFormat::Banner, AdFormat::CollapsibleBanner, AdFormat::Mrec}) {
        Slot& s = slot(format);
        if (!s.expandNext) continue;
        const bool expanded = *s.expandNext;
        // Cleared before the event, so a request made by its handler for the same format survives
        // until the next tick.
        s.expandNext.reset();
        if (!s.showing) continue;
        s.expanded = expanded;
        Trace(format, expanded ? "expanded" : "collapsed", s.adUnitId);
        AdEvents& events = Events(format);
        if (expanded)
            events.OnAdExpandedEvent(s.adUnitId, Info(format, s.adUnitId));
        else
            events.OnAdCollapsedEvent(s.adUnitId, Info(format, s.adUnitId));
    }
}

// Moves the advert on by at most one notification stage per tick. With showSeconds of 1 and ticks
// of 0.5, the first tick displays it without using any time, the second leaves 0.5 and the third
// reaches 0: an interstitial is hidden in that tick, a rewarded advert gives its reward then and
// is hidden in the fourth.
void SimulatedAdNetwork::TickScreen(double seconds) {
    if (!onScreen_) return;
    OnScreenAd& ad = *onScreen_;
    AdEvents& events = Events(ad.format);
    const AdInfo info = Info(ad.format, ad.adUnitId);
    switch (phase_) {
        case Phase::None:
            return;
        case Phase::Showing:
            phase_ = Phase::Displayed;
            Trace(ad.format, "displayed", ad.adUnitId);
            events.OnAdDisplayedEvent(ad.adUnitId, info);
            Trace(ad.format, "revenue", ad.adUnitId);
            events.OnAdRevenuePaidEvent(ad.adUnitId, info);
            // Acts as a close request at the next tick, before the countdown is looked at, so a
            // skipped rewarded advert pays no reward.
            if (showing_ == ShowOutcome::Skip) closeAsked_ = true;
            return;
        case Phase::Displayed:
            if (closeAsked_) {
                phase_ = Phase::Hiding;
                break;
            }
            ad.secondsLeft -= seconds;
            if (ad.secondsLeft > kSecondsEpsilon) return;
            ad.secondsLeft = 0;
            if (ad.format != AdFormat::Rewarded) {
                phase_ = Phase::Hiding;
                break;
            }
            // The video has run to its end: the reward now, the end card closes next frame.
            ad.rewarded = true;
            phase_ = Phase::Ending;
            Trace(ad.format, "reward", ad.adUnitId);
            events.OnAdReceivedRewardEvent(ad.adUnitId, {"coins", 1}, info);
            return;
        case Phase::Ending:
            phase_ = Phase::Hiding;
            break;
        case Phase::Hiding:
            break;
    }
    // `ad` refers into onScreen_, so unit and format are copied before the reset. The state is
    // cleared before the event so that a handler can show the next advert straight away.
    const std::string unit = ad.adUnitId;
    const AdFormat format = ad.format;
    onScreen_.reset();
    phase_ = Phase::None;
    closeAsked_ = false;
    Trace(format, "hidden", unit);
    Events(format).OnAdHiddenEvent(unit, info);
}

// The order matters: loads finish before failures and the screen are handled, so an advert shown
// from a loaded handler is displayed, or its refusal reported, in the same tick.
void SimulatedAdNetwork::Tick(double seconds) {
    if (initializing_) {
        initializing_ = false;
        // A copy, so handlers may subscribe or unsubscribe while the loop runs.
        const auto handlers = OnSdkInitializedEvent;
        for (const auto& handler : handlers)
            if (handler) handler();
    }
    TickBanners();  // what was asked for before this frame
    for (int i = 0; i < 6; ++i) {
        Slot& s = slots_[i];
        if (!s.loading) continue;
        *s.loading -= seconds;
        // With a load time of 0.05 and ticks of 1/60 the third tick finishes it, even if rounding
        // leaves a tiny remainder. A load time of 0 still waits for a tick.
        if (*s.loading <= kSecondsEpsilon) FinishLoad(static_cast<AdFormat>(i));
    }
    if (failing_) {
        const AdFormat format = *failing_;
        const std::string unit = failingUnit_;
        // Cleared before the event, so a show retried by the handler is not refused because of
        // this failure.
        failing_.reset();
        Trace(format, "display-failed", unit);
        Events(format).OnAdDisplayFailedEvent(unit, failingError_, Info(format, unit));
    }
    TickScreen(seconds);
}

void AdNetworkTicker::AfterUpdate() {
    // Unscaled time keeps loads and shows running at their own pace whatever the game's time
    // scale.
    if (auto network = network_.lock()) network->Tick(sg::Time::unscaledDeltaTime());
}

}  // namespace sdk
