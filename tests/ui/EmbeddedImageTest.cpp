// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <ostream>

#include "ui/EmbeddedImage.h"

namespace {

// Compares the pictures built into the program with the files they come from, and checks how a
// lookup behaves for unknown names and for changed copies. Each row gives a file name with the
// size and alpha channel expected, and that one name serves both the embedded lookup and the file
// on disk.
struct PictureRow {
  const char* Name;
  QSize Size;
  bool HasAlpha;
};
void PrintTo(const PictureRow& Row, std::ostream* Out) {
  *Out << Row.Name;
}

class EmbeddedImageTest : public ::testing::TestWithParam<PictureRow> {};

// The build decodes the pictures: what the program shows must be what the file holds.
TEST_P(EmbeddedImageTest, ShowsThePixelsOfThePictureFile) {
  const PictureRow& row = GetParam();
  const QImage embedded = ui::EmbeddedImage(QString::fromLatin1(row.Name));
  ASSERT_FALSE(embedded.isNull());
  EXPECT_EQ(embedded.size(), row.Size);
  EXPECT_EQ(embedded.hasAlphaChannel(), row.HasAlpha);

  // PICTURES_FOLDER has to be a string literal, as it is joined to the slash at compile time.
  const QImage file(QStringLiteral(PICTURES_FOLDER "/") + QString::fromLatin1(row.Name));
  ASSERT_FALSE(file.isNull());
  // QImage counts pictures of different formats as unequal, so the file is first brought to the
  // embedded picture's format.
  EXPECT_EQ(embedded, file.convertToFormat(embedded.format()));
}

INSTANTIATE_TEST_SUITE_P(EveryPictureTheProgramShows, EmbeddedImageTest,
                         ::testing::Values(PictureRow{"skin.bmp", {134, 80}, false},
                                           PictureRow{"stopwatch-16.png", {16, 16}, true},
                                           PictureRow{"stopwatch-22.png", {22, 22}, true},
                                           PictureRow{"stopwatch-32.png", {32, 32}, true},
                                           PictureRow{"stopwatch-48.png", {48, 48}, true},
                                           PictureRow{"stopwatch-64.png", {64, 64}, true},
                                           PictureRow{"banner.jpg", {184, 40}, false},
                                           PictureRow{"cancel_glyph.bmp", {36, 18}, false},
                                           PictureRow{"close_glyph.bmp", {20, 16}, false},
                                           PictureRow{"ok_glyph.bmp", {36, 18}, false}));

// A name without a picture yields a null image, which callers can test with isNull.
TEST(EmbeddedImage, IsNullForAPictureNotEmbedded) {
  EXPECT_TRUE(ui::EmbeddedImage(QStringLiteral("stopwatch-256.png")).isNull());
  EXPECT_TRUE(ui::EmbeddedImage(QString()).isNull());
}

// Changing a copy must not write into the program's constant pixels.
TEST(EmbeddedImage, ACopyChangedLeavesTheEmbeddedPictureAlone) {
  // QImage shares pixels until a write, so setPixel has to detach this copy first. The picture is
  // then fetched anew and its corner compared with the colour read before the change.
  QImage copy = ui::EmbeddedImage(QStringLiteral("skin.bmp"));
  const QRgb before = copy.pixel(0, 0);
  copy.setPixel(0, 0, qRgb(1, 2, 3));
  EXPECT_EQ(ui::EmbeddedImage(QStringLiteral("skin.bmp")).pixel(0, 0), before);
}

}  // namespace
