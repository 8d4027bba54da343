// LocalRemoteConfig.h: the remote-config stand-in: values read from a URL, kept between runs.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "sdk/RemoteConfig.h"
#include "sdk/UrlReader.h"

namespace sdk {

/// The server is a URL (file:// or http://) whose answer is a JSON object of values. A fetch
/// fails when the device reports no network, on a transport or HTTP error, past the timeout,
/// or when the answer is not a JSON object. A value whose type differs from its key's default
/// is ignored with a warning (the key keeps its default), as is any object, list or null.
/// Activated values and the fetch information are kept in `remote-config.json` in the data
/// folder and read back by the next run's service.
class LocalRemoteConfig final : public RemoteConfig,
                                public std::enable_shared_from_this<LocalRemoteConfig> {
  public:
    struct Options {
        std::filesystem::path dataDir;  // empty: nothing is kept between runs
        std::string serverUrl;
        std::chrono::milliseconds timeout{5000};
        /// Reads the server's answer on the background thread; a test may answer from memory.
        std::function<UrlReadResult(const std::string& url, std::chrono::milliseconds timeout,
                                    std::size_t maxBytes)>
            read = ReadUrl;
    };
    explicit LocalRemoteConfig(Options options);

    void SetDefaultsAsync(sg::Json defaults, std::function<void()> done) override;
    void FetchAsync(double cacheExpirationSeconds, std::function<void(TaskStatus)> done) override;
    FetchInfo Info() const override { return info_; }
    void ActivateAsync(std::function<void(bool changed)> done) override;
    ConfigValue GetValue(std::string_view key) const override;

  private:
    void Receive(const UrlReadResult& answer, const std::function<void(TaskStatus)>& done);
    void Fail(const std::string& why);
    sg::Json Accept(const nlohmann::json& values) const;
    void Load();
    void Keep() const;

    Options options_;
    std::filesystem::path file_;
    sg::Json defaults_ = sg::Json::object();
    std::optional<sg::Json> fetched_;  // fetched and not yet activated
    sg::Json activated_ = sg::Json::object();
    FetchInfo info_;
};

}  // namespace sdk
