// SPDX-License-Identifier: MIT
// Preloaded into the window manager under test to make it slow to take new windows in hand:
//   STOPWATCH_SHIM_GRAB_DELAY_FILE  a file holding milliseconds that the window manager waits
//                                   before each grab of the X server; read at every grab, so a
//                                   test can switch the delay on and off while the desktop runs
// Openbox grabs the server to take a window under management. A delay there, as on a busy
// machine, lets a program see its new window placed but not yet framed, every time.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

// The display is only passed through: no Xlib header is needed.
struct _XDisplay;

namespace {

using GrabServer = int (*)(_XDisplay*);

unsigned long DelayMs() {
  const char* path = std::getenv("STOPWATCH_SHIM_GRAB_DELAY_FILE");
  if (path == nullptr) return 0;
  const int file = open(path, O_RDONLY | O_CLOEXEC);
  if (file < 0) return 0;
  char text[32] = {};
  const ssize_t read = ::read(file, text, sizeof text - 1);
  close(file);
  return read > 0 ? std::strtoul(text, nullptr, 10) : 0;
}

}  // namespace

extern "C" int XGrabServer(_XDisplay* Display) {
  static const auto real = reinterpret_cast<GrabServer>(dlsym(RTLD_NEXT, "XGrabServer"));
  if (const unsigned long delay = DelayMs(); delay > 0)
    usleep(static_cast<useconds_t>(delay * 1000));
  return real(Display);
}
