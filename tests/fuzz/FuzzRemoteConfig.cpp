// FuzzRemoteConfig.cpp: libFuzzer target: any text as the remote server's answer, fetched,
// activated and read back by a second run from the kept file.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <unordered_set>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Reachability.h"
#include "game/services/Keys.h"
#include "sdk/LocalRemoteConfig.h"

namespace {

/// 2026-01-01 12:00:00 UTC, the headless runner's default clock.
constexpr double kStartUnix = 1767268800;
const char* const kServerUrl = "https://config.example/answer.json";

/// The data folder of the kept copy: in memory where the machine has /dev/shm, so that an
/// input costs no disk writes. Removed when the fuzzer exits.
struct KeptFolder {
    std::filesystem::path path;
    KeptFolder() {
        std::error_code error;
        const std::filesystem::path shm = "/dev/shm";
        const std::filesystem::path base = std::filesystem::is_directory(shm, error)
                                               ? shm
                                               : std::filesystem::temp_directory_path();
        std::string pattern = (base / "fuzz-remote-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) __builtin_trap();
        path = pattern;
    }
    ~KeptFolder() {
        std::error_code error;
        std::filesystem::remove_all(path, error);
    }
};

const std::filesystem::path& Folder() {
    static const KeptFolder folder;
    return folder.path;
}

/// The one engine the services run in: its frames hand the background fetch back to the
/// main thread. Built once; each input sets its clock back to the start.
sg::Engine& TheEngine() {
    static sg::Engine engine(sg::WallClock::Virtual(kStartUnix));
    return engine;
}

/// The game's defaults, made once: the service registers a copy for each run.
const sg::Json& Defaults() {
    static const sg::Json defaults = slidegate::Keys::RemoteDefaults();
    return defaults;
}

void Frame() {
    TheEngine().Frame(1.0 / 60);
}

/// A service whose fetch is answered with `answer` from memory, on the background thread
/// as a URL read would be, with the same limit on its length.
std::shared_ptr<sdk::LocalRemoteConfig> Service(std::string_view answer) {
    sdk::LocalRemoteConfig::Options options{Folder(), kServerUrl};
    options.read = [answer = std::string(answer)](const std::string&, std::chrono::milliseconds,
                                                  std::size_t maxBytes) {
        sdk::UrlReadResult result;
        if (answer.size() > maxBytes) {
            result.error = "the answer is longer than " + std::to_string(maxBytes) + " bytes";
        } else {
            result.ok = true;
            result.body = answer;
        }
        return result;
    };
    auto service = std::make_shared<sdk::LocalRemoteConfig>(std::move(options));
    service->SetDefaultsAsync(Defaults(), [] {});
    Frame();
    return service;
}

/// Reads every key as the game applies it; an accepted value always has its default's kind.
std::string ReadEveryKey(const sdk::RemoteConfig& service) {
    std::string read;
    for (auto& [key, value] : Defaults().items()) {
        const sdk::ConfigValue config = service.GetValue(key);
        if (value.is_boolean() != config.json().is_boolean()) __builtin_trap();
        if (value.is_number() != config.json().is_number()) __builtin_trap();
        read += key + "=" + (config.BooleanValue() ? "true " : "false ") +
                std::to_string(config.DoubleValue()) + " " + config.StringValue() + "\n";
    }
    return read;
}

struct Fetched {
    std::string values;   // every key as read after the activation
    std::string kept;     // the kept file's text
    std::string outcome;  // the fetch's status and the log's every line
};

/// One run: the service fetches `answer` and activates it.
Fetched FetchAndActivate(std::string_view answer) {
    TheEngine().clock() = sg::WallClock::Virtual(kStartUnix);
    std::filesystem::remove(Folder() / "remote-config.json");
    sg::LogCapture log;
    Fetched fetched;
    {
        auto service = Service(answer);
        std::optional<sdk::TaskStatus> status;
        service->FetchAsync(0, [&](sdk::TaskStatus s) { status = s; });
        // On a virtual clock the frame waits for the fetch, so it lands in the first one.
        Frame();
        if (!status) __builtin_trap();
        std::optional<bool> changed;
        service->ActivateAsync([&](bool c) { changed = c; });
        Frame();
        if (!changed) __builtin_trap();
        fetched.outcome =
            std::string(sdk::TaskStatusName(*status)) + (*changed ? " changed\n" : "\n");
        fetched.values = ReadEveryKey(*service);
    }
    std::ifstream in(Folder() / "remote-config.json");
    std::stringstream text;
    text << in.rdbuf();
    fetched.kept = text.str();
    for (const sg::LogEntry& entry : log.Entries())
        fetched.outcome += std::string(sg::LogLevelName(entry.level)) + ": " + entry.text + "\n";
    return fetched;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    sg::Log::SetConsoleEnabled(false);
    sg::Reachability::SetOverride(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view answer(reinterpret_cast<const char*>(data), size);
    const Fetched first = FetchAndActivate(answer);
    // The next run reads what this one kept and gets the same values. That depends on the
    // kept text alone, and most inputs keep one seen before: each text is read back once.
    static std::unordered_set<std::size_t> readBack;
    if (readBack.size() > 1'000'000) readBack.clear();  // bounds the fuzzer's memory
    if (readBack.insert(std::hash<std::string>{}(first.kept)).second &&
        ReadEveryKey(*Service(answer)) != first.values)
        __builtin_trap();
    // Nothing of one run is left for the next: one input in 16, chosen by its bytes, runs
    // twice and must give the same result both times.
    if (std::hash<std::string_view>{}(answer) % 16 == 0) {
        const Fetched again = FetchAndActivate(answer);
        if (again.values != first.values || again.kept != first.kept ||
            again.outcome != first.outcome)
            __builtin_trap();
    }
    return 0;
}
