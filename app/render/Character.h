// Character.h: the coloured blocks with faces (the swiped block and the pushed blocks): how one
// looks this frame, read from its body skeleton's animations, and drawing it.
#pragma once

#include <cstdint>

#include "app/render/DrawList.h"
#include "app/render/Palette.h"
#include "engine/core/Math.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace slidegate {

enum class Expression { Calm, Laugh, Angry, Cry, Dizzy };

struct CharacterLook {
    SkinColors colors;
    bool isPlayer = false;
    Expression expression = Expression::Calm;
    float phase = 0;  // seconds into the expression's animation (tears, laughter)
    sg::Vec2 look;    // where the eyes look; zero: straight ahead
    sg::Vec2 travel;  // direction of a slide, the body leans into it; zero at rest
    float travelPhase = 0;
    sg::Vec2 squashSide;  // the side that was hit; zero when nothing was
    float squash = 0;     // 0 to 1
    float blink = 0;      // 0 open, 1 shut
    float scale = 1;
    float alpha = 1;
};

/// Keys of everything a look or a skin's colours decide, equal when they draw the same.
std::uint64_t KeyOf(const SkinColors& colors);
std::uint64_t KeyOf(const CharacterLook& look);

/// How a character looks from what its body skeleton plays: "emoji_cry", "emoji_angry" and
/// "emoji_laugh" pick the face, "move_*" leans it into the slide, "impact_*" squashes it against
/// the side hit. `now` (seconds) and `seed` time the blinks of a calm face; shown in steps of
/// `step` seconds (zero: smoothly), a blink moves in such steps from its own start.
CharacterLook LookOf(sg::SkeletonAnimation* body, bool isPlayer, double now, std::uint32_t seed,
                     double step = 0);

/// How the win panel's character looks from what it plays: "start" pops it in, "idle" has it
/// laugh and bob, "end" has it jump up and fade. `lift` receives its height above rest, in
/// character sizes.
CharacterLook CelebrationLookOf(sg::SkeletonAnimation* body, float& lift);
/// The look without its pose (its lean into a slide, its squash, a laugh's bounce, its
/// scale); drawn through `PoseOf(look)`, it is the look.
CharacterLook Unposed(const CharacterLook& look);
/// A look's pose as a matrix of the character's frame.
DrawList::Matrix PoseOf(const CharacterLook& look);
/// Draws a character filling the unit cell centred on the origin (y up).
void DrawCharacter(DrawList& d, const CharacterLook& look);
/// The soft shadow a character casts on the floor.
void DrawCharacterShadow(DrawList& d);
/// A colour's mark, `size` across, centred on the origin (y up).
void DrawMark(DrawList& d, Mark mark, double size, sg::Color fill, sg::Color outline);

}  // namespace slidegate
