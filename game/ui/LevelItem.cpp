// LevelItem.cpp
#include "game/ui/LevelItem.h"

#include <string>

#include "engine/core/Node.h"

namespace slidegate {
namespace {

// Keeps a level badge's number, state and markers in step. SetState stores the state that the
// click handler from Awake consults, while StateFor works out a state from numbers alone and
// changes nothing.
void Switch(const sg::Ref<sg::Node>& object, bool on) {
    if (object) object->SetActive(on);
}

}  // namespace

void LevelItem::Awake() {
    if (button)
        button->onClick.Add([this] {
            // Reads the state and level at the tap, so later SetLevel and SetState calls need no
            // new wiring.
            if (state_ != BadgeState::Locked && onPick) onPick(level);
        });
}

void LevelItem::SetLevel(int number) {
    level = number;
    if (_txtLevel) _txtLevel->text = std::to_string(number);
}

void LevelItem::SetState(BadgeState state) {
    state_ = state;
    Switch(objDone, state == BadgeState::Done);
    Switch(objCurrent, state == BadgeState::Current);
    Switch(objLocked, state == BadgeState::Locked);
    if (button) button->interactable = state != BadgeState::Locked;
}

// With `furthest` 4, level 4 is done, 5 current and 6 locked; with 0, level 1 is current.
BadgeState LevelItem::StateFor(int number, int furthest) {
    if (number <= furthest) return BadgeState::Done;
    if (number == furthest + 1) return BadgeState::Current;
    return BadgeState::Locked;
}

}  // namespace slidegate
