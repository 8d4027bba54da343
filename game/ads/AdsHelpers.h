// AdsHelpers.h: what the advertising files share: values written into log lines as the logs
// show them, and one remote setting looked up by key.
#pragma once

#include <sstream>
#include <string>
#include <string_view>

#include "game/services/QunFirebaseManager.h"
#include "sdk/ConfigValue.h"

namespace slidegate::ads {

inline std::string Text(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

inline const char* Text(bool value) {
    return value ? "True" : "False";
}

/// The remote setting's value; a default value before the remote configuration is up.
inline sdk::ConfigValue Remote(std::string_view key) {
    QunFirebaseManager* firebase = QunFirebaseManager::Instance();
    return firebase ? firebase->GetConfigValue(key) : sdk::ConfigValue();
}

}  // namespace slidegate::ads
