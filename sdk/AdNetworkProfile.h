// AdNetworkProfile.h: how the simulated ad network answers, format by format, read from a JSON
// profile file.
#pragma once

#include <array>
#include <filesystem>

#include "sdk/AdMediation.h"

namespace sdk {

struct AdFormatProfile {
    double loadSeconds = 1;  // from a load request to its outcome
    bool fill = true;        // whether loads succeed
    double showSeconds = 5;  // how long a full-screen advert stays before it ends by itself
    double revenue = 0;      // US dollars per impression
};

struct AdNetworkProfile {
    std::array<AdFormatProfile, 6> formats;

    AdFormatProfile& operator[](AdFormat format) { return formats[static_cast<int>(format)]; }
    const AdFormatProfile& operator[](AdFormat format) const {
        return formats[static_cast<int>(format)];
    }

    /// Every format at its defaults but filling nothing: no advert ever covers the game.
    static AdNetworkProfile NoFill();
    /// The profile in `file`: an object with one member per format name, each an object of
    /// `loadSeconds`, `fill`, `showSeconds` and `revenue`. Whatever cannot be read is logged
    /// as one error line naming the file and the member, and takes its default.
    static AdNetworkProfile Read(const std::filesystem::path& file);
};

}  // namespace sdk
