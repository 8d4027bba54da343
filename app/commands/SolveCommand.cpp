// SolveCommand.cpp: `slidegate solve` and `slidegate check-levels`: checks, solutions and replays.
#include "app/commands/SolveCommand.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <future>
#include <iomanip>
#include <iostream>
#include <memory>
#include <optional>
#include <regex>
#include <sstream>
#include <thread>

#include "app/commands/FrontEnd.h"
#include "app/headless/HeadlessPlay.h"
#include "app/headless/ModelAgreement.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "game/board/GameStates.h"
#include "game/board/LevelFile.h"
#include "game/frame/UserData.h"
#include "game/solver/BoardModel.h"
#include "game/solver/Difficulty.h"
#include "game/solver/Solver.h"

namespace slidegate {
namespace {

namespace fs = std::filesystem;

// Frames the replay waits, after the winning swipe, for the win to be declared (0.5 s).
constexpr int kEndFrames = 90;

// Checks levels by solving them: a file is read, parsed, made into a BoardModel and searched for
// the fewest swipes that win. RunSolve does this for one file and can write the par back into it.
// RunCheckLevels does it for a folder: worker threads examine the levels while the calling thread
// replays each solution in one real game, to see that model and game agree. Each level's problems
// gather in its LevelReport, which then feeds the table and the optional CSV and plot.
std::optional<std::string> ReadText(const fs::path& file) {
    std::ifstream in(file);
    if (!in) return std::nullopt;
    // An empty file gives empty text; nullopt is kept for a file that cannot be opened.
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Rounds to three decimals, so 0.12345 becomes 0.123. The JSON output uses it for shares and
// averages as well as times.
double Milliseconds(double seconds) {
    return std::round(seconds * 1000) / 1000;
}

// Short times get more decimals: 2.5 gives "2.500 s", 12.34 gives "12.3 s".
std::string Seconds(double seconds) {
    std::ostringstream out;
    out << std::fixed << std::setprecision(seconds < 10 ? 3 : 1) << seconds << " s";
    return out.str();
}

/// Plays the solution in the real game: every swipe must rest as the model says, and the
/// last must end the level in End. Empty when it does; otherwise what went wrong. The game is
/// booted once, for the first level replayed, and plays each level file in turn.
std::string Replay(std::unique_ptr<HeadlessPlay>& game, const fs::path& file,
                   const BoardModel& model, const Solution& solution) {
    // If the boot throws, `game` stays null and the next level replayed tries to boot again.
    if (!game)
        game = std::make_unique<HeadlessPlay>(file);
    else if (!game->Load(file))
        return "replay: the level could not be started";
    // `position` follows the model and moves on only after the game has come to rest in the same
    // way. The first difference ends the replay, because later swipes would start from two
    // different boards.
    ModelPosition position = model.Start();
    for (size_t k = 0; k < solution.swipes.size(); ++k) {
        const SwipeOutcome expected = model.Swipe(position, solution.swipes[k]);
        const BoardRest found = game->Swipe(solution.swipes[k]);
        std::string difference = CompareWithGame(expected, found, model);
        if (difference.empty() && found.overlap) difference = "two pieces overlapped";
        if (!difference.empty())
            return "replay swipe " + std::to_string(k + 1) + " (" +
                   SwipeLetter(solution.swipes[k]) + "): " + difference;
        position = expected.position;
    }
    // The state is read before each idle frame, so a level already in End returns without waiting.
    for (int i = 0; i < kEndFrames; ++i) {
        if (game->Rest().state == static_cast<int>(GameStates::End)) return "";
        game->Idle(1);
    }
    return "replay: the solution does not end the level in End";
}

/// "3", or "-" when the whole position graph was too large to measure.
std::string Measured(const Difficulty& d, const std::string& value) {
    return d.measured ? value : "-";
}

std::string Fixed(double value, int decimals) {
    std::ostringstream out;
    out << std::fixed << std::setprecision(decimals) << value;
    return out.str();
}

// What the table, CSV and plot need of one level, so its model can be dropped after the replay. An
// empty `problems` means the level is ok. `broken` marks a file that could not be read or parsed,
// whose solution and difficulty keep their defaults.
struct LevelReport {
    std::string file, name;
    std::optional<int> filePar;
    Solution solution;
    Difficulty difficulty;
    bool broken = false;
    std::vector<std::string> problems;
};

/// A level checked without the game: read, parsed, solved and, when asked, measured. `model`
/// is kept when the solution is still to be replayed.
struct Examined {
    LevelReport report;
    std::unique_ptr<BoardModel> model;
};

// Called on worker threads, so it works on its arguments and its own result and leaves the game
// alone. The model is handed over only for a solved level; a null model tells CheckLevels that
// there is nothing to replay.
Examined Examine(const fs::path& file, bool measure) {
    Examined out;
    LevelReport& report = out.report;
    report.file = file.filename().string();
    const auto text = ReadText(file);
    if (!text) {
        report.broken = true;
        report.problems.push_back(file.string() + ": cannot be read");
        return out;
    }
    LevelParse parse = ParseLevelFile(*text, file.string());
    if (!parse.level) {
        report.broken = true;
        report.problems = parse.errors;
        return out;
    }
    report.name = parse.level->name;
    report.filePar = parse.level->par;
    auto model = std::make_unique<BoardModel>(*parse.level);
    report.solution = Solve(*model);
    const Solution& s = report.solution;
    // A search that gave up proves nothing, so its message differs from that of a level shown to
    // be unwinnable.
    if (!s.solvable) {
        report.problems.push_back((s.gaveUp ? "not solved: " : "cannot be won: ") + s.reason);
        return out;
    }
    if (measure) report.difficulty = MeasureDifficulty(*model);
    // This problem and the par mismatch below do not stop the replay: the level has a solution, so
    // its model is still handed over.
    if (s.timingDependent > 0)
        report.problems.push_back("a swipe's outcome depends on timing (" +
                                  std::to_string(s.timingDependent) + " met; " + s.timingExample +
                                  ")");
    // A missing par is accepted; only one that differs from the solver's is a problem.
    if (report.filePar && *report.filePar != s.par)
        report.problems.push_back("par is " + std::to_string(*report.filePar) +
                                  " in the file, the fewest swipes are " + std::to_string(s.par));
    out.model = std::move(model);
    return out;
}

/// Every level examined on a few threads, since each level's search is independent of the
/// others, while the one game (a boot is slow) replays them one by one in the files' order.
std::vector<LevelReport> CheckLevels(const std::vector<fs::path>& files, bool measure) {
    const bool tty = isatty(STDERR_FILENO);
    // One index links a file, its promise and its future, so results are taken in file order
    // whichever worker finishes first. `promises` is declared before `workers` and so outlives
    // them: the threads are joined first, even when an exception leaves this function.
    std::vector<std::promise<Examined>> promises(files.size());
    std::vector<std::future<Examined>> examined;
    for (auto& promise : promises)
        examined.push_back(promise.get_future());
    std::atomic<size_t> next{0};
    std::vector<std::jthread> workers;
    // hardware_concurrency may return 0 when it cannot tell, which clamp raises to 1; 16 gives 4
    // workers.
    for (unsigned i = 0; i < std::clamp(std::thread::hardware_concurrency(), 1u, 4u); ++i)
        workers.emplace_back([&] {
            // The atomic increment gives each index to one worker, and a worker done with a quick
            // level takes the next at once.
            for (size_t at = next++; at < files.size(); at = next++) {
                try {
                    promises[at].set_value(Examine(files[at], measure));
                } catch (...) {
                    // An exception leaving the thread function would end the program. Kept in the
                    // promise, it is thrown again by get() on the calling thread.
                    promises[at].set_exception(std::current_exception());
                }
            }
        });
    // Used on this thread only, and null until the first level with a solution comes up.
    std::unique_ptr<HeadlessPlay> game;
    std::vector<LevelReport> reports;
    for (size_t i = 0; i < files.size(); ++i) {
        // On a terminal each message overwrites the last; elsewhere each has its own line. Going
        // to stderr keeps them out of the table on stdout.
        std::cerr << (tty ? "\r\033[K" : "") << "checking " << files[i].filename().string() << " ("
                  << i + 1 << "/" << files.size() << ")" << (tty ? "" : "\n") << std::flush;
        // Waits for this level alone, while the workers go on with later ones.
        Examined level = examined[i].get();
        if (level.model) {
            // A replay that throws becomes a problem of this level, and the remaining levels are
            // still checked.
            try {
                const std::string replay =
                    Replay(game, files[i], *level.model, level.report.solution);
                if (!replay.empty()) level.report.problems.push_back(replay);
            } catch (const std::exception& e) {
                level.report.problems.push_back(std::string("replay: ") + e.what());
            }
        }
        reports.push_back(std::move(level.report));
    }
    if (tty) std::cerr << "\r\033[K" << std::flush;
    return reports;
}

/// Level files in number order ("2.json" before "10.json"), other names after, by name.
std::vector<fs::path> LevelFiles(const fs::path& dir) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            files.push_back(entry.path());
    auto number = [](const fs::path& p) -> long {
        const std::string stem = p.stem().string();
        if (stem.empty() || !std::all_of(stem.begin(), stem.end(), ::isdigit)) return -1;
        return std::stol(stem);
    };
    // Numbers come before names, since -1 marks a stem that is not all digits: "2", "10", "intro".
    // Names share that -1 and so fall through to the last test, as do "2.json" and "02.json".
    std::sort(files.begin(), files.end(), [&](const fs::path& a, const fs::path& b) {
        const long na = number(a), nb = number(b);
        if ((na < 0) != (nb < 0)) return na >= 0;
        if (na != nb) return na < nb;
        return a.filename() < b.filename();
    });
    return files;
}

}  // namespace

// Edits the text instead of writing the parsed level out again, so the layout and the other
// members stay as they were. It tries an existing par, then the line after "timeCountDown", then
// the start of the object. The result is not checked here; RunSolve parses it before writing.
std::string WithPar(const std::string& text, int par) {
    const std::string value = std::to_string(par);
    static const std::regex existing(R"rx(("par"\s*:\s*)(-?[0-9][0-9.eE+-]*))rx");
    std::smatch match;
    // The first group keeps the key and its spacing, so only the number changes: "par" : 7 becomes
    // "par" : 12.
    if (std::regex_search(text, match, existing))
        return match.prefix().str() + match[1].str() + value + match.suffix().str();
    // A line of its own after "timeCountDown", indented as that line is.
    static const std::regex countdown(R"rx(\n([ \t]*)"timeCountDown"[^\n]*,[ \t]*\n)rx");
    // The pattern asks for a comma at the end of the line, so another member follows and the new
    // line can end in a comma too. match[0] includes both line breaks, which puts par on a fresh
    // line.
    if (std::regex_search(text, match, countdown))
        return match.prefix().str() + match[0].str() + match[1].str() + "\"par\": " + value +
               ",\n" + match.suffix().str();
    // Otherwise first in the object, on its own line when the members are on lines.
    const auto brace = text.find('{');
    // Text without an object comes back unchanged, which RunSolve's second parse then catches.
    if (brace == std::string::npos) return text;
    static const std::regex nextLine(R"rx(^[ \t]*\n([ \t]*))rx");
    const std::string rest = text.substr(brace + 1);
    // `rest` still begins with its line break, so the old first member stays on its own line,
    // below par and with the same indent.
    if (std::regex_search(rest, match, nextLine))
        return text.substr(0, brace + 1) + "\n" + match[1].str() + "\"par\": " + value + "," + rest;
    return text.substr(0, brace + 1) + "\"par\": " + value + ", " + rest;
}

// Returns 0 for a solved level, 1 for one that cannot be won, 2 when the file cannot be read,
// parsed or given its par, and 3 when the search gave up. The outcome of the search is printed
// before the code is chosen, so 1 and 3 also come with output.
int RunSolve(const SolveRequest& request) {
    const auto text = ReadText(request.file);
    if (!text) {
        std::cerr << "slidegate solve: cannot read " << request.file.string() << "\n";
        return 2;
    }
    LevelParse parse = ParseLevelFile(*text, request.file.string());
    if (!parse.level) {
        for (const std::string& error : parse.errors)
            std::cerr << error << "\n";
        return 2;
    }
    const BoardModel model(*parse.level);
    const Solution s = Solve(model);
    const Difficulty d = s.solvable ? MeasureDifficulty(model) : Difficulty{};
    if (request.json) {
        sg::Json out = {{"solvable", s.solvable}};
        if (s.solvable) {
            out["par"] = s.par;
            out["solution"] = SwipeText(s.swipes);
        } else {
            out["reason"] = s.reason;
            if (s.gaveUp) out["gaveUp"] = true;
        }
        // The positions the search explored; "reachable" below comes from the difficulty
        // measurement instead.
        out["positions"] = s.positions;
        out["seconds"] = Milliseconds(s.seconds);
        if (d.measured && s.solvable) {
            out["shortestSolutions"] = d.shortestSolutions;
            out["deadEndShare"] = Milliseconds(d.deadEndShare);
            out["branching"] = Milliseconds(d.branching);
            out["reachable"] = d.positions;
        }
        if (s.timingDependent > 0) {
            out["timingDependent"] = s.timingDependent;
            out["timingExample"] = s.timingExample;
        }
        std::cout << out.dump() << "\n";
    } else {
        if (s.solvable)
            std::cout << request.file.string() << ": " << s.par << " swipe"
                      << (s.par == 1 ? "" : "s") << ": " << SwipeText(s.swipes) << "\n";
        else
            std::cout << request.file.string()
                      << (s.gaveUp ? ": cannot tell whether it can be won: " : ": cannot be won: ")
                      << s.reason << "\n";
        std::cout << s.positions << " positions explored in " << Seconds(s.seconds) << "\n";
        if (d.measured && s.solvable)
            std::cout << d.shortestSolutions << " shortest solution"
                      << (d.shortestSolutions == 1 ? "" : "s") << ", "
                      << std::lround(d.deadEndShare * 100) << "% of first swipes dead ends, "
                      << Fixed(d.branching, 2) << " positions a swipe, " << d.positions
                      << " reachable\n";
        if (s.timingDependent > 0)
            std::cout << s.timingDependent
                      << " swipes met whose outcome depends on timing, none used; the first "
                      << s.timingExample << "\n";
    }
    // Tested first, so that a search that stopped early is not reported as proof that the level
    // cannot be won.
    if (s.gaveUp) return 3;
    if (!s.solvable) return 1;
    // A par that already matches leaves the file untouched.
    if (request.writePar && parse.level->par != s.par) {
        const std::string updated = WithPar(*text, s.par);
        // The new text must parse and give back the same par before it replaces the file. This
        // stops an edit that found no place or changed a "par" in another object.
        LevelParse check = ParseLevelFile(updated, request.file.string());
        if (!check.level || check.level->par != s.par) {
            std::cerr << "slidegate solve: cannot write \"par\" into " << request.file.string()
                      << "\n";
            return 2;
        }
        std::ofstream(request.file) << updated;
        if (!request.json) std::cout << "par " << s.par << " written\n";
    }
    return 0;
}

/// One row per level: its number (or file name), name, par and difficulty.
bool WriteReport(const fs::path& path, const std::vector<LevelReport>& reports) {
    std::ofstream out(path);
    if (!out) return false;
    out << "level,name,par,positions,shortest_solutions,dead_end_share,branching,reachable,"
           "result\n";
    for (const LevelReport& r : reports) {
        const Difficulty& d = r.difficulty;
        std::string name = r.name;
        // CSV doubles a quote inside a quoted field. In a"b the quote at 1 becomes two, and the
        // search goes on at 3, past both; from at + 1 it would find the same quote for ever.
        for (size_t at = name.find('"'); at != std::string::npos; at = name.find('"', at + 2))
            name.insert(at, 1, '"');
        // Figures that were not measured and the par of an unsolved level stay blank, so they
        // cannot be read as a real 0.
        out << fs::path(r.file).stem().string() << ",\"" << name << "\","
            << (r.solution.solvable ? std::to_string(r.solution.par) : "") << ","
            << r.solution.positions << ","
            << (d.measured ? std::to_string(d.shortestSolutions) : "") << ","
            << (d.measured ? Fixed(d.deadEndShare, 2) : "") << ","
            << (d.measured ? Fixed(d.branching, 2) : "") << "," << d.positions << ","
            << (r.problems.empty() ? "ok"
                : r.broken         ? "broken"
                                   : "fail")
            << "\n";
    }
    return static_cast<bool>(out);
}

/// The levels named by a number ("12.json") on the difficulty curve.
bool WritePlot(const fs::path& path, const std::vector<LevelReport>& reports) {
    std::vector<PlotLevel> levels;
    for (const LevelReport& r : reports) {
        const std::string stem = fs::path(r.file).stem().string();
        // At most six digits are let through, so stoi below cannot overflow.
        if (stem.empty() || stem.find_first_not_of("0123456789") != std::string::npos ||
            stem.size() > 6)
            continue;
        const int number = std::stoi(stem);
        // An unsolved level is still passed to the plot, with a par of 0.
        levels.push_back({number, r.solution.solvable ? r.solution.par : 0,
                          r.difficulty.deadEndShare, r.difficulty.measured,
                          UserData::CheckHardLevel(number)});
    }
    std::string error;
    if (LoadFrontEnd().difficultyPlot(path, levels, error)) return true;
    std::cerr << "slidegate check-levels: " << error << "\n";
    return false;
}

// Returns 0 only when every level is ok and the files asked for were written. A folder without
// level files returns 1, so a wrong path does not pass as a clean check.
int RunCheckLevels(const CheckLevelsRequest& request) {
    const fs::path& dir = request.dir;
    if (!fs::is_directory(dir)) {
        std::cerr << "slidegate check-levels: " << dir.string() << " is not a folder\n";
        return 1;
    }
    const std::vector<fs::path> files = LevelFiles(dir);
    if (files.empty()) {
        std::cerr << "slidegate check-levels: no level files (*.json) in " << dir.string() << "\n";
        return 1;
    }
    // The game's own log lines (level start, pushes) are not the designer's business here.
    sg::Log::SetConsoleEnabled(false);
    // The CSV and the plot use the difficulty figures, so asking for either turns measuring on,
    // and the table then shows them too.
    const bool measure = request.difficulty || !request.report.empty() || !request.plot.empty();
    const std::vector<LevelReport> reports = CheckLevels(files, measure);

    // The starting widths are the lengths of the headings "name" and "level".
    size_t nameWidth = 4, fileWidth = 5;
    for (const LevelReport& r : reports) {
        nameWidth = std::max(nameWidth, r.name.size());
        fileWidth = std::max(fileWidth, r.file.size());
    }
    // Longer names are cut to this width in the rows, so one of them cannot push the columns
    // apart.
    nameWidth = std::min<size_t>(nameWidth, 28);
    std::cout << std::left << std::setw(static_cast<int>(fileWidth)) << "level"
              << "  " << std::setw(static_cast<int>(nameWidth)) << "name" << std::right
              << std::setw(5) << "par" << std::setw(11) << "positions" << std::setw(10) << "time";
    if (measure)
        std::cout << std::setw(11) << "solutions" << std::setw(6) << "dead" << std::setw(8)
                  << "branch";
    std::cout << "  result\n";
    int failed = 0;
    double total = 0;
    for (const LevelReport& r : reports) {
        total += r.solution.seconds;
        const std::string par = r.solution.solvable ? std::to_string(r.solution.par) : "-";
        // setw holds for one output only, while left and right last until changed, so each row
        // sets its alignment again.
        std::cout << std::left << std::setw(static_cast<int>(fileWidth)) << r.file << "  "
                  << std::setw(static_cast<int>(nameWidth)) << r.name.substr(0, nameWidth)
                  << std::right << std::setw(5) << par << std::setw(11) << r.solution.positions
                  << std::setw(10) << Seconds(r.solution.seconds);
        if (measure)
            std::cout << std::setw(11)
                      << Measured(r.difficulty, std::to_string(r.difficulty.shortestSolutions))
                      << std::setw(6) << Measured(r.difficulty, Fixed(r.difficulty.deadEndShare, 2))
                      << std::setw(8) << Measured(r.difficulty, Fixed(r.difficulty.branching, 2));
        std::cout << "  " << (r.problems.empty() ? "ok" : r.broken ? "BROKEN" : "FAIL") << "\n";
        for (const std::string& problem : r.problems)
            std::cout << "    " << problem << "\n";
        // Adds 0 or 1, so a level with several problems counts as one failure.
        failed += !r.problems.empty();
    }
    std::cout << reports.size() << " levels, " << reports.size() - static_cast<size_t>(failed)
              << " ok, " << failed << " failed; solver time " << Seconds(total) << "\n";
    // Comes before the exit code is decided, so failed levels are in the CSV and the plot too. If
    // the CSV cannot be written, the plot is not tried.
    if (!request.report.empty() && !WriteReport(request.report, reports)) {
        std::cerr << "slidegate check-levels: cannot write " << request.report.string() << "\n";
        return 1;
    }
    if (!request.plot.empty() && !WritePlot(request.plot, reports)) return 1;
    return failed == 0 ? 0 : 1;
}

}  // namespace slidegate
