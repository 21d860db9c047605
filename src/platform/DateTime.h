#pragma once

#include <functional>

namespace platform {

// Days since 30 December 1899; the fraction is the time of day.
using TDateTime = double;

// The local wall clock to the millisecond.
TDateTime Now();

// How the program reads "now"; tests hand in a fake wall clock.
using NowFunction = std::function<TDateTime()>;

// Local civil time to TDateTime, exactly as Now() composes it.
TDateTime EncodeDateTime(int Year, int Month, int Day, int Hour, int Minute, int Second,
                         int Millisecond);

}  // namespace platform
