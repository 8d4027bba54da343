// KeyFocus.h: playing the interface without a pointer: a visible focus that Tab and the arrow
// keys move over the pressable buttons of the part of the interface that takes keys, Enter or
// Space pressing the focused button and Escape its close button.
#pragma once

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiLayout.h"

namespace sg {

/// Where the keys work: the buttons under `root` take the focus and Escape presses `close`.
struct FocusScope {
    Ref<Node> root;  ///< empty: the keys reach no button and pass on to the game
    Ref<Button> close;
    /// The arrow keys play what lies under it (they swipe): only Tab moves the focus there,
    /// and the focus is not shown until it does.
    bool arrowsSwipe = false;
};

/// A button that can take the focus, and where it lies on the screen.
struct FocusTarget {
    Button* button = nullptr;
    Rect rect;
};

/// The buttons under `root` that can take the focus, in reading order: rows from the top of the
/// screen down, each row from left to right. A button takes the focus when it can be pressed and
/// some of it lies on the screen.
std::vector<FocusTarget> FocusTargets(const std::vector<UiItem>& items, const Node& root,
                                      Vec2 screen);

/// The target after (`step` 1) or before (-1) `current`, wrapping around at the ends; the first
/// (or the last) when `current` is not a target; nullptr when there is none.
Button* StepFocus(const std::vector<FocusTarget>& targets, const Button* current, int step);

/// The nearest target beyond `current`'s edge in `direction` (one of the four axis directions,
/// y up), those in line with it first; `current` itself when none lies that way.
Button* MoveFocus(const std::vector<FocusTarget>& targets, Button* current, Vec2 direction);

class KeyFocus : public EngineSystem {
  public:
    /// Where the keys work from the next frame on; a new root starts again at its first button.
    void SetScope(FocusScope scope);
    /// The focused button while the keys are in use (none once the pointer presses).
    Button* Shown() const;
    /// Whether the arrow keys move the focus now, so they should not also swipe.
    bool TakesArrows() const;

    /// Reads the frame's keys before any component does; the keys it used are taken out.
    void BeforeUpdate() override;

  private:
    bool Takes(const Button* button) const;
    std::vector<FocusTarget> Targets() const;

    FocusScope scope_;
    Ref<Button> focus_;
    bool keysInUse_ = false;
};

}  // namespace sg
