// SimRunner.cpp: `slidegate sim`: boots the game, runs the script's commands frame by frame.
#include "app/headless/SimRunner.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

#include "app/headless/HeadlessDriver.h"
#include "app/headless/SimAds.h"
#include "app/headless/SimScript.h"
#include "app/headless/Snapshot.h"
#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Reachability.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "game/board/Direction.h"
#include "game/board/LevelAsset.h"
#include "game/board/LevelMananger.h"

namespace slidegate {
namespace {

// Plays a parsed script against one game session and turns the outcome into an exit status. RunSim
// reads and parses the script before the session exists, then builds a Runner, attaches its sinks,
// boots, runs the commands and reports the final snapshot. Commands reach the game through the
// HeadlessDriver or straight through the session's engine, while expectations read either a fresh
// snapshot or the events gathered in events_. Listen has to come before Boot, or events sent while
// booting are missed. The Runner keeps references to the options and the session, so both must
// outlive it.
class Runner {
  public:
    Runner(const SimOptions& options, GameSession& session)
        : options_(options), session_(session), driver_(session) {
        if (options.afterFrame) driver_.SetAfterFrame(options.afterFrame);
    }

    HeadlessDriver& driver() { return driver_; }

    /// Installs the trace and log sinks; events are printed with --trace, one flushed line
    /// each so a killed run loses none, and kept only when the script counts them
    /// (`keepEvents`), so a long run's memory stays flat. With neither, nothing listens and
    /// the game builds no events at all.
    void Listen(bool keepEvents) {
        if (!options_.trace && !keepEvents) return;
        sg::Trace::SetSink([this, keepEvents](std::string_view ev, const sg::Json& fields) {
            // Frame and time are read only while an engine is current; an event sent outside that
            // span is stamped with zeros.
            sg::Json event = {{"f", sg::Engine::HasCurrent() ? sg::Time::frameCount() : 0},
                              {"t", sg::Engine::HasCurrent() ? sg::Time::unscaledTime() : 0.0},
                              {"ev", ev}};
            // The payload is merged flat beside the stamps, so a field named f, t or ev would
            // replace the stamp of that name.
            for (auto& [key, value] : fields.items())
                event[key] = value;
            if (options_.trace) std::cout << event.dump() << std::endl;
            // The event is moved away here, so printing has to come first.
            if (keepEvents) events_.push_back(std::move(event));
        });
        // Log entries are sent on as "log" trace events, so they pass through the sink above in
        // order with the rest and a script can count them with expect-events.
        logSink_ = sg::Log::AddSink([](const sg::LogEntry& entry) {
            sg::Trace::Emit("log",
                            {{"level", sg::LogLevelName(entry.level)}, {"text", entry.text}});
        });
    }

    // The trace sink captures this and writes to events_, so it is detached here, before the
    // members are destroyed.
    ~Runner() {
        sg::Trace::ClearSink();
        sg::Log::RemoveSink(logSink_);
    }

    /// Runs the script; returns the exit status. A broken board invariant fails the run.
    int Run(const SimScript& script) {
        for (const SimCommand& c : script.commands) {
            // Execute gives -1 to go on; 0 or more ends the run at once and the remaining commands
            // are skipped.
            const int status = Execute(script, c);
            if (status >= 0) return status;
            // Checked after each command rather than each frame, so the line named is that of the
            // command during which the break was counted. It comes before the quit test, so a
            // break noticed on quit still fails the run.
            if (driver_.invariantBreaks() > 0) {
                std::cerr << script.source << ":" << c.line << ": the board's invariant broke\n";
                return 1;
            }
            if (quit_) break;
        }
        return 0;
    }

    // With tracing on, the snapshot leaves as the last "end" event, even when quiet is set;
    // otherwise it is a single line on standard output, which quiet suppresses.
    void Finish() {
        sg::Json snapshot = TakeSnapshot();
        if (options_.trace) {
            sg::Trace::Emit("end", {{"snapshot", snapshot}});
        } else if (!options_.quiet) {
            std::cout << snapshot.dump() << "\n";
        }
    }

  private:
    // Settle ----------------------------------------------------------------------------
    void Settle(double maxSeconds, const SimScript& script, const SimCommand& c) {
        // Running out of time only logs a warning: the script goes on, and a later expect has to
        // catch a board that is still moving.
        if (driver_.Settle(maxSeconds, kScriptRest)) return;
        sg::Log::Warning(script.source + ":" + std::to_string(c.line) +
                         ": settle: the board did not come to rest within " +
                         std::to_string(maxSeconds) + " s");
    }

