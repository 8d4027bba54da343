// SimScript.cpp: parses the runner's script into commands, naming the line of any error.
#include "app/SimScript.h"

#include <set>
#include <sstream>

#include "app/SimAds.h"

namespace slidegate {
namespace {

std::vector<std::string> Words(const std::string& text) {
    // Extraction skips runs of blanks and tabs, so an empty or blank line gives an empty list.
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

bool IsNumber(const std::string& word) {
    if (word.empty()) return false;
    char* end = nullptr;
    std::strtod(word.c_str(), &end);
    // The whole word must be used up: "12px" fails because strtod stops at the p. Signs, decimals
    // and exponents are accepted.
    return end == word.c_str() + word.size();
}

/// A JSON value; a bare word that is not JSON is taken as a string ("Run" for "\"Run\"").
sg::Json ParseValue(const std::string& text) {
    // Parsing runs with exceptions off, so bad JSON comes back as a discarded value. The word 5
    // becomes a number and true a boolean, while Run isn't JSON and stays text.
    sg::Json value = sg::Json::parse(text, nullptr, false);
    if (value.is_discarded()) return text;
    return value;
}

// Puts back together a value that was split at its blanks, taking the words from "from" up to but
// not including "to". Each run of blanks comes back as a single space.
std::string Join(const std::vector<std::string>& words, size_t from, size_t to) {
    std::string out;
    for (size_t i = from; i < to; ++i)
        out += (i > from ? " " : "") + words[i];
    return out;
}

const std::set<std::string> kOps = {"==", "!=", "<", "<=", ">", ">="};

}  // namespace

// Stops at the first bad line, returning false with the error set. The commands before that line
// have already been added to out, and the list isn't cleared at the start, so the caller should
// pass an empty script and discard it on failure.
bool ParseSimScript(const std::string& text, const std::string& source, SimScript& out,
                    std::string& error) {
    out.source = source;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    // Returns false so that a check can report and leave in one statement. It captures lineNo by
    // reference and so names the line being read.
    auto fail = [&](const std::string& message) {
        error = source + ":" + std::to_string(lineNo) + ": " + message;
        return false;
    };
    while (std::getline(in, raw)) {
        ++lineNo;
        // Everything from the first # on is dropped, even inside a JSON string. Without a #, find
        // returns npos and substr keeps the whole line.
        std::string line = raw.substr(0, raw.find('#'));
        auto words = Words(line);
        if (words.empty()) continue;
        SimCommand c;
        c.line = lineNo;
        c.text = raw;
        c.name = words[0];
        c.args.assign(words.begin() + 1, words.end());
        const auto n = c.args.size();
        // Checks the arguments from "from" up to "to" but stops at the last one present, so
        // missing optional arguments pass. The count has to be tested separately.
        const auto numbers = [&](size_t from, size_t to) {
            for (size_t i = from; i < to && i < n; ++i)
                if (!IsNumber(c.args[i])) return false;
            return true;
        };
        if (c.name == "wait" || c.name == "frames") {
            if (n != 1 || !numbers(0, 1)) return fail(c.name + " takes one number");
        } else if (c.name == "settle") {
            if (n > 1 || !numbers(0, 1)) return fail("settle takes at most one number of seconds");
        } else if (c.name == "swipe") {
            static const std::set<std::string> dirs = {"left", "right", "up", "down"};
            // For "swipe left 200" n is 2 and only the 200 is checked as a number; the third
            // argument may be left out.
            if (n < 1 || n > 3 || !dirs.contains(c.args[0]) || !numbers(1, 3))
                return fail("swipe DIR [PX] [MOVES], DIR one of left, right, up, down");
        } else if (c.name == "touch") {
            const std::string phase = n ? c.args[0] : "";
            const bool needsXY = phase == "began" || phase == "moved";
            const bool bare = phase == "stationary" || phase == "ended";
            // A phase with a position needs exactly two numbers after it, and a bare phase allows
            // nothing. An unknown phase fits neither form and fails.
            if (!(needsXY && n == 3 && numbers(1, 3)) && !(bare && n == 1))
                return fail("touch began X Y | touch moved X Y | touch stationary | touch ended");
        } else if (c.name == "tap" || c.name == "tap-cell") {
            if (n != 2 || !numbers(0, 2)) return fail(c.name + " takes two numbers");
        } else if (c.name == "press") {
            if (n != 1 || c.args[0].find('.') == std::string::npos)
                return fail("press PANEL.BUTTON");
        } else if (c.name == "key") {
            if (n != 2 || c.args[0] != "up" ||
                (c.args[1] != "escape" && c.args[1] != "space" && c.args[1] != "p"))
                return fail("key up escape | key up space | key up p");
        } else if (c.name == "pause" || c.name == "resume" || c.name == "quit") {
            if (n != 0) return fail(c.name + " takes nothing");
        } else if (c.name == "clock") {
            // The sign is required because the argument is a shift of the clock; "clock 60" is
            // refused and "clock +60" accepted.
            if (n != 1 || (c.args[0][0] != '+' && c.args[0][0] != '-') || !IsNumber(c.args[0]))
                return fail("clock +S or clock -S");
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
            // All words after the operator form the value, so it may contain blanks.
            c.value = ParseValue(Join(c.args, 2, n));
            if (c.pointer.empty() || c.pointer[0] != '/')
                return fail("a JSON pointer starts with /");
        } else if (c.name == "expect-events") {
            // The operator and the count are found from the end, because a JSON subset with blanks
            // spans several words. In expect-events click {"name": "Button"} >= 2 there are five
            // arguments: the operator is at index 3, the count at 4, and the words at 1 and 2 are
            // joined into the subset.
            if (n < 4 || !kOps.contains(c.args[n - 2]) || !IsNumber(c.args[n - 1]))
                return fail("expect-events KIND SUBSET OP N");
            c.kind = c.args[0];
            c.op = c.args[n - 2];
            c.value = std::stoi(c.args[n - 1]);
            c.subset = sg::Json::parse(Join(c.args, 1, n - 2), nullptr, false);
            if (!c.subset.is_object())
                return fail("SUBSET must be a JSON object, e.g. {\"name\":\"Button\"}");
        } else {
            return fail("unknown command \"" + c.name + "\"");
        }
        out.commands.push_back(std::move(c));
    }
    return true;
}

}  // namespace slidegate
