// UserData.h: the player's progress record, and the tables of unlock levels and hard levels.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "game/frame/Records.h"

namespace slidegate {

/// Items introduced by a popup at a fixed level.
enum class EUnlock : std::int32_t {
    Freezer = 0,
    AddHeart = 1,
    BlockHammer = 2,
    Stone = 3,
    WoodBlock = 4,
    RefillHearts = 5,
    ButtonDoor = 6,
    Spike = 7,
    Spring = 8,
    Sand = 9,
};

class UserData : public SavedRecord<UserData> {
  public:
    std::int32_t mapLevel = 0;
    std::int32_t currentMap = 0;
    bool isFirstOpenApp = false;
    bool soundOn = true;
    bool musicOn = true;
    bool vibrateOn = true;
    bool notReload = true;
    std::int32_t coin = 0;
    std::int32_t heart = 3;
    std::int32_t Energy = 30;
    std::int32_t currentHearts = 3;
    std::int32_t currentMaxHearts = 3;
    std::int32_t currentUnlockHeart = 0;
    std::int32_t countMaxUnlockHeart = 2;
    std::int32_t maxHearts = 3;
    std::int32_t maxEnergy = 30;
    std::int32_t unlockHeart = 0;
    std::int32_t addHeart = 0;
    std::int32_t timeAdd = 0;
    std::int32_t freeze = 1;
    bool isInfiniteEnergy = false;
    std::int64_t infiniteEnergyEndTime = 0;
    std::int32_t unAdWinCount = 0;
    std::int32_t unAdLoseCount = 0;
    std::int32_t thunder = 1;
    std::int32_t currentThunder = 0;
    std::int32_t maxThunder = 3;
    std::string lastThunderResetDate;
    std::int32_t loseCount = 0;
    bool tutorial = true;
    bool buyOneUnlock = false;
    bool hasUnlock = false;
    bool isActiveNotiDerHeart = false;
    bool IsHardLevel = true;
    bool IsFirstTimePlayingCurrentLevel = false;
    std::int32_t TimeDelayInter = 0;

    UserData();

    template <class V>
    void Fields(V& v) {
        v("mapLevel", mapLevel);
        v("currentMap", currentMap);
        v("isFirstOpenApp", isFirstOpenApp);
        v("soundOn", soundOn);
        v("musicOn", musicOn);
        v("vibrateOn", vibrateOn);
        v("notReload", notReload);
        v("coin", coin);
        v("heart", heart);
        v("Energy", Energy);
        v("currentHearts", currentHearts);
        v("currentMaxHearts", currentMaxHearts);
        v("currentUnlockHeart", currentUnlockHeart);
        v("countMaxUnlockHeart", countMaxUnlockHeart);
        v("maxHearts", maxHearts);
        v("maxEnergy", maxEnergy);
        v("unlockHeart", unlockHeart);
        v("addHeart", addHeart);
        v("timeAdd", timeAdd);
        v("freeze", freeze);
        v("isInfiniteEnergy", isInfiniteEnergy);
        v("infiniteEnergyEndTime", infiniteEnergyEndTime);
        v("unAdWinCount", unAdWinCount);
        v("unAdLoseCount", unAdLoseCount);
        v("thunder", thunder);
        v("currentThunder", currentThunder);
        v("maxThunder", maxThunder);
        v("lastThunderResetDate", lastThunderResetDate);
        v("loseCount", loseCount);
        v("tutorial", tutorial);
        v("buyOneUnlock", buyOneUnlock);
        v("hasUnlock", hasUnlock);
        v("isActiveNotiDerHeart", isActiveNotiDerHeart);
        v("IsHardLevel", IsHardLevel);
        v("IsFirstTimePlayingCurrentLevel", IsFirstTimePlayingCurrentLevel);
        v("TimeDelayInter", TimeDelayInter);
    }

    /// The level (1-based) at whose start each item is introduced.
    static const std::map<EUnlock, int> LevelUnlock;
    /// Levels (1-based) that show the hard-level notice.
    static const std::set<int> HardLevels;
    /// Unlock popups already shown in this process.
    static inline std::set<EUnlock> shownUnlocks;

    static bool CheckHardLevel(int level);
    /// The unlock level of `item`; only the items of LevelUnlock may be asked for.
    static int GetLevelUnlock(EUnlock item);
    static bool IsUnlockShown(EUnlock item);
    static void SetUnlockShown(EUnlock item);

    /// The current level number (`mapLevel` + 1) has reached the item's unlock level.
    bool GetIsRealdyUnlock(EUnlock item) const;
    /// True when an offer is left; takes one, never below 0.
    bool GetThunder();
    void AddLossCount() { loseCount += 1; }
    bool GetLossCountThan() const { return loseCount > 2; }
    /// Refills the thunder offers once per date of the UTC+07:00 zone, from 07:00 on.
    void TryResetThunderByDay();

  protected:
    /// Level, coins, keys, energy, hearts and boosters: what a crash must not take back.
    void ProgressForm(std::vector<std::int64_t>& form) const override;
    std::vector<std::string> MendRanges() override;
};

}  // namespace slidegate