    // Expectations ----------------------------------------------------------------------
    static bool Compare(const sg::Json& found, const std::string& op, const sg::Json& expected,
                        bool& typeError) {
        // Equality works on any JSON type, but ordering needs two numbers. Comparing a found "Run"
        // with < 3 sets typeError and returns false, which lets the caller word its message
        // accordingly.
        if (op == "==") return found == expected;
        if (op == "!=") return found != expected;
        if (!found.is_number() || !expected.is_number()) {
            typeError = true;
            return false;
        }
        const double a = found.get<double>(), b = expected.get<double>();
        if (op == "<") return a < b;
        if (op == "<=") return a <= b;
        if (op == ">") return a > b;
        // The parser admits six operators and five are handled above, so what is left is >=.
        return a >= b;
    }
    // Returns 1, the status of a failed expectation, so callers can report and leave in one
    // statement.
    int Failed(const SimScript& script, const SimCommand& c, const std::string& message) {
        std::cerr << script.source << ":" << c.line << ": " << c.text << "\n  " << message << "\n";
        return 1;
    }
    int Expect(const SimScript& script, const SimCommand& c) {
        const sg::Json snapshot = TakeSnapshot();
        sg::Json found;
        try {
            // Both a malformed pointer and a missing member throw, and both become a failed
            // expectation. A section that is absent from the snapshot therefore fails even under
            // !=.
            found = snapshot.at(sg::Json::json_pointer(c.pointer));
        } catch (const std::exception&) {
            return Failed(script, c,
                          "nothing at " + c.pointer + " (expected " + c.value.dump() + ")");
        }
        bool typeError = false;
        if (Compare(found, c.op, c.value, typeError)) return -1;
        return Failed(script, c,
                      (typeError ? "cannot order non-numbers: found " : "found ") + found.dump() +
                          ", expected " + c.op + " " + c.value.dump() + " at " + c.pointer);
    }
    // Counts over all events since Listen, not since the previous expect-events: two matches
    // before one check and one more after it make 3 at the next.
    int ExpectEvents(const SimScript& script, const SimCommand& c) {
        int count = 0;
        for (const auto& event : events_) {
            if (event.value("ev", "") != c.kind) continue;
            bool match = true;
            // Each key of the subset must be present with an equal value, and other fields of the
            // event are ignored, so {} matches every event of the kind. The contains test must
            // come first because the event is const and indexing cannot add a missing key.
            for (auto& [key, value] : c.subset.items())
                if (!event.contains(key) || event[key] != value) match = false;
            count += match;
        }
        bool typeError = false;
        if (Compare(count, c.op, c.value, typeError)) return -1;
        return Failed(script, c,
                      "found " + std::to_string(count) + " " + c.kind + " events matching " +
                          c.subset.dump() + ", expected " + c.op + " " + c.value.dump());
    }

    // Commands --------------------------------------------------------------------------
    /// -1 to go on; otherwise the exit status.
    int Execute(const SimScript& script, const SimCommand& c) {
        const auto& a = c.args;
        // The fallback covers arguments left out; those present were checked as numbers by the
        // parser.
        const auto number = [&](size_t i, double fallback) {
            return i < a.size() ? std::stod(a[i]) : fallback;
        };
        if (c.name == "wait") {
            // Seconds become frames at 60 a second, rounded to the nearest: 0.02 gives 1.2 + 0.5,
            // cut to 1 frame, and 0.005 gives 0.8, cut to none.
            const int frames = static_cast<int>(number(0, 0) * 60 + 0.5);
            for (int i = 0; i < frames; ++i)
                driver_.RunFrame();
        } else if (c.name == "frames") {
            for (int i = 0, n = static_cast<int>(number(0, 0)); i < n; ++i)
                driver_.RunFrame();
        } else if (c.name == "settle") {
            Settle(number(0, 30), script, c);
        } else if (c.name == "swipe") {
            // The script reader has checked the word.
            driver_.Swipe(DirectionVector(ParseDirection(a[0]).value_or(Direction::Down)),
                          static_cast<float>(number(1, kSwipePixels)),
                          static_cast<int>(number(2, kSwipeMoves)));
        } else if (c.name == "touch") {
            const std::string& phase = a[0];
            if (phase == "began")
                driver_.QueueTouch(sg::TouchPhase::Began,
                                   {float(number(1, 0)), float(number(2, 0))});
            if (phase == "moved")
                driver_.QueueTouch(sg::TouchPhase::Moved,
                                   {float(number(1, 0)), float(number(2, 0))});
            // These two phases carry no position in the script and reuse the driver's current
            // touch point.
            if (phase == "stationary")
                driver_.QueueTouch(sg::TouchPhase::Stationary, driver_.touchAt());
            if (phase == "ended") driver_.QueueTouch(sg::TouchPhase::Ended, driver_.touchAt());
            driver_.Drain();
        } else if (c.name == "tap" || c.name == "tap-cell") {
            // Holds pixels for tap, but column and row for tap-cell until the camera conversion
            // below replaces them. The parser insists on whole cells, so the casts to int lose
            // nothing.
            sg::Vec2 at{float(number(0, 0)), float(number(1, 0))};
            if (c.name == "tap-cell") {
                auto* manager = session_.engine().FindObjectOfType<LevelMananger>();
                auto* camera = sg::Camera::main();
                if (!manager || !manager->level || !camera)
                    return Failed(script, c, "no board or camera to tap on");
                at = camera->WorldToScreenPoint(
                    manager->level->CellCenter(static_cast<int>(at.x), static_cast<int>(at.y))
                        .xy());
            }
            driver_.QueueTouch(sg::TouchPhase::Began, at, true);
            driver_.QueueTouch(sg::TouchPhase::Ended, at, true);
            driver_.Drain();
        } else if (c.name == "press") {
            // Splits at the first dot only: "A.b.c" gives panel "A" and field "b.c".
            const auto dot = a[0].find('.');
            const std::string panel = a[0].substr(0, dot);
            const std::string field = dot == std::string::npos ? "" : a[0].substr(dot + 1);
            switch (driver_.Press(panel, field)) {
                case PressResult::PanelNotShown:
                    return Failed(script, c, "panel " + panel + " is not shown");
                case PressResult::NoSuchButton:
                    return Failed(script, c, "panel " + panel + " has no button " + field);
                case PressResult::NotPressable:
                    return Failed(script, c, "button " + a[0] + " cannot be pressed");
                case PressResult::Pressed:
                    break;
            }
            driver_.Drain();
        } else if (c.name == "key") {
            // The parser accepts only names SimKeyNamed knows, so the optional holds a key here. A
            // name added to the parser alone would break this.
            driver_.QueueKey(*SimKeyNamed(a[1]));
            driver_.Drain();
        } else if (c.name == "pause") {
            session_.engine().SendApplicationPause(true);
        } else if (c.name == "resume") {
            session_.engine().SendApplicationPause(false);
        } else if (c.name == "quit") {
            session_.engine().Quit();
            // Run stops after this command with status 0, so an expect written after quit is never
            // evaluated.
            quit_ = true;
        } else if (c.name == "clock") {
            session_.engine().clock().Jump(std::stod(a[0]));
        } else if (c.name == "net") {
            sg::Reachability::SetOverride(a[0] == "online");
        } else if (c.name == "ads") {
            RunAdsCommand(a);
        } else if (c.name == "expect") {
            return Expect(script, c);
        } else if (c.name == "expect-events") {
            return ExpectEvents(script, c);
        }
        return -1;
    }

