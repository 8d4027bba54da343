// ShotCommand.h: `slidegate shot`: runs like `slidegate sim`, then writes the last frame as a PNG.
#pragma once

#include <filesystem>

#include "app/headless/SimRunner.h"

namespace slidegate {

struct ShotOptions {
    SimOptions sim;
    std::filesystem::path out;
    int width = 0, height = 0;  // the picture's size; 0: the screen's
};

/// The status of the run (as `slidegate sim` gives it), or 2 when the picture cannot be written.
int RunShot(ShotOptions options);

}  // namespace slidegate
