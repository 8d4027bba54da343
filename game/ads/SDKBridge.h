// SDKBridge.h: the game's one door to advertising and level tracking.
#pragma once

#include <functional>
#include <string>

#include "game/ads/AdsTypes.h"

namespace slidegate {

/// Static operations only; it keeps no state.
class SDKBridge {
  public:
    /// Asks for a rewarded advert at `placement`. `successCallback` runs when the reward is
    /// earned (or when an interstitial served in its place is displayed); `failCallback` only
    /// when the network reports a failed show; with nothing loaded neither runs, and the answer
    /// is false so that the caller can tell the player.
    static bool ShowAdsReward(GamePlacement placement, std::function<void()> successCallback,
                              std::function<void()> failCallback);
    /// An interstitial after a won level, when the countdown has run out and one is loaded.
    static void ShowInterVictory();
    /// An interstitial after a lost level, under the same rule.
    static void ShowInterLose();
    /// A full-screen advert covers the game: what runs against the player's clock waits.
    static bool IsFullScreenAdOnScreen();
    /// A full-screen advert is on screen or closed less than 2 s ago (its reward, if any, has
    /// been given by then).
    static bool IsShowingAds();
    static void ShowBanner();
    static void HideBanner();
    /// Always false, whatever the ads manager's test mode.
    static bool IsCheatAds();
    /// The level events go to analytics (dropped until analytics is ready).
    static void TrackEventFirstPlayLevel(int level);
    static void TrackEventPlayLevel(int level);
    static void TrackEventLoseLevel(int level);
    /// The designer's level events (wins, deaths by cause, timeouts, boosters), for the report
    /// drawn from the play data; same gate.
    static void TrackEventWinLevel(int level);
    static void TrackEventDeathLevel(int level, const std::string& cause);
    static void TrackEventTimeoutLevel(int level);
    static void TrackEventBoosterLevel(int level, const std::string& booster);
};

}  // namespace slidegate
