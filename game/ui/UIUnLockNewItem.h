// UIUnLockNewItem.h: the popup that presents a new item when its level first starts; for the
// freeze and hammer boosters it then flies a marker to the booster's button on the HUD.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/board/UnlockData.h"
#include "game/ui/UIElement.h"

namespace slidegate {

class TutorialUseBooter;

class UIUnLockNewItem : public Panel<UIUnLockNewItem> {
  public:
    sg::Ref<sg::Text> Name;
    sg::Ref<sg::Text> Title;
    sg::Ref<sg::Image> icon;
    sg::Ref<sg::RectTransform> tranfFreeze;
    sg::Ref<sg::RectTransform> tranfThunder;
    sg::Ref<sg::RectTransform> circle;
    sg::Ref<TutorialUseBooter> tutorialUseBooter;
    /// Entry 0 the introduction card, entry 1 the booster pointer.
    std::vector<sg::Ref<sg::Node>> stateTutorial;
    /// Seconds the card shows before a tap may dismiss it (its entrance).
    float canClickDelay = 0.6f;
    bool isClicked = false;
    EUnlock unlockType = EUnlock::Freezer;

    template <class V>
    void Fields(V& v) {
        ElementFields(v);
        v("Name", Name);
        v("Title", Title);
        v("icon", icon);
        v("tranfFreeze", tranfFreeze);
        v("tranfThunder", tranfThunder);
        v("circle", circle);
        v("tutorialUseBooter", tutorialUseBooter);
        v("stateTutorial", stateTutorial);
        v("canClickDelay", canClickDelay);
    }

    bool ManualHide() const override { return true; }
    bool DestroyOnHide() const override { return true; }
    bool UseBehindPanel() const override { return false; }

    void Awake() override;
    void Start() override;
    void Update() override;

    void SetUp(const UnlockData& data);
    /// From now on a tap dismisses the introduction.
    void CanClick() { isClicked = true; }
    /// Switches entry `index` of `list` on and every other entry off.
    static void SetOnlyOneActive(const std::vector<sg::Ref<sg::Node>>& list, int index);
    /// Closes the popup once the pointer that dismissed it is lifted: the popup keeps catching
    /// that press, so it cannot reach the HUD button beneath it.
    void HideOnRelease() { closing_ = true; }

    /// The HUD's button fields the marker flies to, for the freeze and the hammer.
    static constexpr const char* FreezeButton = "btnFreeze";
    static constexpr const char* HammerButton = "UnlockHearts";

  private:
    sg::Routine WaitCanClick();
    void OnTap();
    /// Where the marker lands: the HUD button's place when the HUD shows one, else the
    /// template's own rectangle.
    sg::Vec2 FlightTarget(sg::RectTransform* fallback, const char* hudButton);
    bool closing_ = false;
};

}  // namespace slidegate
