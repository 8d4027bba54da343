// SlideLimits.h: the limits of a slide that the pieces and the solver's model both keep.
#pragma once

namespace slidegate {

/// A piece turned by springs this many times in one probe stops (two springs facing each other).
inline constexpr int kMaxSpringTurns = 4;
/// The last block's push looks this many cells ahead for a door before input stops.
inline constexpr int kFinalPushReach = 20;
/// A swipe's touch moves this many times before it lifts; a swiped block that was refused
/// tries again at each move.
inline constexpr int kSwipeMoves = 3;

}  // namespace slidegate
