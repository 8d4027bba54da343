// JsonSource.cpp: a position-noting walk over valid JSON, and line/column counting.
#include "engine/record/JsonSource.h"

#include <algorithm>
#include <charconv>

#include "engine/record/Fields.h"

namespace sg {
namespace {

std::size_t BomLength(std::string_view text) {
    return text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
}

/// Notes positions in text that nlohmann::json has already accepted as valid JSON, and that
/// TooDeep has found shallow enough to walk by recursion.
class SourceScanner {
  public:
    explicit SourceScanner(std::string_view text) : text_(text) {}

    SourceValue Scan() {
        pos_ = BomLength(text_);
        return Value();
    }

  private:
    SourceValue Value() {
        SkipSpace();
        SourceValue value;
        value.at = pos_;
        if (Peek() == '"') {
            value.chars = StringChars();
        } else if (Peek() == '[') {
            ++pos_;
            while (pos_ < text_.size() && !Take(']')) {
                value.items.push_back(Value());
                Take(',');
            }
        } else if (Peek() == '{') {
            ++pos_;
            while (pos_ < text_.size() && !Take('}')) {
                SourceMember member;
                member.keyAt = pos_;
                StringChars();
                member.key = KeyText(text_.substr(member.keyAt, pos_ - member.keyAt));
                Take(':');
                member.value = Value();
                value.members.push_back(std::move(member));
                Take(',');
            }
        } else {
            SkipScalar();
        }
        return value;
    }

    /// The key as nlohmann::json decodes it, so the two passes agree on escapes.
    static std::string KeyText(std::string_view literal) {
        Json key = Json::parse(literal, nullptr, false);
        return key.is_string() ? key.get<std::string>() : std::string();
    }

    char Peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }

    /// Skips white space, then `c` if it is next.
    bool Take(char c) {
        SkipSpace();
        if (Peek() != c) return false;
        ++pos_;
        return true;
    }

    void SkipSpace() {
        while (pos_ < text_.size() &&
               (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r'))
            ++pos_;
    }

    void SkipScalar() {
        while (pos_ < text_.size() &&
               std::string_view(",]} \t\r\n").find(Peek()) == std::string_view::npos)
            ++pos_;
    }

    /// Consumes a string literal; returns where each character of its value is written (an
    /// escape, or a whole UTF-8 sequence, is one character).
    std::vector<std::size_t> StringChars() {
        std::vector<std::size_t> chars;
        ++pos_;
        while (pos_ < text_.size() && text_[pos_] != '"') {
            chars.push_back(pos_);
            pos_ += text_[pos_] == '\\' ? EscapeLength()
                                        : Utf8Length(static_cast<unsigned char>(text_[pos_]));
        }
        ++pos_;
        return chars;
    }

    /// Length of the escape at pos_; a \u high surrogate takes its low half along with it.
    std::size_t EscapeLength() const {
        if (pos_ + 1 >= text_.size() || text_[pos_ + 1] != 'u') return 2;
        unsigned unit = 0;
        std::string_view hex = text_.substr(pos_ + 2, 4);
        std::from_chars(hex.data(), hex.data() + hex.size(), unit, 16);
        return unit >= 0xD800 && unit <= 0xDBFF ? 12 : 6;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

}  // namespace

// Both passes read the same text, so an index is always in range; the fall-backs only keep a
// mistake from reading past the end.

/// Where item `i` of an array is written.
const SourceValue& ItemAt(const SourceValue& array, std::size_t i) {
    return i < array.items.size() ? array.items[i] : array;
}

/// Where character `i` of a string is written.
std::size_t CharAt(const SourceValue& string, std::size_t i) {
    return i < string.chars.size() ? string.chars[i] : string.at;
}

std::optional<std::size_t> TooDeep(std::string_view text, int maxNesting) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxNesting) return i;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return std::nullopt;
}

std::size_t Utf8Length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    return 4;
}

SourceValue ScanJsonSource(std::string_view text) {
    return SourceScanner(text).Scan();
}

TextPlaces::TextPlaces(std::string_view text) : text_(text) {
    lineStarts_.push_back(BomLength(text));
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n') lineStarts_.push_back(i + 1);
}

std::string TextPlaces::LineCol(std::size_t offset) {
    offset = std::clamp(offset, lineStarts_.front(), text_.size());
    auto next = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), offset);
    std::size_t line = static_cast<std::size_t>(next - lineStarts_.begin());
    if (line != line_ || offset < offset_) {
        line_ = line;
        offset_ = *(next - 1);
        col_ = 1;
    }
    for (; offset_ < offset; ++offset_)
        col_ += (static_cast<unsigned char>(text_[offset_]) & 0xC0) != 0x80;
    return std::to_string(line) + ":" + std::to_string(col_);
}

}  // namespace sg
