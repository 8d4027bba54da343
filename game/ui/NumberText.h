// NumberText.h: numbers written for the player: coin amounts with thousands separators, and
// multipliers and rewards in their shortest form.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace slidegate {

/// A whole number with a comma between each group of three digits: 12,345.
std::string WithThousands(long long value);
/// The shortest text that reads back as `value`, with no separators: 50, 37.5, 1.5.
std::string ShortestNumber(float value);
/// The whole number at the start of `text` (the part before any decimal point); nothing when
/// it holds no number.
std::optional<int> WholeNumberIn(std::string_view text);

}  // namespace slidegate
