// PanelSupport.h: the small steps many panels share: wiring a button, the click sound, opening
// a panel by class, and the progress record.
#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Node.h"
#include "engine/ui/Button.h"

namespace slidegate {

class UIElement;
class UserData;

/// Adds `action` to the button's clicks; a button the template left out is skipped.
void Wire(const sg::Ref<sg::Button>& button, std::function<void()> action);
/// Makes the button refuse clicks; a missing button is skipped.
void Disable(const sg::Ref<sg::Button>& button);
/// The button click sound, when the sound manager is there.
void PlayClick();
/// Shows the registered panel of that class; nullptr (nothing shown) when the build has no
/// template for it.
UIElement* ShowPanel(std::string_view panelClass);
UserData& Record();

}  // namespace slidegate
