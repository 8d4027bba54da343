// UIRefillEnergy.h: the offer shown when there is no energy for a start: a start of the level for
// coins or an advert, with the time until the next energy point.
#pragma once

#include "game/ui/UIRefillBase.h"

namespace slidegate {

class UIRefillEnergy : public Panel<UIRefillEnergy, UIRefillBase> {
  public:
    sg::Ref<sg::Text> timerTxt;

    template <class V>
    void Fields(V& v) {
        RefillFields(v);
        v("timerTxt", timerTxt);
    }

    /// Refreshes the timer to the next energy point and the balance.
    void UpdateUI() override;
    void Purchase() override;
    void OnRewardedAdSucess() override;
    void Close() override;
};

}  // namespace slidegate
