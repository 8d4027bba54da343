// SDKBridge.cpp: the game's advert requests go to the ads manager, paced by the interstitial
// countdown; level tracking goes to analytics.
#include "game/ads/SDKBridge.h"

#include <string>

#include "engine/core/Log.h"
#include "game/ads/AdsManager.h"
#include "game/ads/CountDownInterManager.h"
#include "game/services/QunFirebaseManager.h"

namespace slidegate {
namespace {

/// An interstitial after a finished level, when the countdown allows one and one is loaded.
template <class Reset>
void ShowInterAfterLevel(const char* logLine, Reset reset) {
    AdsManager* manager = AdsManager::Instance();
    // With no manager the helper leaves before the countdown is looked up, so nothing is shown and
    // nothing is reset.
    if (!manager) return;
    CountDownInterManager* countdown = CountDownInterManager::Instance();
    // Both tests must pass. When the countdown has run out but no advert is loaded, the helper
    // leaves without a reset, so the next finished level can try again at once.
    if (!countdown->IsOutOfCurrentTime() || !manager->IsInterstitialAdLoaded()) return;
    manager->ShowInterstitial(nullptr, nullptr, false, false);
    sg::Log::Info(logLine);
    // The restart comes only after a show has been requested. The functor picks which reset
    // applies, which lets the win and loss paths share the rest.
    reset(*countdown);
}

}  // namespace

// The manager knows placements by name, so the enumeration value is turned into text once, for
// both the log line and the request.
bool SDKBridge::ShowAdsReward(GamePlacement placement, std::function<void()> successCallback,
                              std::function<void()> failCallback) {
    const std::string name(GamePlacementName(placement));
    sg::Log::Info("[SDKBridge] ShowAdsReward: " + name);
    AdsManager* manager = AdsManager::Instance();
    // The order of this test matters: with no manager the callbacks are neither moved nor run, and
    // the caller gets false.
    return manager &&
           manager->ShowRewardVideo(name, std::move(successCallback), std::move(failCallback));
}

void SDKBridge::ShowInterVictory() {
    ShowInterAfterLevel("Show Inter Win", [](CountDownInterManager& c) { c.ResetHandleWin(); });
}

void SDKBridge::ShowInterLose() {
    ShowInterAfterLevel("Show Inter Loss", [](CountDownInterManager& c) { c.ResetHandleLoss(); });
}

// Answers false when there is no manager, so code waiting on it is not held up.
bool SDKBridge::IsFullScreenAdOnScreen() {
    AdsManager* manager = AdsManager::Instance();
    return manager && manager->IsFullScreenAdOnScreen();
}

bool SDKBridge::IsShowingAds() {
    AdsManager* manager = AdsManager::Instance();
    return manager && manager->IsShowingAds();
}

// Without a manager the request is dropped, not remembered for later.
void SDKBridge::ShowBanner() {
    if (AdsManager* manager = AdsManager::Instance()) manager->ShowBannerAds();
}

void SDKBridge::HideBanner() {
    if (AdsManager* manager = AdsManager::Instance()) manager->HideBannerAds();
}

bool SDKBridge::IsCheatAds() {
    return false;
}

// The service is looked up anew on each call, so an event sent before it exists is lost rather
// than queued; the other level events follow the same pattern.
void SDKBridge::TrackEventFirstPlayLevel(int level) {
    if (QunFirebaseManager* firebase = QunFirebaseManager::Instance())
        firebase->TrackEventFirstLevelPlay(level);
}

void SDKBridge::TrackEventPlayLevel(int level) {
    if (QunFirebaseManager* firebase = QunFirebaseManager::Instance())
        firebase->TrackEventLevelPlay(level);
}

void SDKBridge::TrackEventLoseLevel(int level) {
    if (QunFirebaseManager* firebase = QunFirebaseManager::Instance())
        firebase->TrackEventLoseLevel(level);
}

void SDKBridge::TrackEventWinLevel(int level) {
    if (QunFirebaseManager* firebase = QunFirebaseManager::Instance())
        firebase->TrackEventWinLevel(level);
}

// `cause` is forwarded as given, with no check against a list.
void SDKBridge::TrackEventDeathLevel(int level, const std::string& cause) {
    if (QunFirebaseManager* firebase = QunFirebaseManager::Instance())
        firebase->TrackEventDeathLevel(level, cause);
}

void SDKBridge::TrackEventTimeoutLevel(int level) {
    if (QunFirebaseManager* firebase = QunFirebaseManager::Instance())
        firebase->TrackEventTimeoutLevel(level);
}

void SDKBridge::TrackEventBoosterLevel(int level, const std::string& booster) {
    if (QunFirebaseManager* firebase = QunFirebaseManager::Instance())
        firebase->TrackEventBoosterLevel(level, booster);
}

}  // namespace slidegate
