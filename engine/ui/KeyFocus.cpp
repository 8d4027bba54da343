// KeyFocus.cpp: the focus moved in reading order or towards an arrow, and keys pressing buttons.
#include "engine/ui/KeyFocus.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Input.h"
#include "engine/core/Node.h"

namespace sg {
namespace {

Vec2 Centre(const Rect& r) {
    return {r.x + r.width / 2, r.y + r.height / 2};
}

bool Under(const Node* node, const Node& root) {
    for (; node; node = node->parent())
        if (node == &root) return true;
    return false;
}

bool OnScreen(const Rect& r, Vec2 screen) {
    return r.width > 0 && r.height > 0 && r.x < screen.x && r.y < screen.y && r.x + r.width > 0 &&
           r.y + r.height > 0;
}

/// The direction an arrow key moves the focus, or zero for any other key.
Vec2 ArrowOf(KeyCode key) {
    switch (key) {
        case KeyCode::Left:
            return {-1, 0};
        case KeyCode::Right:
            return {1, 0};
        case KeyCode::Up:
            return {0, 1};
        case KeyCode::Down:
            return {0, -1};
        default:
            return {0, 0};
    }
}

bool IsFocusKey(KeyCode key) {
    return key == KeyCode::Tab || key == KeyCode::BackTab || key == KeyCode::Enter ||
           key == KeyCode::Space || ArrowOf(key) != Vec2{};
}

}  // namespace

std::vector<FocusTarget> FocusTargets(const std::vector<UiItem>& items, const Node& root,
                                      Vec2 screen) {
    std::vector<FocusTarget> found;
    for (const UiItem& item : items) {
        auto* button = item.node->GetComponent<Button>();
        if (button && button->IsPressable() && Under(item.node, root) &&
            OnScreen(item.rect, screen))
            found.push_back({button, item.rect});
    }
    // Rows from the top down: a row is the buttons whose centres lie within half the height of
    // its topmost button; each row reads from left to right.
    std::stable_sort(found.begin(), found.end(), [](const FocusTarget& a, const FocusTarget& b) {
        return Centre(a.rect).y > Centre(b.rect).y;
    });
    auto rowStart = found.begin();
    while (rowStart != found.end()) {
        const float top = Centre(rowStart->rect).y, reach = rowStart->rect.height / 2;
        auto rowEnd = std::find_if(rowStart, found.end(), [&](const FocusTarget& t) {
            return top - Centre(t.rect).y > reach;
        });
        std::stable_sort(rowStart, rowEnd, [](const FocusTarget& a, const FocusTarget& b) {
            return Centre(a.rect).x < Centre(b.rect).x;
        });
        rowStart = rowEnd;
    }
    return found;
}

Button* StepFocus(const std::vector<FocusTarget>& targets, const Button* current, int step) {
    if (targets.empty()) return nullptr;
    const auto n = static_cast<int>(targets.size());
    auto at = std::find_if(targets.begin(), targets.end(),
                           [current](const FocusTarget& t) { return t.button == current; });
    if (at == targets.end()) return (step >= 0 ? targets.front() : targets.back()).button;
    const int index = static_cast<int>(at - targets.begin());
    return targets[static_cast<size_t>(((index + step) % n + n) % n)].button;
}

Button* MoveFocus(const std::vector<FocusTarget>& targets, Button* current, Vec2 direction) {
    auto at = std::find_if(targets.begin(), targets.end(),
                           [current](const FocusTarget& t) { return t.button == current; });
    if (at == targets.end()) return current;
    const Vec2 from = Centre(at->rect);
    // A button lies that way when its centre is past the focused button's edge, so a neighbour
    // in the same row standing a little higher is not "up".
    const float edge =
        (std::abs(direction.x) * at->rect.width + std::abs(direction.y) * at->rect.height) / 2;
    Button* best = current;
    float bestScore = std::numeric_limits<float>::max();
    for (const FocusTarget& t : targets) {
        const Vec2 d = Centre(t.rect) - from;
        const float along = d.x * direction.x + d.y * direction.y;
        const float across = std::abs(d.x * direction.y - d.y * direction.x);
        if (t.button == current || along <= edge) continue;
        // A button off to the side counts as farther away than one straight ahead.
        const float score = along + 2 * across;
        if (score < bestScore) {
            bestScore = score;
            best = t.button;
        }
    }
    return best;
}

void KeyFocus::SetScope(FocusScope scope) {
    if (scope.root != scope_.root) focus_ = nullptr;
    scope_ = std::move(scope);
}

bool KeyFocus::Takes(const Button* button) const {
    const Node* root = scope_.root.get();
    return button && root && root->activeInHierarchy() && button->IsPressable() &&
           Under(button->node(), *root);
}

Button* KeyFocus::Shown() const {
    return keysInUse_ && Takes(focus_.get()) ? focus_.get() : nullptr;
}

bool KeyFocus::TakesArrows() const {
    const Node* root = scope_.root.get();
    return root && root->activeInHierarchy() && !scope_.arrowsSwipe;
}

std::vector<FocusTarget> KeyFocus::Targets() const {
    const ScreenState& s = Engine::Current().screen();
    const Vec2 screen{static_cast<float>(s.width), static_cast<float>(s.height)};
    return FocusTargets(LayOutInterface(screen), *scope_.root, screen);
}

void KeyFocus::BeforeUpdate() {
    InputState& input = Engine::Current().input();
    if (input.PointerPressedThisFrame()) keysInUse_ = false;
    const Node* root = scope_.root.get();
    if (!root || !root->activeInHierarchy()) return;

    const std::vector<KeyCode> keys = input.KeysReleased();
    for (KeyCode key : keys) {
        if (key == KeyCode::Escape) {
            keysInUse_ = true;
            Button* close = scope_.close.get();
            if (!close || !close->IsPressable()) continue;  // the game's back key
            input.ConsumeKey(key);
            close->Press();
            return;  // the press may have changed where the keys work
        }
        if (!IsFocusKey(key)) continue;
        keysInUse_ = true;
        const Vec2 arrow = ArrowOf(key);
        if (arrow != Vec2{} && scope_.arrowsSwipe) continue;  // it swiped
        const bool tab = key == KeyCode::Tab || key == KeyCode::BackTab;
        if (!Takes(focus_.get())) {
            // The first key only shows where the focus is.
            if (scope_.arrowsSwipe && !tab) continue;
            focus_ = StepFocus(Targets(), nullptr, key == KeyCode::BackTab ? -1 : 1);
            if (focus_) input.ConsumeKey(key);
            continue;
        }
        input.ConsumeKey(key);
        if (tab) {
            focus_ = StepFocus(Targets(), focus_.get(), key == KeyCode::Tab ? 1 : -1);
        } else if (arrow != Vec2{}) {
            focus_ = MoveFocus(Targets(), focus_.get(), arrow);
        } else {
            focus_->Press();
            return;
        }
    }
    // A panel that comes up while the keys are in use shows its focus at once.
    if (keysInUse_ && !scope_.arrowsSwipe && !Takes(focus_.get()))
        focus_ = StepFocus(Targets(), nullptr, 1);
}

}  // namespace sg
