// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <algorithm>
#include <cmath>
#include <string>

#include "ui/ClockWindow.h"
#include "ui/EmbeddedImage.h"
#include "ui/SkinPicture.h"

namespace {

// The face's colours keep green at or below red; the colour key (0, 128, 128) blended in lifts it
// above, which is the fringe a smoothed skin shows round its shape.
bool IsFaceColour(QRgb Pixel) {
  return Pixel != ui::ColourKey && qGreen(Pixel) <= qRed(Pixel);
}

TEST(SkinPicture, DrawsThePictureItsGeneratorStored) {
  const QImage stored = ui::EmbeddedImage(QStringLiteral("skin.bmp"));
  ASSERT_EQ(stored.size(), ui::SkinPictureSize);
  for (int y = 0; y < stored.height(); ++y) {
    for (int x = 0; x < stored.width(); ++x) {
      const QRgb expected = ui::InsideSkinOutline(x, y) ? ui::SkinFaceColour(x, y) : ui::ColourKey;
      ASSERT_EQ(stored.pixel(x, y), expected) << x << "," << y;
    }
  }
}

TEST(SkinPicture, AtARatioOfOneIsTheStretchedSkinItself) {
  const QImage stretched = ui::StretchedSkin();
  const QImage skin = ui::SkinAtRatio(stretched, 1.0, ui::ColourKey);
  EXPECT_EQ(skin, stretched);
  EXPECT_EQ(skin.devicePixelRatio(), 1.0);
}

class SkinAtRatio : public ::testing::TestWithParam<double> {};

// Every device pixel the window can show is a face colour, and every other one exactly the key.
TEST_P(SkinAtRatio, ShowsFaceColoursOnEveryDevicePixelOfTheShapeAndTheExactKeyBeyond) {
  const double ratio = GetParam();
  const QImage stretched = ui::StretchedSkin();
  const QImage skin = ui::SkinAtRatio(stretched, ratio, ui::ColourKey);
  EXPECT_EQ(skin.devicePixelRatio(), ratio);
  ASSERT_EQ(skin.size(), QSize(int(std::ceil(136 * ratio)), int(std::ceil(81 * ratio))));
  int face = 0;
  for (int y = 0; y < skin.height(); ++y) {
    for (int x = 0; x < skin.width(); ++x) {
      // The window's own pixel under this device pixel's centre.
      const QPoint own(std::min(int((x + 0.5) / ratio), 135), std::min(int((y + 0.5) / ratio), 80));
      if (stretched.pixel(own) != ui::ColourKey) {
        ASSERT_TRUE(IsFaceColour(skin.pixel(x, y))) << x << "," << y;
        ++face;
      }
      ASSERT_TRUE(skin.pixel(x, y) == ui::ColourKey || IsFaceColour(skin.pixel(x, y)))
          << "a blend at " << x << "," << y;
    }
  }
  for (const QPoint corner : {QPoint(0, 0), QPoint(skin.width() - 1, skin.height() - 1)}) {
    EXPECT_EQ(skin.pixel(corner), ui::ColourKey);
  }
  EXPECT_GT(face, skin.width() * skin.height() / 2);
}

INSTANTIATE_TEST_SUITE_P(TheScalesThatMatter, SkinAtRatio, ::testing::Values(1.25, 1.5, 2.0, 3.0),
                         [](const auto& Info) {
                           return "Ratio" + std::to_string(int(Info.param * 100));
                         });

}  // namespace
