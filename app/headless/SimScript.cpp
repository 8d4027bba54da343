// SimScript.cpp: parses the runner's script into commands, naming the line of any error.
#include "app/headless/SimScript.h"

#include <cmath>
#include <iomanip>
#include <optional>
#include <set>
#include <sstream>
#include <string_view>

#include "app/headless/SimAds.h"

namespace slidegate {
namespace {

// Turns script text into a list of checked commands, stopping at the first bad line.
// ParseSimScript drops comments, splits each line into words and picks the checks by command name,
// using OutOfRange for limits and Join with ParseValue for JSON operands. The runner converts
// arguments without checking them again, so loosening a rule here means handling the new input
// there as well. ScriptArgs stands apart: it reads the flags from a line that the parser itself
// skips as a comment.
std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

/// The longest run one command may ask for: an hour of game time.
constexpr double kMaxSeconds = 3600;
// That is 216000 frames at 60 a second.
constexpr double kMaxFrames = kMaxSeconds * 60;
/// Screen positions and swipe lengths, in pixels, and board cells either side of zero.
constexpr double kMaxPixels = 1e6;
// Cells are later cast to int, and this bound keeps them well within its range.
constexpr double kMaxCells = 10000;
/// The wall clock moves at most this far in one jump (about 300 years).
constexpr double kMaxClockJump = 1e10;

// The whole word must be consumed: "1e3" passes and "12px" does not. strtod also accepts "inf" and
// "nan", which OutOfRange turns away.
bool IsNumber(const std::string& word) {
    if (word.empty()) return false;
    char* end = nullptr;
    std::strtod(word.c_str(), &end);
    return end == word.c_str() + word.size();
}

/// A finite number from `low` to `high`, whole when `whole`; otherwise the reason it is not.
std::optional<std::string> OutOfRange(const std::string& word, double low, double high,
                                      bool whole) {
    const double value = std::strtod(word.c_str(), nullptr);
    std::ostringstream range;
    // Fixed notation without decimals prints the bounds in full, such as 10000000000 instead of
    // 1e+10.
    range << std::fixed << std::setprecision(0) << (whole ? "a whole number" : "a number")
          << " from " << low << " to " << high;
    // NaN compares false with both bounds, so only the isfinite test stops it. For "frames 2.5"
    // the floor test fails and the reason reads: "2.5" is not a whole number from 0 to 216000.
    if (!IsNumber(word) || !std::isfinite(value) || value < low || value > high ||
        (whole && value != std::floor(value)))
        return "\"" + word + "\" is not " + range.str();
    return std::nullopt;
}

/// A JSON value; a bare word that is not JSON is taken as a string ("Run" for "\"Run\"").
sg::Json ParseValue(const std::string& text) {
    // Parsing with exceptions off yields a discarded value on bad JSON. So 3 becomes a number and
    // true a boolean, and matching the string "3" needs the quotes written out.
    sg::Json value = sg::Json::parse(text, nullptr, false);
    if (value.is_discarded()) return text;
    return value;
}

// Joins the words from `from` up to but not including `to`. The original spacing is gone by now,
// so two spaces inside a quoted string come back as one.
std::string Join(const std::vector<std::string>& words, size_t from, size_t to) {
    std::string out;
    for (size_t i = from; i < to; ++i)
        out += (i > from ? " " : "") + words[i];
    return out;
}

// Compare in the runner treats whatever it does not name as >=, so an operator added here needs
// its own branch there.
const std::set<std::string> kOps = {"==", "!=", "<", "<=", ">", ">="};

}  // namespace

std::optional<sg::KeyCode> SimKeyNamed(const std::string& name) {
    static const std::pair<const char*, sg::KeyCode> kKeys[] = {{"escape", sg::KeyCode::Escape},
                                                                {"space", sg::KeyCode::Space},
                                                                {"p", sg::KeyCode::P},
                                                                {"tab", sg::KeyCode::Tab},
                                                                {"shift-tab", sg::KeyCode::BackTab},
                                                                {"enter", sg::KeyCode::Enter},
                                                                {"left", sg::KeyCode::Left},
                                                                {"right", sg::KeyCode::Right},
                                                                {"up", sg::KeyCode::Up},
                                                                {"down", sg::KeyCode::Down}};
    for (const auto& [text, key] : kKeys)
        if (name == text) return key;
    return std::nullopt;
}

// Commands are appended to `out`, so callers pass an empty script. After an error it still holds
// the commands before the bad line.
bool ParseSimScript(const std::string& text, const std::string& source, SimScript& out,
                    std::string& error) {
    out.source = source;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    // Returns false so that a check can record its message and leave in one statement. It reads
    // lineNo at the time of the call.
    auto fail = [&](const std::string& message) {
        error = source + ":" + std::to_string(lineNo) + ": " + message;
        return false;
    };
    while (std::getline(in, raw)) {
        ++lineNo;
        // A # starts a comment wherever it stands, even inside a quoted JSON string. Blank and
        // comment lines are skipped but still counted, which keeps the reported line numbers true.
        std::string line = raw.substr(0, raw.find('#'));
        auto words = Words(line);
        if (words.empty()) continue;
        SimCommand c;
        c.line = lineNo;
        c.text = raw;
        c.name = words[0];
        c.args.assign(words.begin() + 1, words.end());
        const auto n = c.args.size();
        // Looks only at arguments that are present, so optional ones may be missing; each command
        // checks the count itself through n.
        const auto numbers = [&](size_t from, size_t to) {
            for (size_t i = from; i < to && i < n; ++i)
                if (!IsNumber(c.args[i])) return false;
            return true;
        };
        // Each numeric argument from `from` on must lie in its range; the first that does not
        // is named in the error.
        std::optional<std::string> bad;
        const auto within = [&](size_t from, size_t to, double low, double high, bool whole) {
            for (size_t i = from; i < to && i < n && !bad; ++i)
                bad = OutOfRange(c.args[i], low, high, whole);
            return !bad;
        };
        // Dereferences `bad`, so call it only after within has returned false.
        const auto failRange = [&](const std::string& usage) { return fail(usage + ": " + *bad); };
        if (c.name == "wait") {
            if (n != 1 || !numbers(0, 1)) return fail("wait takes one number");
            if (!within(0, 1, 0, kMaxSeconds, false)) return failRange("wait S");
        } else if (c.name == "frames") {
            if (n != 1 || !numbers(0, 1)) return fail("frames takes one number");
            if (!within(0, 1, 0, kMaxFrames, true)) return failRange("frames N");
        } else if (c.name == "settle") {
            if (n > 1 || !numbers(0, 1)) return fail("settle takes at most one number of seconds");
            if (!within(0, 1, 0, kMaxSeconds, false)) return failRange("settle [S]");
        } else if (c.name == "swipe") {
            static const std::set<std::string> dirs = {"left", "right", "up", "down"};
            // The count is tested first, so args[0] is not read from an empty list.
            if (n < 1 || n > 3 || !dirs.contains(c.args[0]) || !numbers(1, 3))
                return fail("swipe DIR [PX] [MOVES], DIR one of left, right, up, down");
            if (!within(1, 2, -kMaxPixels, kMaxPixels, false) || !within(2, 3, 1, 1000, true))
                return failRange("swipe DIR [PX] [MOVES]");
        } else if (c.name == "touch") {
            const std::string phase = n ? c.args[0] : "";
            const bool needsXY = phase == "began" || phase == "moved";
            const bool bare = phase == "stationary" || phase == "ended";
            // began and moved need exactly a phase and two numbers, while stationary and ended
            // must stand alone.
            if (!(needsXY && n == 3 && numbers(1, 3)) && !(bare && n == 1))
                return fail("touch began X Y | touch moved X Y | touch stationary | touch ended");
            if (!within(1, 3, -kMaxPixels, kMaxPixels, false)) return failRange("touch " + phase);
        } else if (c.name == "tap" || c.name == "tap-cell") {
            if (n != 2 || !numbers(0, 2)) return fail(c.name + " takes two numbers");
            const bool cells = c.name == "tap-cell";
            // Both commands share this check, but cells must be whole numbers within the smaller
            // limit. Negative values are allowed for either.
            if (!within(0, 2, cells ? -kMaxCells : -kMaxPixels, cells ? kMaxCells : kMaxPixels,
                        cells))
                return failRange(cells ? "tap-cell C R" : "tap X Y");
        } else if (c.name == "press") {
            // Only the dot is checked here; whether the panel and button exist is known when the
            // command runs.
            if (n != 1 || c.args[0].find('.') == std::string::npos)
                return fail("press PANEL.BUTTON");
        } else if (c.name == "key") {
            if (n != 2 || c.args[0] != "up" || !SimKeyNamed(c.args[1]))
                return fail(
                    "key up NAME, NAME one of escape, space, p, tab, shift-tab, enter, left, "
                    "right, up, down");
        } else if (c.name == "pause" || c.name == "resume" || c.name == "quit") {
            if (n != 0) return fail(c.name + " takes nothing");
        } else if (c.name == "clock") {
            // The sign is required, so "clock 60" is refused and the direction of a jump is always
            // written out.
            if (n != 1 || (c.args[0][0] != '+' && c.args[0][0] != '-') || !IsNumber(c.args[0]))
                return fail("clock +S or clock -S");
            if (!within(0, 1, -kMaxClockJump, kMaxClockJump, false)) return failRange("clock +S");
        } else if (c.name == "net") {
            if (n != 1 || (c.args[0] != "offline" && c.args[0] != "online"))
                return fail("net offline | net online");
        } else if (c.name == "ads") {
            if (!AdsCommandIsValid(c.args))
                return fail(
                    "ads fill FORMAT yes|no | ads outcome FORMAT complete|skip|display-fail"
                    " | ads close | ads reward PLACEMENT | ads interstitial [skip-capping]"
                    " [tracking] | ads inter-win | ads inter-lose");
        } else if (c.name == "expect") {
            if (n < 3 || !kOps.contains(c.args[1])) return fail("expect POINTER OP VALUE");
            c.pointer = c.args[0];
            c.op = c.args[1];
            // The value is everything after the operator, so it may contain spaces: expect /state
            // == Run gives the pointer "/state", the operator "==" and the string "Run".
            c.value = ParseValue(Join(c.args, 2, n));
            if (c.pointer.empty() || c.pointer[0] != '/')
                return fail("a JSON pointer starts with /");
        } else if (c.name == "expect-events") {
            // Read from the end, because the subset may span several words. In `K {"name": "A B"}
            // >= 1` there are six words: the last two are the operator and count, and words 1 to 3
            // join into the subset.
            if (n < 4 || !kOps.contains(c.args[n - 2]) || !IsNumber(c.args[n - 1]))
                return fail("expect-events KIND SUBSET OP N");
            if (!within(n - 1, n, 0, 1e9, true)) return failRange("expect-events KIND SUBSET OP N");
            c.kind = c.args[0];
            c.op = c.args[n - 2];
            c.value = static_cast<std::int64_t>(std::strtod(c.args[n - 1].c_str(), nullptr));
            c.subset = sg::Json::parse(Join(c.args, 1, n - 2), nullptr, false);
            // A failed parse gives a discarded value, which is not an object either, so this one
            // test catches bad JSON and other JSON types alike.
            if (!c.subset.is_object())
                return fail("SUBSET must be a JSON object, e.g. {\"name\":\"Button\"}");
        } else {
            return fail("unknown command \"" + c.name + "\"");
        }
        out.commands.push_back(std::move(c));
    }
    return true;
}

std::vector<std::string> ScriptArgs(const std::string& text) {
    static constexpr std::string_view kArgs = "# args:";
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        // The marker must start the line, with no indent, and only the first such line is used.
        if (!line.starts_with(kArgs)) continue;
        std::vector<std::string> words;
        std::string word;
        // Kept apart from word being empty, so that '' still yields an empty word.
        bool inWord = false;
        char quote = 0;
        for (char c : line.substr(kArgs.size())) {
            // Holds the open quote character, or 0 outside quotes; the other kind of quote is then
            // plain text. Quotes join with what touches them: a'b c'd becomes the one word "ab
            // cd".
            if (quote) {
                if (c == quote)
                    quote = 0;
                else
                    word += c;
            } else if (c == '\'' || c == '"') {
                quote = c;
                inWord = true;
            } else if (c == ' ' || c == '\t' || c == '\r') {
                if (inWord) words.push_back(std::move(word));
                word.clear();
                inWord = false;
            } else {
                word += c;
                inWord = true;
            }
        }
        // The last word has no separator after it. A quote left open also ends here, keeping the
        // text read so far.
        if (inWord) words.push_back(std::move(word));
        return words;
    }
    return {};
}

}  // namespace slidegate
