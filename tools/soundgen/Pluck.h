// Pluck.h: a plucked string (Karplus-Strong), the heart of the pizzicato and ukulele voices.
#pragma once

#include <cstdint>
#include <vector>

namespace slidegate::soundgen {

/// `seconds` of a string plucked at `frequency` Hz that falls by 60 dB in `decay` seconds;
/// `brightness` 0..1 is how much high sound the pluck starts with. `seed` picks the pluck's
/// noise, so two plucks of one note need not sound identical. The first sample is the raw
/// pluck: callers fade it in.
std::vector<float> PluckString(double frequency, double seconds, double decay, double brightness,
                               std::uint32_t seed);

}  // namespace slidegate::soundgen
