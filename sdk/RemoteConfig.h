// RemoteConfig.h: what the game sees of the remote-config SDK.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "sdk/ConfigValue.h"
#include "sdk/Task.h"

namespace sdk {

enum class LastFetchStatus { Success, Failure, Pending };

struct FetchInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Failure;
    /// Unix seconds of the last successful fetch; 0 when there has been none.
    std::int64_t fetchTime = 0;
};

/// Defaults, fetch, activation and typed values by key; every completion is delivered on the
/// main thread.
class RemoteConfig {
  public:
    virtual ~RemoteConfig() = default;

    /// Registers the in-app defaults: a JSON object of bools, numbers and texts. `done` runs
    /// whatever the outcome.
    virtual void SetDefaultsAsync(sg::Json defaults, std::function<void()> done) = 0;
    /// Asks the server for the current values, unless the last successful fetch is younger
    /// than `cacheExpirationSeconds` (0: always ask). `done` gets the task's state; the
    /// outcome is in Info().
    virtual void FetchAsync(double cacheExpirationSeconds,
                            std::function<void(TaskStatus)> done) = 0;
    virtual FetchInfo Info() const = 0;
    /// Makes the fetched values the ones GetValue returns; `done` learns whether anything
    /// changed.
    virtual void ActivateAsync(std::function<void(bool changed)> done) = 0;
    /// The activated value of `key`, else its default, else an empty value.
    virtual ConfigValue GetValue(std::string_view key) const = 0;
};

}  // namespace sdk
