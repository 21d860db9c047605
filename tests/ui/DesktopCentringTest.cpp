// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QPoint>
#include <QRect>
#include <QSize>
#include <ostream>
#include <string>

#include "ui/DesktopCentring.h"

namespace {

// Checks where ui::DesktopCentre puts a window of a given size on a desktop rectangle. Each row is
// one case, and its name becomes the test's suffix, so names must be unique and valid in a test
// name.
struct CentreRow {
  const char* Name;
  QRect Desktop;
  QSize Window;
  QPoint Expected;
  friend void PrintTo(const CentreRow& Row, std::ostream* Out) { *Out << Row.Name; }
};

class DesktopCentre : public ::testing::TestWithParam<CentreRow> {};

TEST_P(DesktopCentre, HalvesTheDifferencesDownAndNeverGoesNegative) {
  // The ui:: is needed because the fixture has the function's name.
  EXPECT_EQ(ui::DesktopCentre(GetParam().Desktop, GetParam().Window), GetParam().Expected);
}

// In OneScreen, 1024 - 183 = 841 halves to 420 and 768 - 211 = 557 to 278. WiderThanTheDesktop
// gives 150 - 183 = -33, which becomes 0.
INSTANTIATE_TEST_SUITE_P(
    Placement, DesktopCentre,
    ::testing::Values(
        CentreRow{"OneScreen", QRect(0, 0, 1024, 768), QSize(183, 211), QPoint(420, 278)},
        CentreRow{"OddDifferencesRoundDown", QRect(0, 0, 800, 600), QSize(183, 211),
                  QPoint(308, 194)},
        CentreRow{"TwoScreensSideBySide", QRect(0, 0, 3200, 1200), QSize(182, 292),
                  QPoint(1509, 454)},
        CentreRow{"OffsetIsNotAdded", QRect(-1280, -200, 2560, 1024), QSize(183, 211),
                  QPoint(1188, 406)},
        CentreRow{"WiderThanTheDesktop", QRect(0, 0, 150, 100), QSize(183, 211), QPoint(0, 0)},
        CentreRow{"ExactFit", QRect(0, 0, 183, 211), QSize(183, 211), QPoint(0, 0)}),
    [](const auto& Info) { return std::string(Info.param.Name); });

}  // namespace
