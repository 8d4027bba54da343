// Snapshot.h: the state of a run as the headless runner reports it (one JSON object).
#pragma once

#include "engine/core/Trace.h"

namespace slidegate {

/// scene, play state and gates, time scale, wall clock, the live progress record, and the
/// board's pieces, lock doors and blocks left when a level is placed, and the energy and
/// hearts while their managers are in the scene.
sg::Json TakeSnapshot();

}  // namespace slidegate
