// UITimeBooter.h: the offer of extra seconds when the level's countdown has run out; declined, it
// costs a heart.
#pragma once

#include "game/board/LevelTimer.h"
#include "game/ui/UIRefillBase.h"

namespace slidegate {

class UITimeBooter : public Panel<UITimeBooter, UIRefillBase> {
  public:
    /// Whole seconds added.
    int timeValue = 15;
    /// The level's countdown, found as the panel is made; nullptr when the scene has none.
    LevelTimer* timeCountDown = nullptr;

    template <class V>
    void Fields(V& v) {
        RefillFields(v);
        v("timeValue", timeValue);
    }

    void Awake() override;
    void Shop() override { ShowShop(); }
    void ShowShop();
    void Purchase() override;
    void OnRewardedAdSucess() override;
    void Close() override;
};

}  // namespace slidegate
