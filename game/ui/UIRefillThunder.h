// UIRefillThunder.h: the offer of a hammer use when the player has none: bought, the blocks wait
// for the blow.
#pragma once

#include "game/ui/UIRefillBase.h"

namespace slidegate {

class UIRefillThunder : public Panel<UIRefillThunder, UIRefillBase> {
  public:
    template <class V>
    void Fields(V& v) {
        RefillFields(v);
    }

    void Purchase() override;
    void OnRewardedAdSucess() override;
    void Close() override;
};

}  // namespace slidegate
