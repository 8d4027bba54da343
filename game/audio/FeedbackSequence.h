// FeedbackSequence.h: a designer-made impact cue of the board: one effect clip and a vibration.
#pragma once

#include <string>

namespace slidegate {

/// Played as one piece by the sound manager. Its loudness is its own: the effects switch does
/// not reach it.
struct FeedbackSequence {
    std::string clip;  // name of a clip in the effects folder
    float volume = 1;
    /// Asks the device for a short buzz. Desktop machines have no motor, so there it does
    /// nothing; the value is kept for the phone builds.
    bool vibrate = true;

    template <class V>
    void Fields(V& v) {
        v("clip", clip);
        v("volume", volume);
        v("vibrate", vibrate);
    }
};

}  // namespace slidegate
