// SPDX-License-Identifier: MIT
#include "desktop/PlatformChoice.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <string_view>

namespace desktop {

namespace {

// Decides from the environment and the command line whether Qt is told to start on X11, and builds
// the argument list for it. The environment and the display test come in as functions, which
// QtArguments calls while it is constructed.
bool IsSet(const EnvironmentFunction& Environment, const char* Name) {
  const char* value = Environment(Name);
  // A variable set to nothing counts as not set.
  return value != nullptr && *value != '\0';
}

bool ChoosesPlatform(const std::vector<std::string>& Arguments) {
  return std::any_of(Arguments.begin(), Arguments.end(), [](const std::string& Argument) {
    return Argument == "-platform" || Argument == "--platform";
  });
}

}  // namespace

bool XDisplayAnswers(const char* Display) {
  // xcb_connect returns a connection object even when it fails, so the error is asked of it, and
  // it is released either way.
  xcb_connection_t* connection = xcb_connect(Display, nullptr);
  const bool answers = xcb_connection_has_error(connection) == 0;
  xcb_disconnect(connection);
  return answers;
}

bool IsWaylandSession(const EnvironmentFunction& Environment) {
  const char* type = Environment("XDG_SESSION_TYPE");
  return IsSet(Environment, "WAYLAND_DISPLAY") ||
         (type != nullptr && std::string_view(type) == "wayland");
}

QtArguments::QtArguments(int ArgumentCount, char** ArgumentValues,
                         const EnvironmentFunction& Environment,
                         const DisplayAnswersFunction& DisplayAnswers)
    : arguments_(ArgumentValues, ArgumentValues + ArgumentCount) {
  const bool chosen = IsSet(Environment, "QT_QPA_PLATFORM") || ChoosesPlatform(arguments_);
  namesDisplay_ = chosen || IsSet(Environment, "WAYLAND_DISPLAY") || IsSet(Environment, "DISPLAY");
  // The display is asked last: a connection attempt is the one costly step.
  const bool addX11 = IsWaylandSession(Environment) && IsSet(Environment, "DISPLAY") && !chosen &&
                      DisplayAnswers(Environment("DISPLAY"));
  if (addX11) {
    // After the program's name, so that Qt reads it and removes it again.
    const auto position = arguments_.begin() + (arguments_.empty() ? 0 : 1);
    // For example, {"clock", "-x"} becomes {"clock", "-platform", "xcb", "-x"}.
    arguments_.insert(position, {"-platform", "xcb"});
  }
  // Taken only after the insertion, which can move the strings and leave earlier pointers
  // dangling.
  for (std::string& argument : arguments_) pointers_.push_back(argument.data());
  // Counted before the closing null is added: four arguments give a count of 4 and five pointers.
  count_ = static_cast<int>(pointers_.size());
  // argv ends with a null pointer.
  pointers_.push_back(nullptr);
}

}  // namespace desktop
