// SPDX-License-Identifier: MIT
#include "ui/BannerPicture.h"

#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <array>
#include <cmath>
#include <map>
#include <string_view>

namespace ui {

namespace {

// Capital letters of a 5 by 7 pixel font, only those the banner needs.
const std::map<char, std::array<std::string_view, 7>> Letters = {
    {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'B', {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
    {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {'F', {"#####", "#....", "#....", "####.", "#....", "#....", "#...."}},
    {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
    {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'Q', {".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"}},
    {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
    {'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
    {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'W', {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "##.##", "#...#"}},
};

// Paints each '#' of a letter as a square of Scale by Scale, with Left and Top as the corner of
// the first letter. The lookup throws for a character without an entry in Letters, so new banner
// text needs its letters added there first.
void DrawText(QPainter& Painter, int Left, int Top, int Scale, std::string_view Text,
              const QColor& Colour) {
  int x = Left;
  for (const char c : Text) {
    const auto& rows = Letters.at(c);
    for (int row = 0; row < 7; ++row)
      for (int col = 0; col < 5; ++col)
        if (rows[row][col] == '#')
          Painter.fillRect(x + col * Scale, Top + row * Scale, Scale, Scale, Colour);
    // Five columns and one blank one: at scale 3 a letter takes 18 pixels, so the seventh letter
    // of a text begun at 44 starts at 152.
    x += 6 * Scale;
  }
}

// Paints from back to front: the rim hides the lower 2 pixels of the knob, and the face leaves a
// 2-pixel ring of the rim. With centre (21, 22) and radius 13 the drawing runs from y 4 to y 37,
// inside the banner's 40 rows.
void DrawStopwatch(QPainter& Painter, QPointF Centre, qreal Radius) {
  Painter.setRenderHint(QPainter::Antialiasing, true);
  Painter.setPen(Qt::NoPen);
  Painter.setBrush(QColor(230, 190, 40));
  Painter.drawRect(QRectF(Centre.x() - 3, Centre.y() - Radius - 5, 6, 5));
  Painter.setBrush(QColor(20, 30, 60));
  Painter.drawEllipse(Centre, Radius + 2, Radius + 2);
  Painter.setBrush(QColor(245, 248, 255));
  Painter.drawEllipse(Centre, Radius, Radius);
  Painter.setPen(QPen(QColor(20, 30, 60), 1.5));
  for (int tick = 0; tick < 12; ++tick) {
    // Saving and restoring keeps the turns from adding up. Each mark is drawn pointing straight up
    // and turned into place; at radius 13 every third one is 3 pixels long, the others 1.5.
    Painter.save();
    Painter.translate(Centre);
    Painter.rotate(tick * 30.0);
    Painter.drawLine(QPointF(0, -Radius + 1.5), QPointF(0, -Radius + (tick % 3 == 0 ? 4.5 : 3)));
    Painter.restore();
  }
  Painter.setPen(QPen(QColor(200, 30, 30), 2, Qt::SolidLine, Qt::RoundCap));
  // Equal steps right and up point the hand at 45 degrees; at radius 13 each is 7.15, a length of
  // about 10.1, which stays within the face.
  Painter.drawLine(Centre, Centre + QPointF(Radius * 0.55, -Radius * 0.55));
  Painter.setPen(Qt::NoPen);
  Painter.setBrush(QColor(200, 30, 30));
  Painter.drawEllipse(Centre, 1.8, 1.8);
  // The letters painted afterwards need hard pixel edges.
  Painter.setRenderHint(QPainter::Antialiasing, false);
}

}  // namespace

QImage DrawBanner(qreal Ratio) {
  // Rounded up so that a fractional size loses no pixels: a width of 184 at ratio 1.3 is 239.2 and
  // becomes 240.
  QImage image(static_cast<int>(std::ceil(BannerSize.width() * Ratio)),
               static_cast<int>(std::ceil(BannerSize.height() * Ratio)), QImage::Format_RGB32);
  // The painter then draws in the banner's own pixels.
  image.setDevicePixelRatio(Ratio);
  QPainter painter(&image);
  QLinearGradient sky(0, 0, 0, 40);
  sky.setColorAt(0, QColor(70, 130, 210));
  sky.setColorAt(0.5, QColor(25, 75, 160));
  sky.setColorAt(1, QColor(10, 35, 95));
  painter.fillRect(QRect(QPoint(0, 0), BannerSize), sky);
  painter.fillRect(0, 0, 184, 1, QColor(150, 190, 240));
  DrawStopwatch(painter, QPointF(21, 22), 13);
  // The order matters: the dark copy, one pixel right and down, is the shadow under the white
  // text, and the yellow Q then covers the white one exactly because it starts at the same point.
  DrawText(painter, 45, 5, 3, "QUORBEL", QColor(5, 20, 60));
  DrawText(painter, 44, 4, 3, "QUORBEL", QColor(255, 255, 255));
  DrawText(painter, 44, 4, 3, "Q", QColor(255, 210, 60));
  DrawText(painter, 45, 30, 1, "SOFTWARE", QColor(170, 205, 255));
  // Painting must be finished before the image is handed out.
  painter.end();
  return image;
}

}  // namespace ui
