// SimRunner.h: `slidegate sim`: the real game, headless, on a virtual clock, driven by a script.
#pragma once

#include <functional>
#include <string>

#include "app/session/GameSession.h"

namespace slidegate {

struct SimOptions {
    SessionOptions session;
    std::string script;  // a file, "-" for standard input, empty for none
    /// The script's text when no file is given (the screenshot tool's `settle`); empty: none.
    std::string scriptWhenNone;
    bool trace = false;
    bool quiet = false;
    /// Runs once the script is done, while the game is still up (the screenshot tool draws the
    /// last frame here); its status is the run's when the script itself passed.
    std::function<int(GameSession&)> afterRun;
    /// Runs after every frame of the run (the window's script viewer shows the frame here);
    /// once it returns false the run goes on without it.
    std::function<bool()> afterFrame;
};

/// Exit status: 0 when every expect held, 1 when one failed, 2 on a usage, script or level error.
int RunSim(const SimOptions& options);

}  // namespace slidegate
