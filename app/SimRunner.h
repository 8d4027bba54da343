// SimRunner.h: `slidegate sim`: the real game, headless, on a virtual clock, driven by a script.
#pragma once

#include <string>

#include "app/GameSession.h"

namespace slidegate {

struct SimOptions {
    SessionOptions session;
    std::string script;  // a file, "-" for standard input, empty for none
    bool trace = false;
    bool quiet = false;
};

/// Exit status: 0 when every expect held, 1 when one failed, 2 on a usage, script or level error.
int RunSim(const SimOptions& options);

}  // namespace slidegate
