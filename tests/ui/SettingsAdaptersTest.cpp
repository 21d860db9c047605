// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QPoint>
#include <QRect>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "ui/SettingsAdapters.h"

namespace {

// Two screens side by side, the right one smaller and lower.
const std::vector<QRect> TwoScreens{QRect(0, 0, 1024, 768), QRect(1024, 200, 800, 600)};
// A screen of 1024 x 768 device pixels at a scale of 2.
const std::vector<QRect> ScaledScreen{QRect(0, 0, 512, 384)};

struct PlaceRow {
  const char* Name;
  QRect Frame;
  std::optional<QPoint> Place;
  std::vector<QRect> Screens = TwoScreens;
};
void PrintTo(const PlaceRow& Row, std::ostream* Out) {
  *Out << Row.Name;
}

class PlaceOnScreen : public ::testing::TestWithParam<PlaceRow> {};

TEST_P(PlaceOnScreen, KeepsAWholeWindowOnAScreenAndMovesOnAnyOther) {
  EXPECT_EQ(ui::PlaceOnScreen(GetParam().Frame, GetParam().Screens), GetParam().Place);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, PlaceOnScreen,
    ::testing::Values(
        PlaceRow{"WhollyOnTheFirstScreenStays", {443, 343, 136, 81}, QPoint(443, 343)},
        PlaceRow{"WhollyOnTheSecondScreenStays", {1600, 700, 136, 81}, QPoint(1600, 700)},
        PlaceRow{"InTheCornerStays", {888, 687, 136, 81}, QPoint(888, 687)},
        // Left 443, Top 343 kept at a scale of 1, shown at 2 on a screen of 512 x 384 pixels.
        PlaceRow{
            "KeptAtASmallerScaleMovesBackOn", {443, 343, 136, 81}, QPoint(376, 303), ScaledScreen},
        PlaceRow{"OnePixelOnTheScreenMovesOn", {-135, -80, 136, 81}, QPoint(0, 0)},
        PlaceRow{
            "AcrossTwoScreensGoesToTheOneItOverlapsMost", {1000, 300, 136, 81}, QPoint(1024, 300)},
        PlaceRow{"BelowTheSmallerScreenMovesUp", {1500, 790, 136, 81}, QPoint(1500, 719)},
        PlaceRow{"LargerThanTheScreenKeepsItsTopLeftOnIt", {-50, -50, 2000, 1000}, QPoint(0, 0)},
        PlaceRow{"OffEveryScreenIsNotPlaced", {5000, 100, 136, 81}, std::nullopt},
        PlaceRow{"AboveTheLowerScreenIsNotPlaced", {1024, 0, 136, 81}, std::nullopt}),
    [](const auto& Info) { return std::string(Info.param.Name); });

}  // namespace
