// Music.h: the game's background tunes, each a seamless stereo loop.
#pragma once

#include "tools/soundgen/Sound.h"

namespace slidegate::soundgen {

/// Peak level of every tune: loud enough to carry, quiet under the effects.
inline constexpr double kMusicPeakDb = -6;

/// The home screen: a bouncy clarinet over oom-pah tuba, ukulele and shaker; C major,
/// 120 bpm, 16 bars (32 s).
Sound ComedyLoop();

/// Playing a level: plucked violin over a walking plucked bass, F major, 100 bpm, 12 bars
/// (28.8 s); calmer than the home tune so it does not tire over a long level.
Sound ComedyPizzicatoLoop();

}  // namespace slidegate::soundgen
