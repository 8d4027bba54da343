// UIUnLockNewItem.cpp
#include "game/ui/UIUnLockNewItem.h"

#include "engine//core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiLayout.h"
#include "game/board/LevelMananger.h"
#include "game/ui/GameUI.h"
#include "game/ui/TutorialUseBooter.h"

namespace slidegate {
namespace {

// Presents a new item, then either resumes the level or points at the booster's button. SetUp
// fills the card and sets unlockType, which decides the path; a timed routine started by Start
// sets isClicked, and until then Update ignores taps. OnTap closes the popup for ordinary items,
// while for the freeze and hammer it switches to the pointer state and flies the marker to the
// place FlightTarget works out from the laid-out interface. When the flight ends,
// tutorialUseBooter takes over.
const sg::UiItem* ItemOf(const std::vector<sg::UiItem>& items, const sg::Node* node) {
    for (const auto& item : items)
        if (item.node == node) return &item;
    return nullptr;
}

}  // namespace

void UIUnLockNewItem::Awake() {
    UIElement::Awake();
    SetOnlyOneActive(stateTutorial, 0);
}

void UIUnLockNewItem::Start() {
    StartRoutine(WaitCanClick());
}

sg::Routine UIUnLockNewItem::WaitCanClick() {
    co_await sg::WaitSeconds{canClickDelay};
    CanClick();
}

void UIUnLockNewItem::SetOnlyOneActive(const std::vector<sg::Ref<sg::Node>>& list, int index) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        // An empty entry is skipped but keeps its position, so the indexes of the others do not
        // shift.
        if (!list[i]) continue;
        const bool on = static_cast<int>(i) == index;
        if (list[i]->activeSelf() != on) list[i]->SetActive(on);
    }
}

void UIUnLockNewItem::SetUp(const UnlockData& data) {
    if (Name) Name->text = data.title;
    if (Title) Title->text = data.description;
    if (icon) icon->sprite = data.icon;
    unlockType = data.unlockType;
}

void UIUnLockNewItem::Update() {
    if (closing_) {
        // Checked before the tap test, so a popup that is closing cannot run OnTap again and
        // resume the level twice.
        if (!sg::Input::GetMouseButton(0)) Hide();
        return;
    }
    if (isClicked && (sg::Input::GetMouseButtonDown(0) || sg::Input::GetContinueKeyUp())) OnTap();
}

void UIUnLockNewItem::OnTap() {
    if (!stateTutorial.empty() && stateTutorial[0]) stateTutorial[0]->SetActive(false);
    if (unlockType != EUnlock::Freezer && unlockType != EUnlock::BlockHammer) {
        LevelMananger::Instance()->ChangeStateRun();
        // Left shown, the popup would resume the level on every later tap, even under the
        // pause panel: its work is done, so it goes.
        HideOnRelease();
        return;
    }
    SetOnlyOneActive(stateTutorial, 1);
    // Without a marker there is nothing to fly, and FlightTarget reads circle unchecked, so this
    // test has to come first.
    if (!circle) return;
    const sg::Vec2 target = unlockType == EUnlock::Freezer
                                ? FlightTarget(tranfFreeze.get(), FreezeButton)
                                : FlightTarget(tranfThunder.get(), HammerButton);
    sg::Node* marker = circle->node();
    // isClicked stays set, so a later tap gets here again: the marker's running tweens are killed
    // before it restarts from zero size.
    sg::Tweens::Kill(marker);
    marker->SetLocalScale({0, 0, 1});
    // The marker grows for 0.3 s, waits 0.1 s and flies for 0.3 s, so the hand-over comes about
    // 0.7 s after the tap. The target is captured by value, fixed at the moment of the tap.
    sg::Tweens::Scale(marker, {1, 1, 1}, 0.3).SetEase(sg::Ease::OutBack).OnComplete([this, target] {
        sg::Tweens::AnchorPos(circle.get(), target, 0.3)
            .SetEase(sg::Ease::Linear)
            .SetDelay(0.1)
            .OnComplete([this] {
                if (tutorialUseBooter) tutorialUseBooter->ChangeTouch();
            });
    });
}

sg::Vec2 UIUnLockNewItem::FlightTarget(sg::RectTransform* fallback, const char* hudButton) {
    const sg::Vec2 authored = fallback ? fallback->anchoredPosition() : circle->anchoredPosition();
    // The HUD is asked for only when it is already there: the popup makes no panel.
    GameUI* ui = GameUI::Instance();
    auto hud = ui->Elements.find(std::string_view("UIInGame"));
    if (hud == ui->Elements.end()) return authored;
    PanelFields fields(PanelFields::Collect::ButtonsOnly);
    hud->second->VisitFields(fields);
    sg::Button* button = fields.Button(hudButton);
    sg::Node* parent = circle->node()->parent();
    if (!button || !parent) return authored;
    const sg::ScreenState& screen = sg::Engine::Current().screen();
    const auto items =
        sg::LayOutInterface({static_cast<float>(screen.width), static_cast<float>(screen.height)});
    const sg::UiItem* to = ItemOf(items, button->node());
    const sg::UiItem* from = ItemOf(items, parent);
    // A zero scale would make the divisions below meaningless, so the template's place is used
    // instead.
    if (!to || !from || from->scale <= 0) return authored;
    // The marker is anchored at its parent's centre: its position is the offset from there.
    const float dx = (to->rect.x + to->rect.width / 2) - (from->rect.x + from->rect.width / 2);
    const float dy = (to->rect.y + to->rect.height / 2) - (from->rect.y + from->rect.height / 2);
    // Layout rectangles are in screen units, anchored positions in the parent's own, hence the
    // division. With the button's centre at (900, 300), the parent's at (500, 500) and a scale of
    // 2, the offset (400, -200) becomes (200, -100).
    const sg::Vec2 place{dx / from->scale, dy / from->scale};
    // The template's rectangle moves along, so it marks the same spot as the marker's landing
    // place.
    if (fallback) fallback->SetAnchoredPosition(place);
    return place;
}

}  // namespace slidegate
