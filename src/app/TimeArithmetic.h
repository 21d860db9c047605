// SPDX-License-Identifier: MIT
// Whole milliseconds and seconds between instants, saturating instead of overflowing.
#pragma once

#include <cstdint>

#include "platform/DateTime.h"

namespace app {

inline constexpr std::int64_t MillisecondsPerSecond = 1000;

// Sums and differences of spans, saturating at the 64-bit limits as the spans themselves do.
std::int64_t SaturatingAdd(std::int64_t A, std::int64_t B);
std::int64_t SaturatingSubtract(std::int64_t A, std::int64_t B);

// Spans are distances: the order of the instants does not matter. A span too large for 64 bits
// saturates.
std::int64_t WholeMillisecondsBetween(platform::SteadyTime A, platform::SteadyTime B);
// The whole seconds of WholeMillisecondsBetween.
std::int64_t WholeSecondsBetween(platform::SteadyTime A, platform::SteadyTime B);

// An instant moved by whole seconds, saturating at the ends of the clock.
platform::SteadyTime ShiftSeconds(platform::SteadyTime Time, int Seconds);

}  // namespace app
