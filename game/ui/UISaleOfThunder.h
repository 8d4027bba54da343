// UISaleOfThunder.h: the thunder offer for a player who keeps losing: a hammer use for coins, or
// for an advert from a daily allowance.
#pragma once

#include "game/ui/UIRefillBase.h"

namespace slidegate {

class UISaleOfThunder : public Panel<UISaleOfThunder, UIRefillBase> {
  public:
    /// Hammer uses the advert gives.
    int thunderCount = 1;
    /// "Remaining: 2/3": what is left of today's advert offers.
    sg::Ref<sg::Text> txtCountUnlockHeart;

    template <class V>
    void Fields(V& v) {
        RefillFields(v);
        v("thunderCount", thunderCount);
        v("txtCountUnlockHeart", txtCountUnlockHeart);
    }

    /// Draws one offer from today's allowance; with none left the advert is refused.
    void Awake() override;
    void UpdateUI() override;
    void Purchase() override;
    void OnRewardedAdSucess() override;
    void Close() override;
};

}  // namespace slidegate
