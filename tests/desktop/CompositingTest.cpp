// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>

#include "desktop/Compositing.h"

namespace {

using desktop::Compositing;

// Runs ProbeCompositing against a table of made-up sessions, with no real display involved. Each
// row gives a platform name, a set of environment variables and whether a compositor owns the X11
// selection; the test wraps the last two in callbacks. Besides the answer, a row states whether
// the selection callback was called at all, since the probe must settle some sessions without it.
// A separate test at the end calls the real selection query.
struct CompositingRow {
  const char* Name;
  const char* Platform;
  std::map<std::string, std::string> Environment;
  bool SelectionOwned;
  Compositing Expected;
  bool SelectionAsked;
};
// GoogleTest finds this overload through the type's namespace and prints the row's name in
// failures instead of its raw bytes.
void PrintTo(const CompositingRow& Row, std::ostream* Out) {
  *Out << Row.Name;
}

class CompositingTest : public ::testing::TestWithParam<CompositingRow> {};

TEST_P(CompositingTest, SeesACompositorOnWaylandAndOnX11WhereOneHoldsTheSelection) {
  const CompositingRow& row = GetParam();
  const auto environment = [&row](const char* Name) -> const char* {
    const auto it = row.Environment.find(Name);
    // An unset variable gives null and an empty one gives "", as getenv does. The row with an
    // empty WAYLAND_DISPLAY depends on that difference being passed on, and must still count as
    // plain X11.
    return it == row.Environment.end() ? nullptr : it->second.c_str();
  };
  bool asked = false;
  const auto owned = [&row, &asked] {
    asked = true;
    return row.SelectionOwned;
  };

  EXPECT_EQ(desktop::ProbeCompositing(QString::fromLatin1(row.Platform), environment, owned),
            row.Expected);
  // The selection matters only for xcb without a sign of Wayland. With WAYLAND_DISPLAY set to
  // "wayland-1" the answer is Present unasked; the Offscreen row owns the selection, yet is Absent
  // and unasked.
  EXPECT_EQ(asked, row.SelectionAsked);
}

INSTANTIATE_TEST_SUITE_P(
    Sessions, CompositingTest,
    ::testing::Values(
        CompositingRow{"PlainX11", "xcb", {{"DISPLAY", ":0"}}, false, Compositing::Absent, true},
        CompositingRow{"X11WithACompositingManager",
                       "xcb",
                       {{"DISPLAY", ":0"}},
                       true,
                       Compositing::Present,
                       true},
        CompositingRow{"XWaylandInAWaylandSession",
                       "xcb",
                       {{"DISPLAY", ":0"}, {"WAYLAND_DISPLAY", "wayland-1"}},
                       false,
                       Compositing::Present,
                       false},
        CompositingRow{"XWaylandNamedBySessionTypeOnly",
                       "xcb",
                       {{"DISPLAY", ":0"}, {"XDG_SESSION_TYPE", "wayland"}},
                       false,
                       Compositing::Present,
                       false},
        CompositingRow{"X11SessionWithAnEmptyWaylandDisplay",
                       "xcb",
                       {{"DISPLAY", ":0"}, {"WAYLAND_DISPLAY", ""}, {"XDG_SESSION_TYPE", "x11"}},
                       false,
                       Compositing::Absent,
                       true},
        CompositingRow{"PureWayland",
                       "wayland",
                       {{"WAYLAND_DISPLAY", "wayland-0"}},
                       false,
                       Compositing::Present,
                       false},
        CompositingRow{
            "WaylandWithADecorationPlugin", "wayland-egl", {}, false, Compositing::Present, false},
        CompositingRow{"Offscreen",
                       "offscreen",
                       {{"WAYLAND_DISPLAY", "wayland-0"}},
                       true,
                       Compositing::Absent,
                       false}),
    [](const ::testing::TestParamInfo<CompositingRow>& info) {
      // This becomes part of the test's name, so row names must be unique and hold only letters,
      // digits and underscores.
      return std::string(info.param.Name);
    });

TEST(X11CompositorSelection, IsNotOwnedWhereQtRunsWithoutX11) {
  // The test sets no platform itself, so it relies on the test program being run on a Qt platform
  // without X11.
  EXPECT_FALSE(desktop::X11CompositorSelectionOwned());
}

}  // namespace
