// Effects.h: the short effects of the board, each drawn from its animation's name and progress:
// bumps ("impact", "impact_wall", "impact2"), the hammer's strike ("thunder"), and a piece
// swallowed by a spike or a door ("dead_L" ... "dead_B").
#pragma once

#include <string_view>

#include "app/render/Character.h"
#include "app/render/DrawList.h"
#include "engine/core/Math.h"

namespace slidegate {

/// An impact skeleton's effect in its own frame; `progress` runs from 0 to 1. "impact" meets
/// its obstacle at -y, "impact_wall" at +x (the effect's node is turned to the side hit).
void DrawImpact(DrawList& d, std::string_view name, double progress);

/// The hammer falling on a cell, its flash, and the struck block breaking apart in `colors`.
void DrawHammerStrike(DrawList& d, double progress, const SkinColors& colors);

enum class Swallower { Spike, Door };

/// A piece of `look` entering a spike or a door from the cell before it, moving along
/// `entering`; drawn in the device's unturned frame.
void DrawSwallowed(DrawList& d, Swallower device, sg::Vec2 entering, double progress,
                   CharacterLook look);

/// The direction a "dead_*" animation names, or zero for any other name.
sg::Vec2 EnteringDirection(std::string_view animation);

}  // namespace slidegate
