// SPDX-License-Identifier: MIT
// When the next tick is due, shown or hidden, so that a hidden clock wakes only when something changes.
#pragma once

#include <cstdint>

#include "app/StopWatchEngine.h"
#include "platform/DateTime.h"

namespace app {

// When the clock window's next tick is due. While the window is on show the hundredths change, so
// a tick comes every ShownTickMs. While the application is minimized nothing on show needs more
// than whole seconds: the tray tip changes once a second, and a countdown ends only at a tick
// within the first 120 ms of a second. One tick just after each whole second gives both at the
// same moments as ticks every 10 ms would.

inline constexpr std::int64_t ShownTickMs = 10;

// How far past the whole second the hidden tick comes: the clock is read in whole milliseconds
// and the timer may fire a little late, so this keeps the tick from landing just before the
// second it is meant for, and well inside the 10 ms in which a shown tick would have come.
inline constexpr std::int64_t HiddenTickLagMs = 2;

// The milliseconds the next tick divides into hours, minutes, seconds and hundredths: the running
// total when counting up, the time since the start instant when counting down.
std::int64_t ShownSpanMs(const ClockState& State, platform::SteadyTime Now);

// The wait from a tick that saw SpanMs until just past the span's next whole second; between
// HiddenTickLagMs + 1 and 1000 + HiddenTickLagMs.
std::int64_t HiddenTickDelayMs(std::int64_t SpanMs);

}  // namespace app
