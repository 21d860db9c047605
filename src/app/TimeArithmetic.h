// SPDX-License-Identifier: MIT
// Whole milliseconds and seconds between instants, saturating instead of overflowing.
#pragma once

#include <cstdint>

#include "platform/DateTime.h"

namespace app {

// Spans are distances: the order of the instants does not matter. A span too large for 64 bits
// saturates.
std::int64_t WholeMillisecondsBetween(platform::SteadyTime A, platform::SteadyTime B);
// The whole seconds of WholeMillisecondsBetween.
std::int64_t WholeSecondsBetween(platform::SteadyTime A, platform::SteadyTime B);

// An instant moved by whole seconds, saturating at the ends of the clock.
platform::SteadyTime ShiftSeconds(platform::SteadyTime Time, int Seconds);

}  // namespace app
