// FuzzRemoteConfig.cpp: libFuzzer target: any text as the remote server's answer, fetched,
// activated and read back by a second run from the kept file.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Reachability.h"
#include "game/services/Keys.h"
#include "sdk/LocalRemoteConfig.h"
#include "sdk/Setup.h"

namespace {

std::filesystem::path Folder() {
    static const std::filesystem::path folder = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "fuzz-remote-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) __builtin_trap();
        return std::filesystem::path(pattern);
    }();
    return folder;
}

void ReadEveryKey(const sdk::RemoteConfig& service, const sg::Json& defaults) {
    for (auto& [key, value] : defaults.items()) {
        const sdk::ConfigValue read = service.GetValue(key);
        // An accepted value always has its default's kind.
        if (value.is_boolean() != read.json().is_boolean()) __builtin_trap();
        if (value.is_number() != read.json().is_number()) __builtin_trap();
        (void)read.DoubleValue();
        (void)read.StringValue();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    sg::Log::SetConsoleEnabled(false);
    sg::Reachability::SetOverride(true);
    const std::filesystem::path dir = Folder();
    std::filesystem::remove(dir / "remote-config.json");
    const std::filesystem::path server = dir / "server.json";
    std::ofstream(server, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    const sg::Json defaults = slidegate::Keys::RemoteDefaults();
    {
        sg::Engine engine(sg::WallClock::Virtual(1767268800));
        auto service = std::make_shared<sdk::LocalRemoteConfig>(
            sdk::LocalRemoteConfig::Options{dir, sdk::FileUrl(server.string())});
        service->SetDefaultsAsync(defaults, [] {});
        std::optional<sdk::TaskStatus> status;
        service->FetchAsync(0, [&](sdk::TaskStatus s) { status = s; });
        for (int i = 0; i < 1000 && !status; ++i) {
            engine.Frame(1.0 / 60);
            if (!status) usleep(100);
        }
        if (!status) __builtin_trap();
        bool activated = false;
        service->ActivateAsync([&](bool) { activated = true; });
        engine.Frame(1.0 / 60);
        if (!activated) __builtin_trap();
        ReadEveryKey(*service, defaults);
        // The next run reads what this one kept.
        auto next = std::make_shared<sdk::LocalRemoteConfig>(
            sdk::LocalRemoteConfig::Options{dir, sdk::FileUrl(server.string())});
        next->SetDefaultsAsync(defaults, [] {});
        engine.Frame(1.0 / 60);
        ReadEveryKey(*next, defaults);
    }
    sdk::Shutdown();
    return 0;
}
