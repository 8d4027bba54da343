// FirebaseAnalyticsManager.cpp: the exception guards around the analytics SDK.
#include "game/services/FirebaseAnalyticsManager.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "sdk/App.h"

namespace slidegate {
namespace {

// Forwards events and user properties to the analytics SDK and keeps its exceptions away from the
// caller. Each public method wraps its SDK call in a lambda and hands it to Logged or Silent, and
// that choice decides whether a failure leaves a log line.
template <class Call>
void Logged(Call&& call) {
    try {
        // The default app is looked up inside the try, so a throw from the lookup is handled like
        // one from the call itself.
        call(sdk::App::DefaultInstance().analytics());
    } catch (const std::exception& e) {
        sg::Log::Info(std::string("EX ") + e.what());
    } catch (...) {
        sg::Log::Info("EX unknown exception");
    }
}

template <class Call>
void Silent(Call&& call) {
    try {
        call(sdk::App::DefaultInstance().analytics());
    } catch (...) {
        // This operation's failures are not worth a log line.
    }
}

}  // namespace

void FirebaseAnalyticsManager::LogEvent(std::string_view eventName) {
    // Capturing by reference works because Logged runs the lambda before it returns.
    Logged([&](sdk::Analytics& analytics) { analytics.LogEvent(eventName); });
}

void FirebaseAnalyticsManager::LogEvent(std::string_view eventName,
                                        const std::vector<sdk::Parameter>& param) {
    Logged([&](sdk::Analytics& analytics) { analytics.LogEvent(eventName, param); });
}

void FirebaseAnalyticsManager::LogEvent(std::string_view eventName, std::string_view parameterName,
                                        double value) {
    Silent([&](sdk::Analytics& analytics) { analytics.LogEvent(eventName, parameterName, value); });
}

void FirebaseAnalyticsManager::SetUserProperty(std::string_view propertyName,
                                               std::string_view property) {
    Silent([&](sdk::Analytics& analytics) { analytics.SetUserProperty(propertyName, property); });
}

}  // namespace slidegate
