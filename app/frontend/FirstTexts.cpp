// FirstTexts.cpp: the first frame's texts read from and written to the data folder as JSON.
#include "app/frontend/FirstTexts.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace slidegate {
namespace {

using Json = nlohmann::json;

/// More texts than a first frame shows: not a list this program kept.
constexpr size_t kMostTexts = 256;

/// What laying a text out depends on (its colour does not).
std::string Text(const std::vector<TextToMeasure>& texts) {
    // An empty list gives the two brackets and a newline, never an empty string, so it always
    // differs from an empty `kept`.
    Json list = Json::array();
    for (const TextToMeasure& t : texts)
        list.push_back({{"text", t.text.text},
                        {"font", t.text.font},
                        {"size", t.text.fontSize},
                        {"alignment", static_cast<int>(t.text.alignment)},
                        {"bold", t.text.bold},
                        {"width", t.width},
                        {"scale", t.scale}});
    // Written on one line with each object's keys in sorted order, so equal lists give equal
    // strings, which is what lets KeepFirstTexts compare whole texts. The newline is part of that
    // comparison.
    return list.dump() + "\n";
}

}  // namespace

// Every early return leaves `kept` empty, so a missing or refused file is written afresh by
// KeepFirstTexts.
std::vector<TextToMeasure> ReadFirstTexts(const std::filesystem::path& file, std::string& kept) {
    kept.clear();
    std::ifstream in(file);
    if (!in) return {};
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions turned off, text that is not JSON parses to a discarded value, which is not
    // an array and so fails the next check.
    const Json list = Json::parse(text.str(), nullptr, false);
    if (!list.is_array() || list.size() > kMostTexts) return {};
    std::vector<TextToMeasure> texts;
    for (const Json& t : list) {
        // A missing key comes back as null and fails its type check. The object check must stay
        // first, because value() throws on anything else. One bad entry drops the whole list.
        if (!t.is_object() || !t.value("text", Json()).is_string() ||
            !t.value("font", Json()).is_string() || !t.value("size", Json()).is_number() ||
            !t.value("alignment", Json()).is_number_integer() ||
            !t.value("bold", Json()).is_boolean() || !t.value("width", Json()).is_number() ||
            !t.value("scale", Json()).is_number())
            return {};
        // Checked as a number before the cast, so that no value outside Left to Right becomes a
        // TextAlign.
        const int alignment = t["alignment"].get<int>();
        if (alignment < static_cast<int>(sg::TextAlign::Left) ||
            alignment > static_cast<int>(sg::TextAlign::Right))
            return {};
        TextToMeasure measured;
        measured.text.text = t["text"].get<std::string>();
        measured.text.font = t["font"].get<std::string>();
        measured.text.fontSize = t["size"].get<float>();
        measured.text.alignment = static_cast<sg::TextAlign>(alignment);
        measured.text.bold = t["bold"].get<bool>();
        measured.width = t["width"].get<float>();
        measured.scale = t["scale"].get<double>();
        texts.push_back(std::move(measured));
    }
    // Set only once every entry has passed.
    kept = text.str();
    return texts;
}

bool KeepFirstTexts(const std::filesystem::path& file, const std::vector<TextToMeasure>& texts,
                    const std::string& kept) {
    const std::string text = Text(texts);
    // On a start that shows the same texts the file is not touched.
    if (text == kept) return true;
    std::ofstream out(file, std::ios::trunc);
    out << text;
    // Flushing brings out a failed write here; a file that could not be opened has already failed
    // the stream, so both give false.
    return static_cast<bool>(out.flush());
}

}  // namespace slidegate
