// SPDX-License-Identifier: MIT
// When the next tick is due, shown or hidden, so that a hidden clock wakes only when something
// changes.
#pragma once

#include <cstdint>

#include "app/StopWatchEngine.h"
#include "platform/DateTime.h"

namespace app {

// When the clock window's next tick is due. While the window is on show the hundredths change, so
// a tick comes every ShownTickMs. While the application is minimized nothing on show needs more
// than whole seconds: the tray tip changes once a second, and a countdown ends only at a tick
// within the first 120 ms of a second. One tick just after each whole second gives both at the
// same moments as ticks every 10 ms would, as long as the timer keeps the time it was set for.

inline constexpr std::int64_t ShownTickMs = 10;

// How far past the whole second the hidden tick comes: the clock is read in whole milliseconds
// and the timer may fire a little late, so this keeps the tick from landing just before the
// second it is meant for, and well inside the 10 ms in which a shown tick would have come.
inline constexpr std::int64_t HiddenTickLagMs = 2;

// The wait from a hidden tick at Now until the next: until just past the next whole second of the
// shown time, between HiddenTickLagMs + 1 and 1000 + HiddenTickLagMs. A countdown with no time
// left whose tick came after the first 120 ms of its second (a late timer, a loaded machine) has
// missed its end: the next ticks come every ShownTickMs, as on show, until one lands in the first
// 120 ms of a second and ends it.
std::int64_t HiddenTickDelayMs(const ClockState& State, platform::SteadyTime Now);

}  // namespace app
