// SPDX-License-Identifier: MIT
#include "app/TickSchedule.h"

#include <limits>

#include "app/TimeArithmetic.h"

namespace app {
namespace {

constexpr std::int64_t MillisecondsPerSecond = 1000;

}  // namespace

std::int64_t ShownSpanMs(const ClockState& State, platform::SteadyTime Now) {
  const std::int64_t run = WholeMillisecondsBetween(Now, State.StartTime);
  if (State.ClockMode != TClockMode::cmNormal) return run;
  // The sum saturates like the tick's own.
  if (State.AccumulatedMs > std::numeric_limits<std::int64_t>::max() - run) {
    return std::numeric_limits<std::int64_t>::max();
  }
  return run + State.AccumulatedMs;
}

std::int64_t HiddenTickDelayMs(std::int64_t SpanMs) {
  std::int64_t intoSecond = SpanMs % MillisecondsPerSecond;
  if (intoSecond < 0) intoSecond += MillisecondsPerSecond;
  return MillisecondsPerSecond - intoSecond + HiddenTickLagMs;
}

}  // namespace app
