// Cli.cpp: subcommands and flags of the slidegate binary.
#include "app/Cli.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <chrono>
#include <cmath>
#include <exception>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <limits>
#include <sstream>
#include <string_view>
#include <tuple>

#include "app/commands/FrontEnd.h"
#include "app/commands/PlaytestCommand.h"
#include "app/commands/PrefsCommands.h"
#include "app/commands/ReportCommand.h"
#include "app/commands/SolveCommand.h"
#include "app/headless/SimRunner.h"
#include "app/headless/SimScript.h"
#include "app/session/DataDir.h"
#include "app/session/InstallLayout.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "sdk/UrlReader.h"

namespace slidegate {

namespace {

/// The largest picture or screen side, in pixels.
constexpr int kMaxScreenSide = 16384;
/// The wall clock a run may start at: from 1970 to the end of year 9999, in Unix seconds.
constexpr double kMaxUnix = 253402300799;

/// "WxH" exactly, each side a whole number from 1 to kMaxScreenSide.
bool ParseScreen(const std::string& text, int& width, int& height) {
    // Splits at the first x: "1080x1920" gives the parts "1080" and "1920". A second x ends up in
    // the height part, which then fails to parse as a whole number.
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    // Requires from_chars to use up the whole part, so blanks, a plus sign or trailing letters are
    // refused. An empty part and a number too large for int come back as an error, and a negative
    // one parses but fails the test against 0.
    const auto side = [](std::string_view part, int& out) {
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), out);
        return error == std::errc{} && end == part.data() + part.size() && out > 0 &&
               out <= kMaxScreenSide;
    };
    const std::string_view all(text);
    // The height is read only when the width was good, so on false the width may already have been
    // overwritten. The callers return at once in that case and don't use either side.
    return side(all.substr(0, x), width) && side(all.substr(x + 1), height);
}

/// A number that is finite and within [low, high]; CLI11's own range check lets NaN through.
CLI::Validator FiniteIn(double low, double high) {
    // CLI11 takes an empty string from a validator as acceptance and any other string as the error
    // text.
    return CLI::Validator(
        [low, high](std::string& text) -> std::string {
            char* end = nullptr;
            const double value = std::strtod(text.c_str(), &end);
            // The end pointer catches text such as "12abc", where strtod stops early. The isfinite
            // test is needed for "nan", because NaN is neither below low nor above high and would
            // pass both comparisons.
            if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(value) ||
                value < low || value > high) {
                std::ostringstream message;
                // Fixed notation without decimals prints the upper limit as 253402300799; the
                // stream's default format would shorten it to 2.53402e+11.
                message << std::fixed << std::setprecision(0) << "wants a number from " << low
                        << " to " << high << ", got " << text;
                return message.str();
            }
            return {};
        },
        "NUMBER");
}

/// `play --script FILE`: `sim` with the script's own flags, shown in the window.
int PlayScript(const std::string& script, int holdFrames, bool verbose) {
    // The script is read here only to find its flags. Its path is passed on as well, and the sim
    // pass opens the file again to run it.
    std::ifstream in(script);
    std::stringstream text;
    text << in.rdbuf();
    // The first word takes the place of the program name, which the parser skips when it reads
    // argv.
    std::vector<std::string> words = {"slidegate", "sim", "--script", script};
    for (std::string& word : ScriptArgs(text.str()))
        words.push_back(std::move(word));
    // These two flags are hidden from the help of sim. They make it show the run in the window and
    // tell it how many frames to hold at the end.
    words.insert(words.end(), {"--in-window", "--hold-frames", std::to_string(holdFrames)});
    if (verbose) words.emplace_back("--verbose");
    // The pointers are taken only once the list of words is complete. A later insertion could
    // reallocate the vector and move the strings, leaving argv pointing at freed memory.
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    // Goes through the whole parser again, so the script's flags get the same checks as flags
    // typed after sim. This second pass has its own local variables and takes the sim branch, so
    // it doesn't come back here.
    return RunCli(static_cast<int>(argv.size()), argv.data());
}

}  // namespace

