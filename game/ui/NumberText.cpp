// NumberText.cpp: numbers written for the player.
#include "game/ui/NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace slidegate {

std::string WithThousands(long long value) {
    const bool negative = value < 0;
    // Through the unsigned type so the lowest value has a magnitude too.
    const unsigned long long magnitude = negative ? 0ULL - static_cast<unsigned long long>(value)
                                                  : static_cast<unsigned long long>(value);
    const std::string digits = std::to_string(magnitude);
    // Written front to back: the first group holds one to three digits, every later one three.
    std::string text = negative ? "-" : "";
    const std::size_t lead = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
    text.append(digits, 0, lead);
    for (std::size_t i = lead; i < digits.size(); i += 3)
        text.append(",").append(digits, i, 3);
    return text;
}

std::string ShortestNumber(float value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::optional<int> WholeNumberIn(std::string_view text) {
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || !std::isfinite(value)) return std::nullopt;
    const double whole = std::trunc(value);
    if (whole > std::numeric_limits<int>::max() || whole < std::numeric_limits<int>::min())
        return std::nullopt;
    return static_cast<int>(whole);
}

}  // namespace slidegate
