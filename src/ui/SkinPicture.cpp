// SPDX-License-Identifier: MIT
#include "ui/SkinPicture.h"

#include <QtGlobal>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace ui {

namespace {

constexpr double CornerRadius = 7.0;

struct Rgb {
  int R, G, B;
};

// Rounded at each step, as the generator's colours always were.
Rgb Mix(const Rgb& A, const Rgb& B, double T) {
  T = std::clamp(T, 0.0, 1.0);
  return {qRound(A.R + (B.R - A.R) * T), qRound(A.G + (B.G - A.G) * T),
          qRound(A.B + (B.B - A.B) * T)};
}

// The glossy upper half: dark violet on the left to lavender on the right, a touch lighter
// towards the top.
Rgb UpperBase(double X) {
  return Mix({72, 44, 154}, {157, 145, 199}, X / (SkinPictureSize.width() - 1));
}
Rgb UpperColour(const Rgb& Base, double Y) {
  return Mix(Base, {255, 255, 255}, 0.10 * (1.0 - Y / 34.0));
}

// The deep blue lower half: flat to row 50, then brightening to row 70.
Rgb LowerColour(double Y) {
  const Rgb deep{32, 0, 130};
  const Rgb middle{57, 0, 208};
  const Rgb bright{74, 0, 255};
  if (Y <= 50) return deep;
  if (Y <= 60) return Mix(deep, middle, (Y - 50) / 10.0);
  if (Y <= 70) return Mix(middle, bright, (Y - 60) / 10.0);
  return bright;
}

// The wavy edge between the halves, near row 35.
double WaveRow(double X) {
  return 34.5 + 1.6 * std::sin(2.0 * std::numbers::pi * X / 44.0);
}

// The first and last pixel of the shape's size (in window pixels) that device pixel Index
// touches at Ratio.
std::pair<int, int> TouchedPixels(int Index, qreal Ratio, int Size) {
  const int first = static_cast<int>(std::floor(Index / Ratio));
  const int last = static_cast<int>(std::ceil((Index + 1) / Ratio)) - 1;
  return {std::clamp(first, 0, Size - 1), std::clamp(last, 0, Size - 1)};
}

// Whether a pixel of the stretched skin in Columns and Rows belongs to the window's shape.
bool TouchesShape(const QImage& Stretched, QRgb ColourKey, std::pair<int, int> Columns,
                  std::pair<int, int> Rows) {
  for (int y = Rows.first; y <= Rows.second; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(Stretched.constScanLine(y));
    for (int x = Columns.first; x <= Columns.second; ++x) {
      if (row[x] != ColourKey) return true;
    }
  }
  return false;
}

// What the face's colour at a point takes from its column.
struct FaceColumn {
  Rgb UpperBase;
  double Wave;
};

FaceColumn ColumnAt(double X) {
  return {UpperBase(X), WaveRow(X)};
}

QRgb FaceColour(const FaceColumn& Column, double Y) {
  // A soft blend of about two rows across the wave.
  const double t = (Y - Column.Wave + 1.0) / 2.0;
  const Rgb colour = Mix(UpperColour(Column.UpperBase, Y), LowerColour(Y), t);
  return qRgb(colour.R, colour.G, colour.B);
}

// A column of device pixels: the window's pixels it touches and its part of the face's colour.
struct DeviceColumn {
  std::pair<int, int> Touched;
  FaceColumn Face;
};

// Worked out once for all rows; from the window's pixels to the picture's, centre to centre.
std::vector<DeviceColumn> DeviceColumns(int Count, qreal Ratio, int WindowWidth) {
  const double toPictureX = double(SkinPictureSize.width()) / WindowWidth;
  std::vector<DeviceColumn> columns;
  columns.reserve(static_cast<std::size_t>(std::max(Count, 0)));
  for (int x = 0; x < Count; ++x) {
    columns.push_back(
        {TouchedPixels(x, Ratio, WindowWidth), ColumnAt((x + 0.5) / Ratio * toPictureX - 0.5)});
  }
  return columns;
}

}  // namespace

bool InsideSkinOutline(int X, int Y) {
  const double left = 1, top = 1, right = SkinPictureSize.width() - 2,
               bottom = SkinPictureSize.height() - 2;
  if (X < left || X > right || Y < top || Y > bottom) return false;
  const double cx = X < left + CornerRadius    ? left + CornerRadius
                    : X > right - CornerRadius ? right - CornerRadius
                                               : X;
  const double cy = Y < top + CornerRadius      ? top + CornerRadius
                    : Y > bottom - CornerRadius ? bottom - CornerRadius
                                                : Y;
  return std::hypot(X - cx, Y - cy) <= CornerRadius;
}

QRgb SkinFaceColour(double X, double Y) {
  return FaceColour(ColumnAt(X), Y);
}

QImage SkinAtRatio(const QImage& Stretched, qreal Ratio, QRgb ColourKey) {
  if (Ratio == 1.0) return Stretched;
  const QSize size(static_cast<int>(std::ceil(Stretched.width() * Ratio)),
                   static_cast<int>(std::ceil(Stretched.height() * Ratio)));
  QImage skin(size, QImage::Format_RGB32);
  const std::vector<DeviceColumn> columns = DeviceColumns(size.width(), Ratio, Stretched.width());
  const double toPictureY = double(SkinPictureSize.height()) / Stretched.height();
  for (int y = 0; y < size.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(skin.scanLine(y));
    const auto rows = TouchedPixels(y, Ratio, Stretched.height());
    const double pictureY = (y + 0.5) / Ratio * toPictureY - 0.5;
    for (int x = 0; x < size.width(); ++x) {
      const DeviceColumn& column = columns[std::size_t(x)];
      row[x] = TouchesShape(Stretched, ColourKey, column.Touched, rows)
                   ? FaceColour(column.Face, pictureY)
                   : ColourKey;
    }
  }
  skin.setDevicePixelRatio(Ratio);
  return skin;
}

}  // namespace ui
