// SPDX-License-Identifier: MIT
// The steady clock the spans are measured on.
#pragma once

#include <cstdint>
#include <ctime>
#include <functional>

namespace platform {

// An instant of the steady clock in whole milliseconds. Its zero is arbitrary (the boot): only the
// distance between two instants means anything.
using SteadyTime = std::int64_t;

// Reads one of the system's clocks, as clock_gettime does; tests hand in fake clocks.
using ClockReader = std::function<timespec(clockid_t Clock)>;

// The system's clock of that id; a clock the system does not have reads as zero.
timespec ReadSystemClock(clockid_t Clock);

// The boot clock (CLOCK_BOOTTIME): it never steps when the wall clock is set, by hand, by NTP or at
// a change of daylight-saving time, and it keeps counting while the machine sleeps, so a span
// measured on it is the time a person saw pass.
SteadyTime SteadyNow(const ClockReader& Read);
SteadyTime SteadyNow();

// How the program reads the steady clock; tests hand in a fake one.
using SteadyNowFunction = std::function<SteadyTime()>;

}  // namespace platform
