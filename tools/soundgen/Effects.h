// Effects.h: the game's short sound effects, each a mono clip that starts and ends in silence.
#pragma once

#include <vector>

#include "tools/soundgen/Sound.h"

namespace slidegate::soundgen {

/// Makes mono effect samples a clip: short fades at both ends so it starts and ends in
/// silence whatever the synthesis left there, then levelled to `peakDb`.
Sound EffectSound(std::vector<float> samples, double peakDb);

// Panels and buttons.
Sound ButtonPop();      ///< "Button": a soft UI pop, 60 ms.
Sound ButtonTap();      ///< "sfx_button_tap": a lighter, higher tap.
Sound BackBlip();       ///< "back": a short falling blip.
Sound PopupChime();     ///< "popup_show": a rising whoosh that lands on a chime.
Sound FreezeShimmer();  ///< "freeze": an icy shimmer, 0.6 s.
Sound MoveFailBuzz();   ///< "move_fail": a buzzy two-note "nope", 0.3 s.
Sound Confetti();       ///< "confetti": a bright fanfare with sparkles, 1.2 s.

// The board's cues.
Sound BlockPush();    ///< "block_push": a soft wooden thud.
Sound SwipeWhoosh();  ///< "swipe": a quick whoosh.
Sound SpringBoing();  ///< "spring": a boing.

}  // namespace slidegate::soundgen
