// SolveCommand.h: the level designer's tools: `slidegate solve FILE` and
// `slidegate check-levels [DIR]`.
#pragma once

#include <filesystem>

namespace slidegate {

struct SolveRequest {
    std::filesystem::path file;
    bool json = false;      ///< one JSON object instead of text
    bool writePar = false;  ///< write the fewest swipes into the file's "par"
};

/// Exit status: 0 solvable, 1 cannot be won, 2 a file that cannot be read or is broken.
int RunSolve(const SolveRequest& request);

struct CheckLevelsRequest {
    std::filesystem::path dir;
    std::filesystem::path report;  ///< when set, one CSV row per level with its difficulty
    std::filesystem::path plot;    ///< when set, the difficulty curve as PNG (or SVG)
    bool difficulty = false;       ///< measure each level's difficulty into the table
};

/// Checks every level file of `request.dir`: structure, solvable with its par, no race, and
/// the solution replayed in the real game ends in a win. Each level's difficulty (a search of
/// every position it can reach, much slower) is measured when asked for, or for a report or
/// plot. Exit status 0 when all pass, else 1.
int RunCheckLevels(const CheckLevelsRequest& request);

/// Rewrites a level file's text with `"par": N`, keeping the rest of the text as it was: the
/// number of an existing "par" is replaced, otherwise a line is added after "timeCountDown"
/// (or after the opening brace) in the file's own indentation.
std::string WithPar(const std::string& text, int par);

}  // namespace slidegate