// Works in three steps: it binds every flag to a local variable, lets the parser fill them, then
// tests the subcommands one after the other and returns from the first that was chosen. The
// variables must outlive the parse, since CLI11 keeps references to them. Text that needs more
// than a simple check, such as sizes and level ranges, is converted after the parse.
int RunCli(int argc, char** argv) {
    // Taken before anything else, so that the start time handed to the game in the window also
    // covers the parsing.
    const auto started = std::chrono::steady_clock::now();
    CLI::App app{"Slidegate: swipe the block, push the coloured blocks out through their doors.",
                 "slidegate"};
    app.set_version_flag("--version", std::string("slidegate ") + SLIDEGATE_VERSION);
    // No subcommand at all is allowed, and such a call falls through all the tests below to the
    // play command at the end. Two subcommands in one call are refused, which is why several of
    // them can share one variable.
    app.require_subcommand(0, 1);

    std::string dataDir;
    bool verbose = false;
    // Every command that calls this writes into the same dataDir. An empty string means the flag
    // was left out, and ResolveDataDir then gets that empty string.
    auto addDataDir = [&dataDir](CLI::App* command) {
        command->add_option("--data-dir", dataDir,
                            "Folder of the saved progress (default $XDG_DATA_HOME/slidegate)");
    };

    PlayOptions playOptions;
    std::string playLevel, playAssets;
    CLI::App* play = app.add_subcommand("play", "Play the game (the default command)");
    addDataDir(play);
    // The range starts at 1, so a frame count of 0 can't be asked for; it is the default, which
    // means no limit.
    play->add_option("--frames", playOptions.frames, "Quit cleanly after N frames")
        ->check(CLI::Range(1, std::numeric_limits<int>::max()));
    play->add_option("--level", playLevel, "Level file played whatever the level number")
        ->check(CLI::ExistingFile);
    play->add_option("--assets", playAssets, "Assets folder")->check(CLI::ExistingDirectory);
    play->add_option("--scene", playOptions.scene,
                     "Open this scene instead of the start scene (AdsTest: the ad test)");
    play->add_flag("--dev", playOptions.dev,
                   "Developer shortcuts (the space key; R asks for a rewarded test advert)");
    play->add_flag("--verbose", verbose, "Print the whole log, not only warnings and errors");
    // Only this path, the frame count and the verbose flag reach PlayScript. The other flags of
    // play have no effect on a scripted run, which takes its settings from the script's own line.
    std::string playScript;
    play->add_option("--script", playScript,
                     "Play a runner's script in the window with the flags of its \"# args:\" "
                     "line; the last frame stays until the window closes (or --frames more)")
        ->check(CLI::ExistingFile);

    SimOptions sim;
    // The default size is text too, so it goes through ParseScreen just like a size given by the
    // user.
    std::string clockText, screen = "1080x1920", levelFile, assetsDir;
    std::vector<std::string> sets;
    std::string platform = "desktop";
    bool fresh = false;
    // `shot` takes every flag of `sim`: it runs the same way before it draws.
    auto addSimFlags = [&](CLI::App* command) {
        command->add_option("--script", sim.script, "Script file, or - for standard input");
        command->add_option("--level", levelFile, "Level file played whatever the level number")
            ->check(CLI::ExistingFile);
        addDataDir(command);
        command->add_flag("--fresh", fresh, "A fresh temporary data folder (the default)");
        command->add_option("--assets", assetsDir, "Assets folder")->check(CLI::ExistingDirectory);
        command->add_option("--set", sets, "FIELD=JSON: set a field of the progress record first");
        // The value is seconds as a decimal number, so the check has to keep out NaN and infinity
        // as well as dates out of range.
        command->add_option("--clock", sim.session.clockUnix, "Wall clock at start, Unix seconds")
            ->check(FiniteIn(0, kMaxUnix));
        // Checks the text before CLI11 converts it. For an unsigned type from_chars doesn't accept
        // a minus sign, so "-1" is refused instead of wrapping round to a huge seed. "0x10" fails
        // because reading stops at the x, and 18446744073709551616 fails as one more than the
        // largest value.
        command->add_option("--seed", sim.session.seed, "Seed of every random choice")
            ->check(CLI::Validator(
                [](std::string& text) -> std::string {
                    std::uint64_t seed = 0;
                    const auto [end, error] =
                        std::from_chars(text.data(), text.data() + text.size(), seed);
                    if (error == std::errc{} && end == text.data() + text.size()) return {};
                    return "wants a whole number from 0 to " +
                           std::to_string(std::numeric_limits<std::uint64_t>::max()) + ", got " +
                           text;
                },
                "N"));
        command->add_option("--screen", screen, "Screen size in pixels, WxH");
        command->add_flag("--offline", sim.session.offline, "The device reports no network");
        command->add_option(
            "--remote-config", sim.session.remoteConfigUrl,
            "Where remote configuration is fetched from (a file, file:// or http://)");
        command->add_flag("--analytics-unavailable", sim.session.analyticsUnavailable,
                          "The analytics SDK's dependency check fails");
        command->add_flag("--trace", sim.trace, "Print every event as a JSON line");
        command->add_flag("--quiet", sim.quiet, "Print nothing but errors");
        command->add_flag("--dev", sim.session.dev, "Developer shortcuts (the space key)");
        // Only these three names get past the parser, so the code that maps them later can treat
        // whatever is neither android nor ios as desktop.
        command->add_option("--platform", platform, "The platform the game reports")
            ->check(CLI::IsMember({"desktop", "android", "ios"}));
        command
            ->add_option("--ads", sim.session.adNetworkProfile,
                         "The simulated ad network's profile (default: nothing fills)")
            ->check(CLI::ExistingFile);
        command->add_flag("--cheat-ads", sim.session.cheatAds,
                          "The ads manager's test mode: adverts count as watched");
        command->add_flag("--verbose", verbose,
                          "Print the whole log, not only warnings and errors");
        command->add_option("--scene", sim.session.scene,
                            "Boot this scene instead of the start scene (AdsTest: the ad test)");
    };
    CLI::App* simCommand =
        app.add_subcommand("sim", "Run the game headless on a virtual clock, driven by a script");
    addSimFlags(simCommand);
    // How `play --script` runs its script: as `sim`, shown in the window.
    bool inWindow = false;
    // Both options are added to sim alone, after the shared flags, so shot refuses them. The empty
    // group name keeps them out of the help text.
    int holdFrames = 0;
    simCommand->add_flag("--in-window", inWindow)->group("");
    simCommand->add_option("--hold-frames", holdFrames)->group("");

    ShotOptions shot;
    // Stays empty without --size, and the width and height in the shot options are then left at
    // their defaults.
    std::string shotSize;
    CLI::App* shotCommand = app.add_subcommand(
        "shot",
        "Run like sim (with no script: until the level settles), then write the last frame as a "
        "PNG picture (no display needed)");
    addSimFlags(shotCommand);
    shotCommand->add_option("--out", shot.out, "The PNG file to write")->required();
    shotCommand->add_option("--size", shotSize, "Picture size in pixels, WxH (default: --screen)");

    SolveRequest solve;
    CLI::App* solveCommand =
        app.add_subcommand("solve", "Find the fewest swipes that win a level file");
    solveCommand->add_option("FILE", solve.file, "Level file")->required();
    solveCommand->add_flag("--json", solve.json, "Print one JSON object");
    solveCommand->add_flag("--write-par", solve.writePar,
                           "Write the fewest swipes into the file's \"par\"");
    std::string levelsDir;
    CheckLevelsRequest checkLevelsRequest;
    CLI::App* checkLevels = app.add_subcommand(
        "check-levels", "Check every level file of a folder: structure, par, replay in the game");
    checkLevels->add_option("DIR", levelsDir,
                            "Folder of level files (default: the assets' Levels)");
    checkLevels->add_option("--report", checkLevelsRequest.report,
                            "Write one CSV row per level with its difficulty");
    checkLevels->add_option("--plot", checkLevelsRequest.plot,
                            "Draw the difficulty curve into a PNG (or .svg) file");
    checkLevels->add_flag("--difficulty", checkLevelsRequest.difficulty,
                          "Measure each level's difficulty into the table (slower)");

    PlaytestRequest playtest;
    std::string playtestLevels;
    CLI::App* playtestCommand = app.add_subcommand(
        "playtest",
        "Simulated players (random and greedy, in turn) play the campaign headless, each "
        "writing its analytics log into a folder of its own");
    playtestCommand->add_option("--players", playtest.players, "How many players (default 20)")
        ->check(CLI::Range(1, 1000));
    playtestCommand->add_option("--seed", playtest.seed, "Seed of every choice (default 1)");
    playtestCommand->add_option("--out", playtest.out,
                                "Folder of the players' data folders (default ./playtest)");
    // Kept as text here and turned into two numbers after the parse, where a bad range gets its
    // own message and exit status 2.
    playtestCommand->add_option("--levels", playtestLevels,
                                "Levels A-B to play (default 1-120): start at A, stop after B");
    playtestCommand
        ->add_option("--attempts", playtest.attempts,
                     "Starts of one level before a player gives the game up (default 10)")
        ->check(CLI::Range(1, 100));
    playtestCommand->add_option("--assets", playtest.assets, "Assets folder")
        ->check(CLI::ExistingDirectory);
    playtestCommand->add_flag("--quiet", playtest.quiet, "No progress lines");

    ReportRequest report;
    CLI::App* reportCommand = app.add_subcommand(
        "report",
        "Read analytics.jsonl files (real runs or playtests) and write a per-level funnel: "
        "CSV, charts and an HTML page");
    // Takes any number of paths. The folder from --data-dir counts only when this list is empty.
    reportCommand->add_option("DATA_DIR", report.inputs,
                              "Data folders (or analytics.jsonl files); a folder without one is "
                              "searched one level down (default: the data folder)");
    addDataDir(reportCommand);
    reportCommand->add_option("--out", report.out, "Folder to write the report into")->required();

    CLI::App* record = app.add_subcommand("record", "Print the saved progress record on one line");
    addDataDir(record);

    CLI::App* prefs = app.add_subcommand("prefs", "Read and write the key-value store by hand");
    // Exactly one nested command must follow, so a bare "slidegate prefs" is a usage error and
    // doesn't fall through to the game.
    prefs->require_subcommand(1);
    addDataDir(prefs);
    // Shared by get, set and delete, of which only one can be chosen in a call.
    std::string key, value;
    CLI::App* list = prefs->add_subcommand("list", "List every key with its type and value");
    CLI::App* get = prefs->add_subcommand("get", "Print the value stored under KEY");
    get->add_option("KEY", key, "Key")->required();
    CLI::App* set =
        prefs->add_subcommand("set", "Store VALUE under KEY (text unless --int or --float)");
    set->add_option("KEY", key, "Key")->required();
    set->add_option("VALUE", value, "Value")->required();
    bool asInt = false, asFloat = false;
    auto* intFlag = set->add_flag("--int", asInt, "Store a 32-bit integer");
    // Giving both type flags is a usage error, so at most one of asInt and asFloat is true when
    // the type is picked below.
    set->add_flag("--float", asFloat, "Store a decimal number")->excludes(intFlag);
    CLI::App* del = prefs->add_subcommand("delete", "Remove KEY from the store");
    del->add_option("KEY", key, "Key")->required();
    // The prefs command has the flag as well, so it can stand before or after the nested command:
    // "prefs --data-dir D list" and "prefs list --data-dir D" set the same variable.
    for (CLI::App* command : {list, get, set, del})
        addDataDir(command);

    try {
        // Fills the bound variables and throws on any usage error, but also for --help and
        // --version. Nothing has been run or written by then.
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help and --version end well; every other usage error exits 2.
        return app.exit(e) == 0 ? 0 : 2;
    }

    // The whole log goes to the data folder's log file; the terminal shows what needs a look.
    sg::Log::SetConsoleLevel(verbose ? sg::LogLevel::Info : sg::LogLevel::Warning);

    try {
        // A subcommand converts to true when it was found on the command line. Both commands share
        // the sim options, so everything up to the inner try serves them alike.
        if (*simCommand || *shotCommand) {
            const char* name = *shotCommand ? "slidegate shot" : "slidegate sim";
            // Writes straight into the session options, so it has to come before the run and
            // before the copy made for shot.
            if (!ParseScreen(screen, sim.session.screenWidth, sim.session.screenHeight)) {
                std::cerr << name << ": --screen wants WxH, each from 1 to " << kMaxScreenSide
                          << ", e.g. 1080x1920\n";
                return 2;
            }
            if (!shotSize.empty() && !ParseScreen(shotSize, shot.width, shot.height)) {
                std::cerr << name << ": --size wants WxH, each from 1 to " << kMaxScreenSide
                          << ", e.g. 540x960\n";
                return 2;
            }
            for (const auto& assignment : sets) {
                // Splits at the first equals sign only, so the JSON may contain more of them:
                // a=b=c gives the field a and the value b=c. A missing sign or an empty field name
                // is refused, while the JSON itself isn't looked at here.
                const auto eq = assignment.find('=');
                if (eq == std::string::npos || eq == 0) {
                    std::cerr << "slidegate sim: --set wants FIELD=JSON, got \"" << assignment
                              << "\"\n";
                    return 2;
                }
                sim.session.recordFields.emplace_back(assignment.substr(0, eq),
                                                      assignment.substr(eq + 1));
            }
            sim.session.platform = platform == "android" ? sg::RuntimePlatform::Android
                                   : platform == "ios"   ? sg::RuntimePlatform::IPhonePlayer
                                                         : sg::RuntimePlatform::Desktop;
            // A plain path names a local server file.
            if (!sim.session.remoteConfigUrl.empty() &&
                sim.session.remoteConfigUrl.find("://") == std::string::npos)
                sim.session.remoteConfigUrl =
                    sdk::FileUrl(std::filesystem::absolute(sim.session.remoteConfigUrl).string());
            // With --fresh the folder from --data-dir is ignored. In this and the next two lines
            // an empty string leaves the session's default in place.
            if (!dataDir.empty() && !fresh) sim.session.dataDir = dataDir;
            if (!assetsDir.empty()) sim.session.assets = assetsDir;
            if (!levelFile.empty()) sim.session.levelFile = levelFile;
            // Has its own handler because RunSim returns 1 for a failed expectation. An exception
            // must end with 2 to stay distinct from that, while the outer handler would return 1.
            try {
                if (*shotCommand) {
                    // Copied only now, when the screen, fields, platform and paths are all set; an
                    // earlier copy would miss them.
                    shot.sim = sim;
                    return LoadFrontEnd().shot(shot);
                }
                // The front end is loaded only for a picture or a window. A plain sim goes to
                // RunSim without it.
                if (inWindow) return LoadFrontEnd().scriptInWindow(sim, holdFrames);
                return RunSim(sim);
            } catch (const std::exception& e) {
                std::cerr << name << ": " << e.what() << "\n";
                return 2;
            }
        }
        if (!playScript.empty()) return PlayScript(playScript, playOptions.frames, verbose);
        if (*solveCommand) return RunSolve(solve);
        if (*playtestCommand) {
            if (!playtestLevels.empty()) {
                const auto range = ParseLevelRange(playtestLevels);
                if (!range) {
                    std::cerr << "slidegate playtest: --levels wants A-B, 1 <= A <= B, got \""
                              << playtestLevels << "\"\n";
                    return 2;
                }
                // Assigns both ends of the range at once: "5-12" makes 5 the first level and 12
                // the last. Without --levels the defaults of the request stay.
                std::tie(playtest.firstLevel, playtest.lastLevel) = *range;
            }
            return RunPlaytest(playtest);
        }
        if (*reportCommand) {
            if (report.inputs.empty()) report.inputs.push_back(ResolveDataDir(dataDir));
            return RunReport(report);
        }
        if (*checkLevels) {
            checkLevelsRequest.dir = levelsDir.empty() ? DefaultAssetsDir() / "Levels"
                                                       : std::filesystem::path(levelsDir);
            return RunCheckLevels(checkLevelsRequest);
        }
        // The commands left from here on, including the game itself, all work on one data folder,
        // so it is resolved once for them.
        const auto dir = ResolveDataDir(dataDir);
        if (*record) return PrintRecord(dir);
        if (*list) return PrefsList(dir);
        if (*get) return PrefsGet(dir, key);
        if (*set)
            return PrefsSet(dir, key, value,
                            asInt     ? PrefsType::Int
                            : asFloat ? PrefsType::Float
                                      : PrefsType::Text);
        if (*del) return PrefsDelete(dir, key);
        // Reached by play and by a call without any subcommand; in the second case the play
        // options still hold their defaults.
        playOptions.dataDir = dir;
        playOptions.started = started;
        if (!playLevel.empty()) playOptions.levelFile = playLevel;
        if (!playAssets.empty()) playOptions.assets = playAssets;
        return LoadFrontEnd().play(playOptions);
    } catch (const std::exception& e) {
        std::cerr << "slidegate: " << e.what() << "\n";
        return 1;
    }
}

}  // namespace slidegate
