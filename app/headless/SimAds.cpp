// SimAds.cpp
#include "app/headless/SimAds.h"

#include "game/ads/AdsManager.h"
#include "game/ads/CountDownInterManager.h"
#include "game/ads/SDKBridge.h"
#include "sdk/App.h"

namespace slidegate {
namespace {

// Both `fill` and the snapshot walk this list. A format left out of it would be skipped by `fill`,
// even when named, and would be absent from the snapshot's "loaded".
constexpr sdk::AdFormat kFormats[] = {sdk::AdFormat::Interstitial, sdk::AdFormat::Rewarded,
                                      sdk::AdFormat::Banner,       sdk::AdFormat::CollapsibleBanner,
                                      sdk::AdFormat::Mrec,         sdk::AdFormat::AppOpen};

sdk::SimulatedAdNetwork& Network() {
    return sdk::App::DefaultInstance().adMediation();
}

// Tries the name of every value from 0 up to OutOfTime, so it relies on the values being
// consecutive and OutOfTime being the last; a placement added after it would not be found. On
// failure `placement` is left as it was.
bool ParsePlacement(const std::string& name, GamePlacement& placement) {
    for (int i = 0; i <= static_cast<int>(GamePlacement::OutOfTime); ++i) {
        if (GamePlacementName(static_cast<GamePlacement>(i)) != name) continue;
        placement = static_cast<GamePlacement>(i);
        return true;
    }
    return false;
}

// An unknown word leaves `outcome` untouched and returns false.
bool ParseOutcome(const std::string& name, sdk::ShowOutcome& outcome) {
    if (name == "complete")
        outcome = sdk::ShowOutcome::Complete;
    else if (name == "skip")
        outcome = sdk::ShowOutcome::Skip;
    else if (name == "display-fail")
        outcome = sdk::ShowOutcome::DisplayFail;
    else
        return false;
    return true;
}

bool IsFullScreen(sdk::AdFormat format) {
    return format == sdk::AdFormat::Interstitial || format == sdk::AdFormat::Rewarded ||
           format == sdk::AdFormat::AppOpen;
}

// Makes a callback that writes an "ad-caller" trace event, so the trace shows which of the
// callbacks ran. The lambda keeps the pointer and not the text, so `action` must outlive it; the
// callers pass string literals.
std::function<void()> Caller(const char* action) {
    return [action] { sg::Trace::Emit("ad-caller", {{"action", action}}); };
}

bool IsBannerFormat(sdk::AdFormat format) {
    return format == sdk::AdFormat::Banner || format == sdk::AdFormat::CollapsibleBanner ||
           format == sdk::AdFormat::Mrec;
}

bool OneOf(const std::string& word, std::initializer_list<const char*> words) {
    for (const char* w : words)
        if (word == w) return true;
    return false;
}

// Expects a command that AdsCommandIsValid has accepted: a[1] is read without a size test, and any
// first word other than banner or mrec is taken as collapsible.
void RunBannerCommand(AdsManager& manager, const std::vector<std::string>& a) {
    const std::string& op = a[1];
    if (a[0] == "banner") {
        if (op == "show") manager.ShowBannerAds();
        if (op == "hide") manager.HideBannerAds();
        if (op == "request") manager.RequestBanner();
        if (op == "destroy") manager.DestroyBanner();
    } else if (a[0] == "mrec") {
        if (op == "show") manager.ShowMRecAds();
        if (op == "hide") manager.HideMRecAds();
    } else {
        // The only third word the validation lets through is "auto-close", so the count alone
        // decides: `collapsible show` passes false, `collapsible show auto-close` passes true.
        if (op == "show") manager.ShowCollapsibleBannerAds(a.size() == 3, Caller("closed"));
        if (op == "hide") manager.HideCollapsibleBannerAds();
        if (op == "destroy") manager.DestroyCollapsibleBanner();
        if (op == "refresh") manager.RefreshCollapsibleBanner();
        if (op == "request") manager.RequestCollapsibleBanner();
    }
}

}  // namespace

// The gate before RunAdsCommand, which indexes the words and ignores parse results on the strength
// of it. A new command needs its form here and its branch there. Nothing is run or changed by the
// check.
bool AdsCommandIsValid(const std::vector<std::string>& a) {
    if (a.empty()) return false;
    const std::string& op = a[0];
    // Only a place for the parser to write to; what counts here is whether parsing succeeds.
    sdk::AdFormat format{};
    // The size is tested first in each of these conditions, so the words after it are read only
    // when they exist.
    if (op == "fill")
        return a.size() == 3 && (a[1] == "all" || sdk::ParseAdFormat(a[1], format)) &&
               (a[2] == "yes" || a[2] == "no");
    // Only full-screen formats take an outcome: `outcome` with a banner format is refused even
    // though the format's name is known.
    if (op == "outcome") {
        sdk::ShowOutcome outcome{};
        return a.size() == 3 && sdk::ParseAdFormat(a[1], format) && IsFullScreen(format) &&
               ParseOutcome(a[2], outcome);
    }
    if (op == "reward") {
        GamePlacement placement{};
        return a.size() == 2 && ParsePlacement(a[1], placement);
    }
    if (op == "interstitial") {
        // Both flags are optional, may come in either order and may be repeated; `interstitial`
        // alone is valid.
        for (std::size_t i = 1; i < a.size(); ++i)
            if (a[i] != "skip-capping" && a[i] != "tracking") return false;
        return true;
    }
    if (op == "expand" || op == "collapse")
        return a.size() == 2 && sdk::ParseAdFormat(a[1], format) && IsBannerFormat(format);
    if (op == "banner") return a.size() == 2 && OneOf(a[1], {"show", "hide", "request", "destroy"});
    if (op == "mrec") return a.size() == 2 && OneOf(a[1], {"show", "hide"});
    if (op == "collapsible")
        return (a.size() == 2 && OneOf(a[1], {"show", "hide", "destroy", "refresh", "request"})) ||
               (a.size() == 3 && a[1] == "show" && a[2] == "auto-close");
    // The commands without arguments. Every unknown first word also ends here and is refused.
    return a.size() == 1 && (op == "close" || op == "inter-win" || op == "inter-lose");
}

// `a` must have passed AdsCommandIsValid; an empty list would already break the first line.
void RunAdsCommand(const std::vector<std::string>& a) {
    const std::string& op = a[0];
    if (op == "fill") {
        // With "all" the test holds for every format, so `fill all no` sets all six; with a name
        // it holds for that one alone.
        for (sdk::AdFormat format : kFormats)
            if (a[1] == "all" || sdk::AdFormatName(format) == a[1])
                Network().SetFill(format, a[2] == "yes");
    } else if (op == "outcome") {
        sdk::AdFormat format{};
        sdk::ShowOutcome outcome{};
        // The results of both parsers can be ignored because the validation ran them on the same
        // words.
        sdk::ParseAdFormat(a[1], format);
        ParseOutcome(a[2], outcome);
        Network().SetOutcome(format, outcome);
    } else if (op == "close") {
        Network().Close();
    } else if (op == "reward") {
        GamePlacement placement{};
        ParsePlacement(a[1], placement);
        // Exactly which callback ran shows in the trace as "success" or "fail".
        SDKBridge::ShowAdsReward(placement, Caller("success"), Caller("fail"));
    } else if (op == "interstitial") {
        bool skipCapping = false, tracking = false;
        for (std::size_t i = 1; i < a.size(); ++i) {
            skipCapping = skipCapping || a[i] == "skip-capping";
            tracking = tracking || a[i] == "tracking";
        }
        // Without an AdsManager the command does nothing and leaves no trace event.
        if (AdsManager* manager = AdsManager::Instance())
            manager->ShowInterstitial(Caller("closed"), Caller("shown"), tracking, skipCapping);
    } else if (op == "inter-win") {
        SDKBridge::ShowInterVictory();
    } else if (op == "inter-lose") {
        SDKBridge::ShowInterLose();
    } else if (op == "expand" || op == "collapse") {
        sdk::AdFormat format{};
        sdk::ParseAdFormat(a[1], format);
        // One branch serves both words: `expand` passes true, `collapse` false.
        Network().SetExpanded(format, op == "expand");
    } else if (AdsManager* manager = AdsManager::Instance()) {
        // For a validated command only banner, mrec and collapsible get this far, as every other
        // word has its own branch above. They too are dropped when there is no AdsManager.
        RunBannerCommand(*manager, a);
    }
}

// Reads the advert state without changing it; the result is a JSON null while there is no
// AdsManager.
sg::Json AdsSnapshot() {
    AdsManager* manager = AdsManager::Instance();
    if (!manager) return nullptr;
    const sdk::SimulatedAdNetwork& network = Network();
    sg::Json loaded = sg::Json::object();
    for (sdk::AdFormat format : kFormats)
        loaded[std::string(sdk::AdFormatName(format))] = network.HasLoaded(format);
    const auto& onScreen = network.onScreen();
    // Some values come from the manager and some from the network, and they are kept apart because
    // they can differ: banner "wanted" is the manager's view, "bannerShowing" the network's.
    // "onScreen" is null when the network has nothing there, and "interCountdown" is 0 when no
    // countdown manager exists, which is tested before its instance is used.
    return {{"showingAds", manager->IsShowingAds()},
            {"onScreen", onScreen ? sg::Json(sdk::AdFormatName(onScreen->format)) : sg::Json()},
            {"cappingCooldown", manager->m_InterstitialCappingAdsCooldown},
            {"loadingCooldown", manager->m_AdsLoadingCooldown},
            {"rewardInterruptCount", manager->m_RewardInterruptCountTime},
            {"interCountdown", CountDownInterManager::HasInstance()
                                   ? CountDownInterManager::Instance()->CurrentTimer()
                                   : 0.f},
            {"bannerShowing", network.BannerShowing(sdk::AdFormat::Banner)},
            {"mrecShowing", network.BannerShowing(sdk::AdFormat::Mrec)},
            {"loaded", std::move(loaded)},
            {"banner",
             {{"wanted", manager->IsBannerShowing()}, {"countTime", manager->BannerCountTime}}},
            {"mrecExpanded", manager->IsMRecShowing()},
            {"collapsibleBanner",
             {{"onScreen", network.BannerShowing(sdk::AdFormat::CollapsibleBanner)},
              {"showing", manager->IsCollapsibleBannerShowing()},
              {"expanded", manager->IsCollapsibleBannerExpended()},
              {"closeTime", manager->m_CloseTimeCounterCollapsibleBanner},
              {"refreshTime", manager->m_RefreshTimeCounterCollapsibleBanner}}},
            {"appOpenFirstTimeDone", manager->m_IsDoneShowAdsFirstTime}};
}

// Asks the network directly, so unlike the snapshot it gives an answer without an AdsManager.
bool AdvertOnScreen() {
    return Network().onScreen().has_value();
}

}  // namespace slidegate
