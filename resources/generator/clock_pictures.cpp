// SPDX-License-Identifier: MIT
// Draws the clock window's skin (its face from ui/SkinPicture, which the program also draws at
// other pixel ratios) and the application icon. The output depends only on this code,
// so running it again gives the same bytes.
//
// Usage: draw_clock_pictures <resources folder>

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <QSvgGenerator>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "ui/SkinPicture.h"

namespace {

const QColor Teal(0, 128, 128);

QImage DrawSkin() {
  QImage image(ui::SkinPictureSize, QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      image.setPixel(x, y, ui::InsideSkinOutline(x, y) ? ui::SkinFaceColour(x, y) : Teal.rgb());
    }
  }
  return image;
}

// The icon's side in the units PaintIcon draws in.
constexpr int IconUnits = 64;

// A stopwatch: a steel case with a crown and a side button, a white dial with ticks and one hand.
// Drawn once for every size and for the scalable picture, so all of them show the same thing.
void PaintIcon(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing);

  const QPointF centre(32, 36);
  // Crown and side button.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(90, 90, 110));
  p.drawRoundedRect(QRectF(27, 2, 10, 7), 2, 2);
  p.drawRect(QRectF(30, 8, 4, 5));
  p.save();
  p.translate(centre);
  p.rotate(45);
  p.drawRoundedRect(QRectF(-3, -33, 6, 7), 1.5, 1.5);
  p.restore();

  // Case and dial.
  QRadialGradient steel(centre - QPointF(8, 8), 34);
  steel.setColorAt(0, QColor(200, 200, 215));
  steel.setColorAt(1, QColor(60, 40, 150));
  p.setBrush(steel);
  p.drawEllipse(centre, 27, 27);
  p.setBrush(QColor(250, 250, 255));
  p.drawEllipse(centre, 22, 22);

  // Twelve ticks, the quarters longer.
  p.setPen(QPen(QColor(40, 20, 110), 2.4, Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < 12; ++i) {
    const double angle = i * M_PI / 6.0;
    const double inner = i % 3 == 0 ? 15.0 : 18.0;
    const QPointF direction(std::sin(angle), -std::cos(angle));
    p.drawLine(centre + direction * inner, centre + direction * 20.0);
  }

  // A red hand at about ten seconds.
  p.setPen(QPen(QColor(210, 40, 30), 3.0, Qt::SolidLine, Qt::RoundCap));
  const double hand = M_PI / 3.0;
  p.drawLine(centre, centre + QPointF(std::sin(hand), -std::cos(hand)) * 17.0);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(40, 20, 110));
  p.drawEllipse(centre, 3, 3);
}

QImage DrawIcon(int Size) {
  QImage image(Size, Size, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.scale(Size / double(IconUnits), Size / double(IconUnits));
  PaintIcon(p);
  p.end();
  return image;
}

bool SaveScalableIcon(const QString& Path) {
  QSvgGenerator svg;
  svg.setFileName(Path);
  svg.setSize(QSize(IconUnits, IconUnits));
  svg.setViewBox(QRect(0, 0, IconUnits, IconUnits));
  svg.setTitle(QStringLiteral("Quorbel StopWatch"));
  QPainter p;
  if (!p.begin(&svg)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(Path));
    return false;
  }
  PaintIcon(p);
  return p.end();
}

bool Save(const QImage& Image, const QString& Path, const char* Format) {
  if (Image.save(Path, Format)) return true;
  std::fprintf(stderr, "cannot write %s\n", qPrintable(Path));
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication application(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <resources folder>\n", argv[0]);
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  // The bitmap writer stores 24 bits a pixel for an RGB image without alpha.
  bool ok = Save(DrawSkin().convertToFormat(QImage::Format_RGB888), folder + "/skin.bmp", "BMP");
  // The program embeds the small sizes; the icon theme takes all of them and the scalable one.
  for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
    ok = Save(DrawIcon(size), folder + QString("/stopwatch-%1.png").arg(size), "PNG") && ok;
  }
  ok = SaveScalableIcon(folder + "/stopwatch.svg") && ok;
  return ok ? 0 : 1;
}
