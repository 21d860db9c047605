// SPDX-License-Identifier: MIT
#include "platform/DateTime.h"

namespace platform {

timespec ReadSystemClock(clockid_t Clock) {
  timespec ts{};
  if (clock_gettime(Clock, &ts) != 0) return timespec{};
  return ts;
}

SteadyTime SteadyNow(const ClockReader& Read) {
  const timespec ts = Read(CLOCK_BOOTTIME);
  return static_cast<SteadyTime>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

SteadyTime SteadyNow() {
  return SteadyNow(ReadSystemClock);
}

}  // namespace platform
