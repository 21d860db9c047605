#pragma once

#include <cstdint>

#include "platform/DateTime.h"

namespace app {

// Spans are distances: the order of the instants does not matter, so a wall clock set back behind
// the start instant still gives a positive span. A span too large for 64 bits saturates; a span
// involving a NaN instant is 0.
//
// The wall clock is read to the whole millisecond, so the distance between two readings is a whole
// number of milliseconds; the two double roundings (distance in days, then in milliseconds) only
// add a few microseconds of noise, which is rounded away rather than truncated: truncating would
// make most 600 ms spans come out as 599 ms.
std::int64_t WholeMillisecondsBetween(platform::TDateTime A, platform::TDateTime B);
// The whole seconds of WholeMillisecondsBetween.
std::int64_t WholeSecondsBetween(platform::TDateTime A, platform::TDateTime B);

// Time moved by whole seconds, computed on the seconds scale with extended precision so that the
// result is the instant nearest to the exact one.
platform::TDateTime ShiftSeconds(platform::TDateTime Time, int Seconds);

}  // namespace app