    const SimOptions& options_;
    GameSession& session_;
    HeadlessDriver driver_;
    // Filled only when Listen was told to keep events; it is never cleared during the run.
    std::vector<sg::Json> events_;
    bool quit_ = false;
    int logSink_ = 0;
};

// Returns false when the source cannot be read. The regular-file test matters because opening a
// directory can succeed on some platforms and would then pass for an empty script; it also refuses
// named pipes.
bool ReadScript(const std::string& source, std::string& text) {
    if (source == "-") {
        std::stringstream in;
        in << std::cin.rdbuf();
        text = in.str();
        return true;
    }
    std::error_code ec;
    if (!std::filesystem::is_regular_file(source, ec)) return false;
    std::ifstream file(source);
    if (!file) return false;
    std::stringstream in;
    in << file.rdbuf();
    text = in.str();
    return true;
}

}  // namespace

int RunSim(const SimOptions& options) {
    SimScript script;
    // A named script wins over scriptWhenNone. With neither, the command list stays empty and the
    // game still boots and reports its snapshot.
    if (!options.script.empty()) {
        std::string text, error;
        if (!ReadScript(options.script, text)) {
            std::cerr << "slidegate sim: cannot read the script " << options.script
                      << " (it must be a readable file, or - for standard input)\n";
            return 2;
        }
        if (!ParseSimScript(text, options.script, script, error)) {
            std::cerr << error << "\n";
            return 2;
        }
    } else if (!options.scriptWhenNone.empty()) {
        std::string error;
        if (!ParseSimScript(options.scriptWhenNone, "(no script)", script, error)) {
            std::cerr << error << "\n";
            return 2;
        }
    }
    // Tracing without quiet turns the console log off, as entries already go out as "log" events.
    // Quiet keeps it on, but the next line limits it to errors.
    if (options.trace || options.quiet) sg::Log::SetConsoleEnabled(options.quiet);
    if (options.quiet) sg::Log::SetConsoleLevel(sg::LogLevel::Error);

    GameSession session(options.session);
    Runner runner(options, session);
    // The whole script is searched before booting, since events from the boot count too.
    runner.Listen(std::any_of(script.commands.begin(), script.commands.end(),
                              [](const SimCommand& c) { return c.name == "expect-events"; }));
    if (!runner.driver().Boot()) {
        for (const auto& error : LevelAsset::LastErrors())
            if (options.trace && !options.quiet) std::cerr << error << "\n";
        std::cerr << "slidegate sim: the level could not be started\n";
        return 2;
    }
    int status = runner.Run(script);
    runner.Finish();
    // Runs even after a failed script, but cannot hide the failure: a script status of 1 stays 1
    // whatever it returns, while 0 gives way to its result.
    if (options.afterRun) {
        const int after = options.afterRun(session);
        if (status == 0) status = after;
    }
    return status;
}

}  // namespace slidegate
