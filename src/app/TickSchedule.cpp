// SPDX-License-Identifier: MIT
#include "app/TickSchedule.h"

#include "app/TimeArithmetic.h"

namespace app {
namespace {

// The milliseconds the tick divides into hours, minutes, seconds and hundredths: the running total
// when counting up, the time since the start instant when counting down.
std::int64_t ShownSpanMs(const ClockState& State, platform::SteadyTime Now) {
  const std::int64_t run = WholeMillisecondsBetween(Now, State.StartTime);
  if (State.ClockMode != TClockMode::cmNormal) return run;
  return SaturatingAdd(run, State.AccumulatedMs);  // as the tick's own sum
}

bool MissedTheEnd(const ClockState& State, platform::SteadyTime Now) {
  return State.ClockMode == TClockMode::cmCountdown &&
         SecondsLeft(State, WholeSecondsBetween(Now, State.StartTime)) <= 0 &&
         !InEndWindow(WholeMillisecondsBetween(Now, State.StartTime));
}

}  // namespace

std::int64_t HiddenTickDelayMs(const ClockState& State, platform::SteadyTime Now) {
  if (MissedTheEnd(State, Now)) return ShownTickMs;
  std::int64_t intoSecond = ShownSpanMs(State, Now) % MillisecondsPerSecond;
  if (intoSecond < 0) intoSecond += MillisecondsPerSecond;
  return MillisecondsPerSecond - intoSecond + HiddenTickLagMs;
}

}  // namespace app
