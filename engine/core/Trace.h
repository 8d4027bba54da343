// Trace.h: structured events of a run ("scene", "move", "sfx", ...) for the headless runner.
#pragma once

#include <functional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace sg {

using Json = nlohmann::ordered_json;

class Trace {
  public:
    using Sink = std::function<void(std::string_view ev, const Json& fields)>;

    /// True while a sink listens; callers skip building events otherwise.
    static bool Enabled();
    /// Sends one event; `fields` are the event's own members (frame and time are added by the
    /// sink).
    static void Emit(std::string_view ev, Json fields);
    static void SetSink(Sink sink);
    static void ClearSink();
};

}  // namespace sg
