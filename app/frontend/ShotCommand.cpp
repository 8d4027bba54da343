// ShotCommand.cpp: runs the game as `sim` does, then draws its last frame into a PNG file.
#include "app/frontend/ShotCommand.h"

#include <iostream>
#include <string>

#include "app/render/Png.h"

namespace slidegate {

int RunShot(ShotOptions options) {
    const int width = options.width > 0 ? options.width : options.sim.session.screenWidth;
    const int height = options.height > 0 ? options.height : options.sim.session.screenHeight;
    // Without a script the picture is the level's first frame as a player sees it: the HUD's
    // texts set and the board at rest, not the frame the boot stopped on.
    if (options.sim.script.empty()) options.sim.scriptWhenNone = "settle\n";
    options.sim.afterRun = [&](GameSession&) {
        std::string error;
        if (WriteFramePng(options.out, width, height, error)) return 0;
        std::cerr << "slidegate shot: " << error << "\n";
        return 2;
    };
    return RunSim(options.sim);
}

}  // namespace slidegate
