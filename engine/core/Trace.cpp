// Trace.cpp: one optional sink; events cost nothing when nobody listens.
#include "engine/core/Trace.h"

#include <utility>

namespace sg {
namespace {
Trace::Sink& CurrentSink() {
    static Trace::Sink sink;
    return sink;
}
}  // namespace

bool Trace::Enabled() {
    return static_cast<bool>(CurrentSink());
}

void Trace::Emit(std::string_view ev, Json fields) {
    if (auto& sink = CurrentSink()) sink(ev, fields);
}

void Trace::SetSink(Sink sink) {
    CurrentSink() = std::move(sink);
}
void Trace::ClearSink() {
    CurrentSink() = nullptr;
}

}  // namespace sg
