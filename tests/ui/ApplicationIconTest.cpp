// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <ostream>
#include <string>

#include "ui/ApplicationIcon.h"
#include "ui/EmbeddedImage.h"
#include "ui/IconPicture.h"

namespace {

// Compared premultiplied, as a pixmap keeps them.
QImage Pixels(const QImage& Image) {
  return Image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

TEST(IconPicture, DrawsThePicturesItsGeneratorStored) {
  // Compares what DrawIcon paints with the stored picture of that side, pixel for pixel.
  // SCOPED_TRACE adds the side to a failure, since the five sizes share one EXPECT line.
  for (const int side : {16, 22, 32, 48, 64}) {
    SCOPED_TRACE(side);
    const QImage stored = ui::EmbeddedImage(QStringLiteral("stopwatch-%1.png").arg(side));
    EXPECT_TRUE(Pixels(ui::DrawIcon(side)) == Pixels(stored));
  }
}

TEST(ApplicationIcon, ShowsTheStoredPicturesAtTheirOwnSizes) {
  const QIcon icon = ui::ApplicationIcon();
  EXPECT_EQ(icon.availableSizes(),
            (QList<QSize>{{16, 16}, {22, 22}, {32, 32}, {48, 48}, {64, 64}}));
  for (const int side : {16, 22, 32, 48, 64}) {
    SCOPED_TRACE(side);
    const QImage stored = ui::EmbeddedImage(QStringLiteral("stopwatch-%1.png").arg(side));
    EXPECT_TRUE(Pixels(icon.pixmap(side, side).toImage()) == Pixels(stored));
  }
}

// One slot to show the icon in: Side is in logical pixels and DevicePixels is Side times Ratio, so
// 22 at 1.5 makes 33.
struct ScaleRow {
  const char* Name;
  int Side;
  qreal Ratio;
  int DevicePixels;
};
// GoogleTest finds this by argument-dependent lookup and prints the row's name in failures instead
// of its raw bytes.
void PrintTo(const ScaleRow& Row, std::ostream* Out) {
  *Out << Row.Name;
}

class ApplicationIconAtScale : public ::testing::TestWithParam<ScaleRow> {};

// The notification area's icon once stayed a 22-pixel picture in a slot twice as wide.
TEST_P(ApplicationIconAtScale, IsDrawnForTheDevicePixelsItIsShownAt) {
  const ScaleRow& row = GetParam();
  const QIcon icon = ui::ApplicationIcon();
  // Size and ratio are asked for apart; the pixmap that comes back counts device pixels, 44 for a
  // side of 22 at a ratio of 2.
  const QPixmap pixmap = icon.pixmap(QSize(row.Side, row.Side), row.Ratio);
  EXPECT_EQ(pixmap.size(), QSize(row.DevicePixels, row.DevicePixels));
  EXPECT_EQ(pixmap.devicePixelRatio(), row.Ratio);
  EXPECT_TRUE(Pixels(pixmap.toImage()) == Pixels(ui::DrawIcon(row.DevicePixels)));

  // As the notification area paints it into its slot.
  QImage slot(row.DevicePixels, row.DevicePixels, QImage::Format_ARGB32_Premultiplied);
  // Set before the painter starts, so that painting uses logical coordinates: at a ratio of 2 the
  // 22-pixel rectangle below fills all 44 pixels.
  slot.setDevicePixelRatio(row.Ratio);
  // A new QImage holds undefined pixels, which would show through wherever the icon is
  // see-through.
  slot.fill(Qt::transparent);
  QPainter painter(&slot);
  icon.paint(&painter, QRect(0, 0, row.Side, row.Side));
  painter.end();
  EXPECT_TRUE(Pixels(slot) == Pixels(ui::DrawIcon(row.DevicePixels)));
}

// The side of 40 is not among the stored ones, so that row needs a freshly drawn picture even at a
// ratio of 1.
INSTANTIATE_TEST_SUITE_P(Slots, ApplicationIconAtScale,
                         ::testing::Values(ScaleRow{"TrayAtTwice", 22, 2.0, 44},
                                           ScaleRow{"TrayAtThrice", 22, 3.0, 66},
                                           ScaleRow{"TrayAtOneAndAHalf", 22, 1.5, 33},
                                           ScaleRow{"MenuAtOneAndAQuarter", 16, 1.25, 20},
                                           ScaleRow{"MenuAtTwice", 16, 2.0, 32},
                                           ScaleRow{"TrayAtOne", 22, 1.0, 22},
                                           ScaleRow{"AnUnstoredSizeAtOne", 40, 1.0, 40}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

}  // namespace
