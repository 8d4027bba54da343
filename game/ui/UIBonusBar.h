// UIBonusBar.h: the win panel's multiplier bar: an arrow sweeping back and forth over a row of
// multipliers, the one under it highlighted, until the player takes a reward.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/tween/Curve.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace slidegate {

class UIBonusBar : public sg::Component {
  public:
    /// One label per multiplier, left to right.
    std::vector<sg::Ref<sg::Node>> BonusText;
    sg::Ref<sg::Node> Arrow;
    /// Half the arrow's travel: it moves between x = -XPos and +XPos.
    float XPos = 300;
    std::vector<float> BonusTable;
    /// Growth of the highlighted label by its distance from the arrow (0 to 1).
    sg::Curve TextScaleCurve;
    /// The multiplier under the arrow.
    float CurrentBonus = 1;
    sg::Tween TweenBonus;
    /// The arrow's place in label units, 0 to count - 1.
    float Process = 0;
    std::vector<sg::Ref<sg::Text>> bonusTextComponents;

    template <class V>
    void Fields(V& v) {
        v("BonusText", BonusText);
        v("Arrow", Arrow);
        v("XPos", XPos);
        v("BonusTable", BonusTable);
        v("TextScaleCurve", TextScaleCurve);
        v("CurrentBonus", CurrentBonus);
    }

    void Start() override;
    void OnDestroy() override;

    /// Starts the sweep from the left end.
    void Initialize();
    void Pause();
    void Resume();
    /// Stops the sweep and puts the arrow and the labels back at rest.
    void ResetBonusBar();
    /// Places the arrow at `Process` and highlights the label nearest it.
    void ApplyProcess();
    /// The label under the arrow at `process`: the nearest one, halves going to the even one.
    static int IndexAt(float process);

  private:
    int Count() const { return static_cast<int>(BonusTable.size()); }
    void SetArrowX(float x);
};

}  // namespace slidegate
