// Pluck.cpp: Karplus-Strong: a delay line of noise, fed back through a gentle low-pass.
#include "tools/soundgen/Pluck.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "tools/soundgen/Filter.h"
#include "tools/soundgen/Noise.h"
#include "tools/soundgen/Sound.h"

namespace slidegate::soundgen {

std::vector<float> PluckString(double frequency, double seconds, double decay, double brightness,
                               std::uint32_t seed) {
    // The loop delays by the whole samples of the line, half a sample in the averaging
    // low-pass, and the rest in an all-pass, so high notes stay in tune.
    const double period = kSampleRate / frequency;
    const auto delay = static_cast<std::size_t>(std::max(2.0, std::floor(period - 0.6)));
    const double fraction = period - 0.5 - static_cast<double>(delay);
    const double allpass = (1 - fraction) / (1 + fraction);
    const double loss = std::pow(0.001, 1 / (decay * frequency));  // per trip round the loop

    // The pluck: the string pulled aside into a triangle, roughened by noise for the finger's
    // scrape; a brighter pluck has more noise and a sharper corner.
    constexpr double pluckPoint = 0.3;  // along the string, where the finger pulls
    Noise noise(seed);
    LowPass tone(2 * frequency + brightness * 8000);
    std::vector<double> line(delay);
    for (std::size_t i = 0; i < delay; ++i) {
        const double u = static_cast<double>(i) / static_cast<double>(delay);
        const double shape = u < pluckPoint ? u / pluckPoint : (1 - u) / (1 - pluckPoint);
        line[i] = tone.Process(static_cast<float>(shape + brightness * noise.Next()));
    }
    const double mean = std::accumulate(line.begin(), line.end(), 0.0) / static_cast<double>(delay);
    double peak = 1e-9;
    for (double& s : line)
        peak = std::max(peak, std::abs(s -= mean));
    for (double& s : line)
        s /= peak;

    std::vector<float> out(FramesIn(seconds));
    std::size_t pos = 0;
    double previous = 0, allpassIn = 0, allpassOut = 0;
    for (float& o : out) {
        const double x = line[pos];
        o = static_cast<float>(x);
        const double averaged = 0.5 * (x + previous);
        previous = x;
        allpassOut = allpass * averaged + allpassIn - allpass * allpassOut;
        allpassIn = averaged;
        line[pos] = loss * allpassOut;
        if (++pos == delay) pos = 0;
    }
    return out;
}

}  // namespace slidegate::soundgen
