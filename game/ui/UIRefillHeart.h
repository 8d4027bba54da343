// UIRefillHeart.h: the offer of refill-hearts boosters when the level's hearts run out: bought, one
// fills the hearts and the level starts again.
#pragma once

#include "game/ui/UIRefillBase.h"

namespace slidegate {

class UIRefillHeart : public Panel<UIRefillHeart, UIRefillBase> {
  public:
    /// Refill-hearts boosters bought for the price.
    int countAddHeart = 1;

    template <class V>
    void Fields(V& v) {
        RefillFields(v);
        v("countAddHeart", countAddHeart);
    }

    void Purchase() override;
    void OnRewardedAdSucess() override;
    void Close() override;
};

}  // namespace slidegate
