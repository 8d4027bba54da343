// PanelKeys.h: where the keys work among the shown panels: the topmost panel's buttons, its
// close (or back) button for Escape, and whether the arrow keys still play the board under it.
#pragma once

#include "engine/ui/KeyFocus.h"

namespace slidegate {

class GameUI;

/// The keys' scope for the panels `ui` shows now; empty while the input blocker is up or no
/// panel is shown.
sg::FocusScope PanelKeyScope(const GameUI& ui);

}  // namespace slidegate
