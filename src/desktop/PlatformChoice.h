// SPDX-License-Identifier: MIT
// Which Qt platform plugin to start on (X11 or Wayland), decided from the session's environment.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace desktop {

// Reads an environment variable; null when it is not set.
using EnvironmentFunction = std::function<const char*(const char* Name)>;

// True when the X display named Display (as $DISPLAY names it) accepts a connection now.
using DisplayAnswersFunction = std::function<bool(const char* Display)>;

// The real question, asked before the toolkit starts: the server runs and lets this user in. The
// connection is closed again at once.
bool XDisplayAnswers(const char* Display);

// True in a Wayland session: WAYLAND_DISPLAY names a display, or XDG_SESSION_TYPE is "wayland".
bool IsWaylandSession(const EnvironmentFunction& Environment);

// The program's command line as handed to Qt. In a Wayland session that also offers an X
// display (XWayland) that answers, "-platform xcb" is added unless the user chose a platform
// (QT_QPA_PLATFORM or -platform): the skinned clock needs X11 to keep its shape, its place and
// stay-on-top. A display that does not answer (no access to it) leaves the program on Wayland,
// where Qt would otherwise abort.
class QtArguments {
 public:
  QtArguments(int ArgumentCount, char** ArgumentValues, const EnvironmentFunction& Environment,
              const DisplayAnswersFunction& DisplayAnswers);

  // False when no platform was chosen and neither WAYLAND_DISPLAY nor DISPLAY names a display:
  // Qt would abort there rather than report it.
  bool NamesDisplay() const { return namesDisplay_; }

  // Qt keeps both for the life of the application: this object must outlive it.
  int& Count() { return count_; }
  char** Values() { return pointers_.data(); }

 private:
  std::vector<std::string> arguments_;
  std::vector<char*> pointers_;
  int count_ = 0;
  bool namesDisplay_ = true;
};

}  // namespace desktop
