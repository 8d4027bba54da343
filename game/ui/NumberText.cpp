// NumberText.cpp: numbers written for the player.
#include "game/ui/NumberText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

// Standard libraries without decimal std::to_chars and std::from_chars (the browser build's)
// get the C library's conversions: the shortest precision that reads back the same value.
#if __cpp_lib_to_chars >= 201611L
std::string ShortestNumber(float value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}
#else
std::string ShortestNumber(float value) {
    // The fewest significant digits that read back as `value`, written plainly or with an
    // exponent, whichever is shorter (plainly on a tie), as std::to_chars does.
    char scientific[64], plain[64];
    int digits = 1;
    for (; digits < 9; ++digits) {
        std::snprintf(scientific, sizeof scientific, "%.*e", digits - 1,
                      static_cast<double>(value));
        if (std::strtof(scientific, nullptr) == value) break;
    }
    std::snprintf(scientific, sizeof scientific, "%.*e", digits - 1, static_cast<double>(value));
    const int exponent = std::atoi(std::strchr(scientific, 'e') + 1);
    const int decimals = std::max(0, digits - 1 - exponent);
    std::snprintf(plain, sizeof plain, "%.*f", decimals, static_cast<double>(value));
    return std::strlen(plain) <= std::strlen(scientific) ? plain : scientific;
}
#endif

std::optional<int> WholeNumberIn(std::string_view text) {
    double value = 0;
#if __cpp_lib_to_chars >= 201611L
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || !std::isfinite(value)) return std::nullopt;
#else
    // As from_chars reads: a leading sign only if minus, decimal digits from the first character.
    const std::string copy(text);
    if (copy.empty() ||
        !(std::isdigit(static_cast<unsigned char>(copy[0])) || copy[0] == '-' || copy[0] == '.'))
        return std::nullopt;
    char* end = nullptr;
    value = std::strtod(copy.c_str(), &end);
    if (end == copy.c_str() || !std::isfinite(value)) return std::nullopt;
#endif
    const double whole = std::trunc(value);
    if (whole > std::numeric_limits<int>::max() || whole < std::numeric_limits<int>::min())
        return std::nullopt;
    return static_cast<int>(whole);
}

}  // namespace slidegate
