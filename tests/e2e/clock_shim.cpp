// SPDX-License-Identifier: MIT
// Preloaded into the program under test to stand in for clock_gettime:
//   STOPWATCH_SHIM_SHIFT_FILE  a file holding whole seconds added to the wall clock only; read at
//                              every call, so a test can set the wall clock while the program runs
//   STOPWATCH_SHIM_SLOW_US     microseconds that every read of the wall or boot clock takes, to
//                              make races with slow clock reads happen every time
// The monotonic clock that the toolkit's timers use is passed through untouched.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>

namespace {

using ClockGettime = int (*)(clockid_t, timespec*);

struct Settings {
  ClockGettime real = reinterpret_cast<ClockGettime>(dlsym(RTLD_NEXT, "clock_gettime"));
  const char* shiftFile = std::getenv("STOPWATCH_SHIM_SHIFT_FILE");
  useconds_t slowUs = static_cast<useconds_t>(std::strtoul(
      std::getenv("STOPWATCH_SHIM_SLOW_US") ? std::getenv("STOPWATCH_SHIM_SLOW_US") : "0", nullptr,
      10));
};

const Settings& TheSettings() {
  static const Settings settings;
  return settings;
}

long long ShiftSeconds(const char* Path) {
  if (Path == nullptr) return 0;
  const int file = open(Path, O_RDONLY | O_CLOEXEC);
  if (file < 0) return 0;
  char text[32] = {};
  const ssize_t read = ::read(file, text, sizeof text - 1);
  close(file);
  return read > 0 ? std::strtoll(text, nullptr, 10) : 0;
}

}  // namespace

extern "C" int clock_gettime(clockid_t Clock, timespec* Time) {
  const Settings& settings = TheSettings();
  const bool wall = Clock == CLOCK_REALTIME || Clock == CLOCK_REALTIME_COARSE;
  if ((wall || Clock == CLOCK_BOOTTIME) && settings.slowUs > 0) usleep(settings.slowUs);
  const int result = settings.real(Clock, Time);
  if (result == 0 && wall) Time->tv_sec += static_cast<time_t>(ShiftSeconds(settings.shiftFile));
  return result;
}
