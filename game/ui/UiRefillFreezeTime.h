// UiRefillFreezeTime.h: the offer of freezes when the player has none: bought, one stops the
// countdown at once.
#pragma once

#include "game/board/LevelTimer.h"
#include "game/ui/UIRefillBase.h"

namespace slidegate {

class UiRefillFreezeTime : public Panel<UiRefillFreezeTime, UIRefillBase> {
  public:
    /// Freezes bought for the price.
    int countAddFrezzeTime = 1;
    /// The level's countdown, found as the panel is made; nullptr when the scene has none.
    LevelTimer* timeCountDownUI = nullptr;

    template <class V>
    void Fields(V& v) {
        RefillFields(v);
        v("countAddFrezzeTime", countAddFrezzeTime);
    }

    void Awake() override;
    void Purchase() override;
    void OnRewardedAdSucess() override;
    void Close() override;
};

}  // namespace slidegate
