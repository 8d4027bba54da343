// DefaultRecord.h: the saved form of a new progress record, exactly as a player's save holds it.
#pragma once

namespace slidegate::testdata {

inline constexpr const char* kDefaultRecord =
    R"({"mapLevel":0,"currentMap":0,"isFirstOpenApp":false,"soundOn":true,"musicOn":true,)"
    R"("vibrateOn":true,"notReload":true,"coin":0,"heart":3,"Energy":30,"currentHearts":3,)"
    R"("currentMaxHearts":3,"currentUnlockHeart":2,"countMaxUnlockHeart":2,"maxHearts":3,)"
    R"("maxEnergy":30,"unlockHeart":0,"addHeart":0,"timeAdd":0,"freeze":1,)"
    R"("isInfiniteEnergy":false,"infiniteEnergyEndTime":0,"unAdWinCount":0,"unAdLoseCount":0,)"
    R"("thunder":1,"currentThunder":3,"maxThunder":3,"lastThunderResetDate":"","loseCount":0,)"
    R"("tutorial":true,"buyOneUnlock":false,"hasUnlock":false,"isActiveNotiDerHeart":false,)"
    R"("IsHardLevel":true,"IsFirstTimePlayingCurrentLevel":false,"TimeDelayInter":0})";

}  // namespace slidegate::testdata
