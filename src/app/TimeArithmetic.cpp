#include "app/TimeArithmetic.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace app {
namespace {

constexpr double kMillisecondsPerDay = 86400000.0;
constexpr long double kSecondsPerDay = 86400.0L;

// 2^63, the first double that no longer fits a signed 64-bit integer.
constexpr double kInt64Limit = 9223372036854775808.0;

}  // namespace

std::int64_t WholeMillisecondsBetween(platform::TDateTime A, platform::TDateTime B) {
  const double days = std::fabs(A - B);
  const double milliseconds = days * kMillisecondsPerDay;
  if (std::isnan(milliseconds)) return 0;
  const double whole = std::round(milliseconds);
  if (whole >= kInt64Limit) return std::numeric_limits<std::int64_t>::max();
  return static_cast<std::int64_t>(whole);
}

std::int64_t WholeSecondsBetween(platform::TDateTime A, platform::TDateTime B) {
  return WholeMillisecondsBetween(A, B) / 1000;
}

platform::TDateTime ShiftSeconds(platform::TDateTime Time, int Seconds) {
  const long double shifted = static_cast<long double>(Time) * kSecondsPerDay + Seconds;
  return static_cast<double>(shifted / kSecondsPerDay);
}

}  // namespace app
