// SPDX-License-Identifier: MIT
#include "ui/IconPicture.h"

#include <QColor>
#include <QPainter>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

namespace ui {

namespace {

// Smaller sizes get the 16-unit drawing: 19 pixels does, 20 already takes the 64-unit one.
constexpr int SmallIconPixels = 20;
const QColor Crown(90, 90, 110);
const QColor Ink(40, 20, 110);
const QColor Hand(210, 40, 30);
const QColor Dial(250, 250, 255);

// Light falls from the upper left: for radius 27 the bright point lies 8 units left and up, and
// the shade reaches its darkest 34 units from there, just short of the lower right rim.
QRadialGradient Steel(const QPointF& Centre, double Radius) {
  QRadialGradient steel(Centre - QPointF(Radius * 8 / 27, Radius * 8 / 27), Radius * 34 / 27);
  steel.setColorAt(0, QColor(200, 200, 215));
  steel.setColorAt(1, QColor(60, 40, 150));
  return steel;
}

// Unit vector for an angle in radians clockwise from twelve o'clock, y pointing down: 0 gives (0,
// -1), a quarter turn (1, 0).
QPointF Direction(double Angle) {
  return {std::sin(Angle), -std::cos(Angle)};
}

// The small icon on a grid of 16 units: the crown on whole units, a thinner case ring, the four
// quarter ticks and the hand as bold as the size allows.
void PaintSmallIcon(QPainter& Painter) {
  Painter.setRenderHint(QPainter::Antialiasing);
  const QPointF centre(8, 9.5);
  Painter.setPen(Qt::NoPen);
  Painter.setBrush(Crown);
  Painter.drawRect(QRectF(6, 0, 4, 2));
  Painter.drawRect(QRectF(7, 2, 2, 1.5));
  Painter.setBrush(Steel(centre, 6.5));
  // Reaches down to 9.5 + 6.5 = 16, the grid's very edge; the dial painted over it leaves a ring
  // 1.5 units wide.
  Painter.drawEllipse(centre, 6.5, 6.5);
  Painter.setBrush(Dial);
  Painter.drawEllipse(centre, 5, 5);
  Painter.setPen(QPen(Ink, 1.3, Qt::SolidLine, Qt::FlatCap));
  for (int i = 0; i < 4; ++i) {
    const QPointF direction = Direction(i * std::numbers::pi / 2);
    Painter.drawLine(centre + direction * 3.0, centre + direction * 4.7);
  }
  Painter.setPen(QPen(Hand, 1.5, Qt::SolidLine, Qt::RoundCap));
  Painter.drawLine(centre, centre + Direction(std::numbers::pi / 3) * 4.0);
  Painter.setPen(Qt::NoPen);
  Painter.setBrush(Ink);
  Painter.drawEllipse(centre, 1.1, 1.1);
}

}  // namespace

void PaintIcon(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing);

  const QPointF centre(32, 36);
  // Crown and side button.
  p.setPen(Qt::NoPen);
  p.setBrush(Crown);
  p.drawRoundedRect(QRectF(27, 2, 10, 7), 2, 2);
  p.drawRect(QRectF(30, 8, 4, 5));
  p.save();
  // With the origin at the dial's centre, the rotation carries a button drawn at twelve o'clock
  // round to the upper right.
  p.translate(centre);
  p.rotate(45);
  p.drawRoundedRect(QRectF(-3, -33, 6, 7), 1.5, 1.5);
  p.restore();

  // Case and dial.
  p.setBrush(Steel(centre, 27));
  // Painted after the crown and button to cover their inner ends: the button starts at radius 26,
  // inside the case's 27.
  p.drawEllipse(centre, 27, 27);
  p.setBrush(Dial);
  p.drawEllipse(centre, 22, 22);

  // Twelve ticks, the quarters longer.
  p.setPen(QPen(Ink, 2.4, Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < 12; ++i) {
    const double inner = i % 3 == 0 ? 15.0 : 18.0;
    const QPointF direction = Direction(i * std::numbers::pi / 6.0);
    p.drawLine(centre + direction * inner, centre + direction * 20.0);
  }

  // A red hand at about ten seconds.
  p.setPen(QPen(Hand, 3.0, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(centre, centre + Direction(std::numbers::pi / 3.0) * 17.0);
  p.setPen(Qt::NoPen);
  p.setBrush(Ink);
  p.drawEllipse(centre, 3, 3);
}

QImage DrawIcon(int Pixels) {
  QImage image(Pixels, Pixels, QImage::Format_ARGB32);
  // A new QImage's pixels are uninitialised, so the ground must be cleared first.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  const bool small = Pixels < SmallIconPixels;
  const double units = small ? 16.0 : IconUnits;
  // Maps drawing units to pixels: 48 pixels scale the 64-unit drawing by 0.75. The units are a
  // double, which keeps the division from truncating.
  painter.scale(Pixels / units, Pixels / units);
  if (small) {
    PaintSmallIcon(painter);
  } else {
    PaintIcon(painter);
  }
  painter.end();
  return image;
}

}  // namespace ui
