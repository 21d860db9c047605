// SPDX-License-Identifier: MIT
// Draws the clock window's skin and the application icon, from ui/SkinPicture and
// ui/IconPicture, which the program also draws at other pixel ratios. The output depends only on
// this code, so running it again gives the same bytes.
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

#include "ui/IconPicture.h"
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

bool SaveScalableIcon(const QString& Path) {
  QSvgGenerator svg;
  svg.setFileName(Path);
  svg.setSize(QSize(ui::IconUnits, ui::IconUnits));
  svg.setViewBox(QRect(0, 0, ui::IconUnits, ui::IconUnits));
  svg.setTitle(QStringLiteral("Quorbel StopWatch"));
  QPainter p;
  if (!p.begin(&svg)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(Path));
    return false;
  }
  ui::PaintIcon(p);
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
    ok = Save(ui::DrawIcon(size), folder + QString("/stopwatch-%1.png").arg(size), "PNG") && ok;
  }
  ok = SaveScalableIcon(folder + "/stopwatch.svg") && ok;
  return ok ? 0 : 1;
}
