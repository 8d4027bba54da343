// FrontEnd.h: the commands that need the window, sound or drawing libraries, kept in a module
// of their own that is loaded only when one of them runs, so that the other commands start
// without loading those libraries.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/frontend/PlayCommand.h"
#include "app/frontend/ShotCommand.h"
#include "app/render/DifficultyPlot.h"
#include "app/render/FunnelChart.h"

namespace slidegate {

/// What the module gives, as plain functions of the running program's own types.
struct FrontEnd {
    const char* version;  // SLIDEGATE_VERSION of the build the module belongs to
    int (*play)(const PlayOptions& options);
    int (*scriptInWindow)(SimOptions sim, int holdFrames);
    int (*shot)(ShotOptions options);
    bool (*difficultyPlot)(const std::filesystem::path& file, const std::vector<PlotLevel>& levels,
                           std::string& error);
    bool (*funnelChart)(const std::filesystem::path& file, const std::vector<FunnelBar>& levels,
                        std::string& error);
    bool (*deathRateChart)(const std::filesystem::path& file, const std::vector<FunnelBar>& levels,
                           std::string& error);
};

/// The module's file name, and the C function in it that returns its FrontEnd.
inline constexpr char kFrontEndFile[] = "slidegate-frontend.so";
inline constexpr char kFrontEndEntry[] = "SlidegateFrontEnd";
/// Where an installed module sits from the binary's folder (PREFIX/bin to PREFIX/lib/slidegate).
inline constexpr char kInstalledFrontEndDir[] = "../lib/slidegate";

/// Loads the module on first use: PREFIX/lib/slidegate beside an installed binary, else the
/// binary's own folder (a build). Throws std::runtime_error saying why when it cannot.
const FrontEnd& LoadFrontEnd();

}  // namespace slidegate
