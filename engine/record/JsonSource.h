// JsonSource.h: where the values of a JSON text are written. nlohmann::json keeps no
// positions, so once a text is known to be valid JSON a second, lighter pass notes where each
// value, member key and string character is, for messages that point into the file.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sg {

struct SourceMember;

/// Where one JSON value is written, as byte offsets into the text.
struct SourceValue {
    std::size_t at = 0;                 ///< the value's first character
    std::vector<std::size_t> chars;     ///< a string: where each of its characters is written
    std::vector<SourceValue> items;     ///< an array's elements
    std::vector<SourceMember> members;  ///< an object's members as written, repeats included
};

struct SourceMember {
    std::string key;
    std::size_t keyAt = 0;
    SourceValue value;
};

/// Where item `i` of an array is written (the array itself when out of range).
const SourceValue& ItemAt(const SourceValue& array, std::size_t i);
/// Where character `i` of a string is written (the string itself when out of range).
std::size_t CharAt(const SourceValue& string, std::size_t i);

/// Where the text first opens more than `maxNesting` arrays and objects, if it does. A parser
/// that recurses could exhaust its stack on such a text: refuse it first.
std::optional<std::size_t> TooDeep(std::string_view text, int maxNesting);

/// Bytes in the UTF-8 sequence that starts with `lead`.
std::size_t Utf8Length(unsigned char lead);

/// Notes the positions in `text`, which nlohmann::json has already accepted and TooDeep has
/// found shallow enough to walk by recursion.
SourceValue ScanJsonSource(std::string_view text);

/// Turns byte offsets into the LINE:COL editors show (both from 1, columns in characters).
/// Offsets asked in increasing order cost one pass over the text in all, even on one long line.
class TextPlaces {
  public:
    explicit TextPlaces(std::string_view text);
    std::string LineCol(std::size_t offset);

  private:
    std::string_view text_;
    std::vector<std::size_t> lineStarts_;
    std::size_t line_ = 0, offset_ = 0, col_ = 1;  // where the last count ended
};

}  // namespace sg
