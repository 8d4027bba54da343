// main.cpp: slidegate-soundgen OUTDIR: writes the game's synthesised clips under OUTDIR/Sounds.
#include <cstdio>
#include <exception>

#include "tools/soundgen/SoundGen.h"

// Runs the generator on the one folder named on the command line and reports through the exit
// code: 0 when all clips are written, 1 when an exception stops it, 2 for wrong usage.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: slidegate-soundgen OUTDIR\n");
        return 2;
    }
    try {
        const auto written = slidegate::soundgen::GenerateSounds(argv[1]);
        std::printf("slidegate-soundgen: wrote %zu clips under %s/Sounds\n", written.size(),
                    argv[1]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "slidegate-soundgen: %s\n", error.what());
        return 1;
    }
    return 0;
}
