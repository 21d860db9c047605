// SPDX-License-Identifier: MIT
// Draws the clock window's skin and the application icon. The output depends only on this code,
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

namespace {

constexpr int SkinWidth = 134;
constexpr int SkinHeight = 80;
constexpr double CornerRadius = 7.0;
const QColor Teal(0, 128, 128);

QColor Mix(const QColor& A, const QColor& B, double T) {
  T = std::clamp(T, 0.0, 1.0);
  return QColor::fromRgb(qRound(A.red() + (B.red() - A.red()) * T),
                         qRound(A.green() + (B.green() - A.green()) * T),
                         qRound(A.blue() + (B.blue() - A.blue()) * T));
}

// Inside the rounded rectangle that spans pixels 1..Width-2 and 1..Height-2; the edge is hard so
// that the colour key leaves no teal fringe.
bool InsideSkin(int X, int Y) {
  const double left = 1, top = 1, right = SkinWidth - 2, bottom = SkinHeight - 2;
  if (X < left || X > right || Y < top || Y > bottom) return false;
  const double cx = X < left + CornerRadius    ? left + CornerRadius
                    : X > right - CornerRadius ? right - CornerRadius
                                               : X;
  const double cy = Y < top + CornerRadius      ? top + CornerRadius
                    : Y > bottom - CornerRadius ? bottom - CornerRadius
                                                : Y;
  return std::hypot(X - cx, Y - cy) <= CornerRadius;
}

// The glossy upper half: dark violet on the left to lavender on the right, a touch lighter
// towards the top.
QColor UpperColour(int X, int Y) {
  const QColor left(72, 44, 154);
  const QColor right(157, 145, 199);
  const QColor base = Mix(left, right, double(X) / (SkinWidth - 1));
  return Mix(base, QColor(255, 255, 255), 0.10 * (1.0 - double(Y) / 34.0));
}

// The deep blue lower half: flat to row 50, then brightening to row 70.
QColor LowerColour(int Y) {
  const QColor deep(32, 0, 130);
  const QColor middle(57, 0, 208);
  const QColor bright(74, 0, 255);
  if (Y <= 50) return deep;
  if (Y <= 60) return Mix(deep, middle, (Y - 50) / 10.0);
  if (Y <= 70) return Mix(middle, bright, (Y - 60) / 10.0);
  return bright;
}

// The wavy edge between the halves, near row 35.
double WaveRow(int X) {
  return 34.5 + 1.6 * std::sin(2.0 * M_PI * X / 44.0);
}

QImage DrawSkin() {
  QImage image(SkinWidth, SkinHeight, QImage::Format_RGB32);
  for (int y = 0; y < SkinHeight; ++y) {
    for (int x = 0; x < SkinWidth; ++x) {
      if (!InsideSkin(x, y)) {
        image.setPixelColor(x, y, Teal);
        continue;
      }
      // A soft blend of about two rows across the wave.
      const double t = (y - WaveRow(x) + 1.0) / 2.0;
      image.setPixelColor(x, y, Mix(UpperColour(x, y), LowerColour(y), t));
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
