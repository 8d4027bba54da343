// FirebaseRemoteConfigManager.h: registers the remote defaults, fetches and activates the values.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "sdk/ConfigValue.h"

namespace slidegate {

/// Owned by QunFirebaseManager (as a shared object, so a completion arriving after its owner
/// is gone finds nothing and does nothing).
class FirebaseRemoteConfigManager
    : public std::enable_shared_from_this<FirebaseRemoteConfigManager> {
  public:
    /// Registers the defaults of Keys, then fetches whatever the registration's outcome.
    void InitRemoteConfig(std::function<void()> onFetchAndActivateSuccessful);
    /// Fetches (never from a cache), then activates a successful fetch and runs the action.
    /// Does nothing while the analytics service has no application handle.
    void FetchRemoteConfig(std::function<void()> onFetchAndActivateSuccessful);
    /// The activated value of `key`, else its registered default.
    sdk::ConfigValue GetValues(std::string_view key) const;

  private:
    void ActivateRetrievedRemoteConfigValues(std::function<void()> onFetchAndActivateSuccessful);
};

}  // namespace slidegate
