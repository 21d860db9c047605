// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "desktop/PlatformChoice.h"

namespace {

// Checks how QtArguments rewrites the command line before Qt sees it. Each row describes a session
// by its environment, its arguments and whether the X display answers, and the test passes these
// in as a copied argv and two callbacks. It then compares the resulting list, which may have
// gained "-platform xcb", and whether the session names a display. Nothing here connects to a real
// one.
struct PlatformRow {
  const char* Name;
  std::map<std::string, std::string> Environment;
  std::vector<std::string> Arguments;
  std::vector<std::string> Expected;
  // The usual case is true for both, so most rows leave them out. Rows are filled by position, so
  // one that sets NamesDisplay must also give DisplayAnswers.
  bool DisplayAnswers = true;
  bool NamesDisplay = true;
};
void PrintTo(const PlatformRow& Row, std::ostream* Out) {
  *Out << Row.Name;
}

// Copies the list into strings for comparison and also looks at the slot behind the last argument,
// which must hold null as in any argv.
std::vector<std::string> Passed(desktop::QtArguments& Arguments) {
  std::vector<std::string> passed(Arguments.Values(), Arguments.Values() + Arguments.Count());
  EXPECT_EQ(Arguments.Values()[Arguments.Count()], nullptr) << "the list must end with null";
  return passed;
}

class PlatformChoiceTest : public ::testing::TestWithParam<PlatformRow> {};

TEST_P(
    PlatformChoiceTest,
    AddsX11OnlyForAWaylandSessionWithAnAnsweringXDisplayAndNoChoiceMadeAndSaysWhetherADisplayIsNamed) {
  const PlatformRow& row = GetParam();
  // Qt's argv takes writable char pointers, so the row's strings are copied. The pointers lead
  // into this vector, which therefore must not change and must live as long as qt.
  std::vector<std::string> arguments = row.Arguments;
  std::vector<char*> argv;
  // By reference, since a pointer into a loop copy would dangle after each step.
  for (std::string& argument : arguments) argv.push_back(argument.data());
  // The closing null is not part of the count, which comes from arguments.size() below.
  argv.push_back(nullptr);
  const auto environment = [&row](const char* Name) -> const char* {
    const auto it = row.Environment.find(Name);
    return it == row.Environment.end() ? nullptr : it->second.c_str();
  };

  // Answers the same for whatever display name it is given; the row alone decides.
  const auto displayAnswers = [&row](const char*) { return row.DisplayAnswers; };

  desktop::QtArguments qt(static_cast<int>(arguments.size()), argv.data(), environment,
                          displayAnswers);

  // The option goes right behind the program name and before the user's own arguments: "StopWatch
  // -x" becomes "StopWatch -platform xcb -x".
  EXPECT_EQ(Passed(qt), row.Expected);
  // False only where neither a display nor a platform is named, as in the tty row. A chosen
  // platform such as offscreen counts as true without any display, because Qt then has to say
  // whether it works.
  EXPECT_EQ(qt.NamesDisplay(), row.NamesDisplay);
}

// Each row that keeps its arguments breaks one condition for adding xcb: no Wayland session, an
// empty DISPLAY, a display that does not answer, or a platform already chosen by variable or by
// either spelling of the argument. An empty QT_QPA_PLATFORM is no choice, so xcb is still added
// there.
INSTANTIATE_TEST_SUITE_P(
    Sessions, PlatformChoiceTest,
    ::testing::Values(
        PlatformRow{"WaylandWithXWayland",
                    {{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}},
                    {"StopWatch", "-x"},
                    {"StopWatch", "-platform", "xcb", "-x"}},
        PlatformRow{"WaylandSessionTypeOnly",
                    {{"XDG_SESSION_TYPE", "wayland"}, {"DISPLAY", ":1"}},
                    {"StopWatch"},
                    {"StopWatch", "-platform", "xcb"}},
        PlatformRow{"WaylandWithoutXDisplay",
                    {{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ""}},
                    {"StopWatch"},
                    {"StopWatch"}},
        // Found in a Wayland session whose X display refused the program (no XAUTHORITY): forced
        // onto it, Qt aborted at start.
        PlatformRow{"WaylandWithAnXDisplayThatDoesNotAnswer",
                    {{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}},
                    {"StopWatch"},
                    {"StopWatch"},
                    false},
        PlatformRow{"X11Session",
                    {{"DISPLAY", ":0"}, {"XDG_SESSION_TYPE", "x11"}},
                    {"StopWatch"},
                    {"StopWatch"}},
        PlatformRow{
            "PlatformChosenByVariable",
            {{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}, {"QT_QPA_PLATFORM", "wayland"}},
            {"StopWatch"},
            {"StopWatch"}},
        PlatformRow{"PlatformChosenByArgument",
                    {{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}},
                    {"StopWatch", "-platform", "wayland"},
                    {"StopWatch", "-platform", "wayland"}},
        PlatformRow{"PlatformChosenByLongArgument",
                    {{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}},
                    {"StopWatch", "--platform", "wayland"},
                    {"StopWatch", "--platform", "wayland"}},
        PlatformRow{"EmptyVariableIsNoChoice",
                    {{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}, {"QT_QPA_PLATFORM", ""}},
                    {"StopWatch"},
                    {"StopWatch", "-platform", "xcb"}},
        PlatformRow{"NoDisplayAtAllNamesNone",
                    {{"XDG_SESSION_TYPE", "tty"}},
                    {"StopWatch", "-reverse"},
                    {"StopWatch", "-reverse"},
                    true,
                    false},
        PlatformRow{"NoDisplayButAChosenPlatformIsQtsToAnswer",
                    {{"QT_QPA_PLATFORM", "offscreen"}},
                    {"StopWatch"},
                    {"StopWatch"}},
        PlatformRow{"NoDisplayButAPlatformArgumentIsQtsToAnswer",
                    {},
                    {"StopWatch", "-platform", "vnc"},
                    {"StopWatch", "-platform", "vnc"}}),
    [](const ::testing::TestParamInfo<PlatformRow>& info) { return std::string(info.param.Name); });

}  // namespace
