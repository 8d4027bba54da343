// Effects.cpp: what every effect clip shares: silent edges and a set level.
#include "tools/soundgen/Effects.h"

#include "tools/soundgen/Envelope.h"

namespace slidegate::soundgen {

Sound EffectSound(std::vector<float> samples, double peakDb) {
    const double length = TimeOf(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] *=
            static_cast<float>(Window(TimeOf(i) + 0.5 / kSampleRate, length, 0.001, 0.003));
    Sound sound{.channels = 1, .samples = std::move(samples)};
    ScaleToPeak(sound, peakDb);
    return sound;
}

}  // namespace slidegate::soundgen
