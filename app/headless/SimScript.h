// SimScript.h: the headless runner's script: one command a line, read before anything runs.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Trace.h"

namespace slidegate {

struct SimCommand {
    int line = 0;
    std::string text;               // the line as written, for messages
    std::string name;               // "wait", "swipe", "expect", ...
    std::vector<std::string> args;  // the words after the name
    // expect: pointer, op and value; expect-events: kind, subset, op and count.
    std::string pointer, op, kind;
    sg::Json value, subset;
};

struct SimScript {
    std::string source;  // file name, or "-" for standard input
    std::vector<SimCommand> commands;
};

/// Parses a script; on an error returns false with "SOURCE:LINE: message" in `error`.
/// The key a `key up NAME` command names: escape, space, p, tab, shift-tab, enter, left,
/// right, up or down; empty for any other name.
std::optional<sg::KeyCode> SimKeyNamed(const std::string& name);

bool ParseSimScript(const std::string& text, const std::string& source, SimScript& out,
                    std::string& error);

/// The command-line flags a script asks for on its "# args: ..." line, split into words as a
/// shell would (quotes '...' and "..." keep spaces and are dropped); empty without one.
std::vector<std::string> ScriptArgs(const std::string& text);

}  // namespace slidegate
