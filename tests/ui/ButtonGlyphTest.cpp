// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <cmath>
#include <ostream>
#include <string>

#include "ui/ButtonGlyph.h"
#include "ui/EmbeddedImage.h"
#include "ui/GlyphPictures.h"

namespace {

// One stored strip: NumGlyphs pictures of Size pixels each, side by side. Index 0 is what an
// enabled button shows and index 1, where there is one, the disabled look.
struct GlyphRow {
  const char* Name;
  int NumGlyphs;
  QSize Size;
};
void PrintTo(const GlyphRow& Row, std::ostream* Out) {
  *Out << Row.Name;
}

const GlyphRow Glyphs[] = {
    {"ok_glyph.bmp", 2, {18, 18}},
    {"cancel_glyph.bmp", 2, {18, 18}},
    {"close_glyph.bmp", 1, {20, 16}},
};

QImage Premultiplied(const QImage& Image) {
  return Image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The stored glyph with its ground (the strip's bottom-left colour) see-through.
QImage StoredGlyph(const GlyphRow& Row, int Index) {
  const QImage strip = ui::EmbeddedImage(QString::fromLatin1(Row.Name));
  // Index 1 of an 18-pixel glyph starts at x 18. ARGB32 gives the copy an alpha channel, which the
  // ground needs to become see-through.
  QImage glyph = strip.copy(Index * Row.Size.width(), 0, Row.Size.width(), Row.Size.height())
                     .convertToFormat(QImage::Format_ARGB32);
  // Read from the whole strip, so both glyphs of a strip lose the same colour, whatever the second
  // one's own corner holds.
  const QRgb ground = strip.pixel(0, strip.height() - 1);
  for (int y = 0; y < glyph.height(); ++y)
    for (int x = 0; x < glyph.width(); ++x)
      if (glyph.pixel(x, y) == ground) glyph.setPixel(x, y, qRgba(0, 0, 0, 0));
  return glyph;
}

// The glyph a button wide enough for it and its caption is given.
QIcon GlyphOf(const GlyphRow& Row) {
  QPushButton button(QStringLiteral("OK"));
  button.resize(200, 40);
  ui::SetGlyph(button, QString::fromLatin1(Row.Name), Row.NumGlyphs);
  EXPECT_EQ(button.iconSize(), Row.Size);
  // QIcon shares its data by reference count, so the copy outlives the button, which goes at the
  // end of this function.
  return button.icon();
}

class ButtonGlyphTest : public ::testing::TestWithParam<GlyphRow> {};

TEST_P(ButtonGlyphTest, AtARatioOfOneIsTheStoredGlyph) {
  const GlyphRow& row = GetParam();
  const QIcon icon = GlyphOf(row);
  EXPECT_TRUE(Premultiplied(icon.pixmap(row.Size, 1.0).toImage()) ==
              Premultiplied(StoredGlyph(row, 0)));
  // A strip of one glyph stores no disabled look to compare with.
  if (row.NumGlyphs == 2) {
    EXPECT_TRUE(Premultiplied(icon.pixmap(row.Size, 1.0, QIcon::Disabled).toImage()) ==
                Premultiplied(StoredGlyph(row, 1)));
  }
}

// The glyphs were the 1x pictures scaled up: soft at 1.5, blocky at 2.
TEST_P(ButtonGlyphTest, AtOtherRatiosIsDrawnForTheDevicePixels) {
  const GlyphRow& row = GetParam();
  const QIcon icon = GlyphOf(row);
  for (const double ratio : {1.25, 1.5, 2.0, 3.0}) {
    SCOPED_TRACE(ratio);
    const QPixmap normal = icon.pixmap(row.Size, ratio);
    // Sizes that do not come out whole are rounded up: 18 at 1.25 is 22.5 and gives 23.
    EXPECT_EQ(normal.size(), QSize(int(std::ceil(row.Size.width() * ratio)),
                                   int(std::ceil(row.Size.height() * ratio))));
    EXPECT_EQ(normal.devicePixelRatio(), ratio);
    const auto drawn = ui::DrawGlyph(QString::fromLatin1(row.Name), ui::GlyphLook::Normal, ratio);
    ASSERT_TRUE(drawn);
    EXPECT_TRUE(Premultiplied(normal.toImage()) == Premultiplied(*drawn));
    EXPECT_EQ(qAlpha(normal.toImage().pixel(0, normal.height() - 1)), 0);
    // Holds for the one-glyph strip too, so a disabled look has to be made where none is stored.
    EXPECT_NE(icon.pixmap(row.Size, ratio, QIcon::Disabled).toImage(), normal.toImage());
  }
}

// Drawn four times finer and seen from afar, the shapes cover the pixels the picture has.
TEST_P(ButtonGlyphTest, DrawnShapesFollowThePixelPicture) {
  const GlyphRow& row = GetParam();
  const QImage stored = StoredGlyph(row, 0);
  const auto drawn = ui::DrawGlyph(QString::fromLatin1(row.Name), ui::GlyphLook::Normal, 4.0);
  ASSERT_TRUE(drawn);
  int shown = 0, differing = 0;
  for (int y = 0; y < stored.height(); ++y) {
    for (int x = 0; x < stored.width(); ++x) {
      int cover = 0;
      for (int dy = 0; dy < 4; ++dy)
        for (int dx = 0; dx < 4; ++dx) cover += qAlpha(drawn->pixel(4 * x + dx, 4 * y + dy));
      // Sixteen fine pixels make up one stored pixel, so cover runs from 0 to 16 * 255 = 4080;
      // from half of that, 2040, the drawn shape counts as being there.
      const bool drawnThere = cover >= 8 * 255;
      const bool storedThere = qAlpha(stored.pixel(x, y)) != 0;
      shown += storedThere;
      differing += drawnThere != storedThere;
    }
  }
  // The division drops the remainder: 95 shown pixels allow 9 that differ.
  EXPECT_LE(differing, shown / 10) << differing << " of " << shown << " pixels";
}

INSTANTIATE_TEST_SUITE_P(EveryGlyph, ButtonGlyphTest, ::testing::ValuesIn(Glyphs),
                         [](const auto& Info) {
                           // GoogleTest allows only letters, digits and underscores in a test's
                           // name, so the extension goes: ok_glyph.bmp becomes ok_glyph.
                           std::string name = Info.param.Name;
                           return name.substr(0, name.find('.'));
                         });

TEST(GlyphPictures, DrawsNothingForAnotherPicture) {
  EXPECT_FALSE(ui::DrawGlyph(QStringLiteral("banner.jpg"), ui::GlyphLook::Normal, 2.0));
}

}  // namespace
