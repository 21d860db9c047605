// SPDX-License-Identifier: MIT
// Draws the dialogs' pictures: the maker's banner (from ui/BannerPicture, which the program also
// draws at other pixel ratios) and the OK, Cancel and Close button glyphs.
// Everything is drawn from fixed pixel maps and shapes (no system fonts), so the output is the same
// on every machine with the same Qt. Usage: draw_dialog_pictures <resources folder>
#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <array>
#include <cstdio>
#include <map>
#include <string_view>
#include <vector>

#include "ui/BannerPicture.h"

namespace {

// The sixteen colours of the classic palette; glyphs use only these.
const std::map<char, QRgb> kPalette = {
    {'k', qRgb(0, 0, 0)},       {'m', qRgb(128, 0, 0)},     {'g', qRgb(0, 128, 0)},
    {'o', qRgb(128, 128, 0)},   {'n', qRgb(0, 0, 128)},     {'p', qRgb(128, 0, 128)},
    {'t', qRgb(0, 128, 128)},   {'s', qRgb(192, 192, 192)}, {'d', qRgb(128, 128, 128)},
    {'r', qRgb(255, 0, 0)},     {'l', qRgb(0, 255, 0)},     {'y', qRgb(255, 255, 0)},
    {'b', qRgb(0, 0, 255)},     {'f', qRgb(255, 0, 255)},   {'a', qRgb(0, 255, 255)},
    {'w', qRgb(255, 255, 255)},
};

QVector<QRgb> PaletteTable() {
  QVector<QRgb> table;
  for (const auto& [key, rgb] : kPalette) table.push_back(rgb);
  return table;
}

bool Fail(const char* What) {
  std::fprintf(stderr, "draw_dialog_pictures: %s\n", What);
  return false;
}

// A picture from rows of palette letters; '.' is the given background letter.
QImage FromRows(const std::vector<std::string_view>& Rows, char Background) {
  const int height = static_cast<int>(Rows.size());
  const int width = static_cast<int>(Rows.front().size());
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    if (static_cast<int>(Rows[y].size()) != width) Fail("ragged pixel map");
    for (int x = 0; x < width; ++x) {
      const char c = Rows[y][x] == '.' ? Background : Rows[y][x];
      image.setPixel(x, y, kPalette.at(c));
    }
  }
  return image;
}

// The disabled look: the shape in dark grey with a white highlight one pixel down and right.
QImage Greyed(const QImage& Normal, QRgb Background) {
  QImage out(Normal.size(), QImage::Format_RGB32);
  out.fill(Background);
  for (int y = 0; y < Normal.height(); ++y)
    for (int x = 0; x < Normal.width(); ++x)
      if (Normal.pixel(x, y) != Background && x + 1 < out.width() && y + 1 < out.height())
        out.setPixel(x + 1, y + 1, kPalette.at('w'));
  for (int y = 0; y < Normal.height(); ++y)
    for (int x = 0; x < Normal.width(); ++x)
      if (Normal.pixel(x, y) != Background) out.setPixel(x, y, kPalette.at('d'));
  return out;
}

// Normal and greyed images side by side, as a button expects them.
QImage TwoStateGlyph(const QImage& Normal, QRgb Background) {
  QImage both(Normal.width() * 2, Normal.height(), QImage::Format_RGB32);
  QPainter painter(&both);
  painter.drawImage(0, 0, Normal);
  painter.drawImage(Normal.width(), 0, Greyed(Normal, Background));
  painter.end();
  return both;
}

QImage OkGlyph() {
  // A green check mark on olive: a short arm down to the right, a long arm up to the right, both
  // three pixels thick, lit along their upper edge.
  QImage image(18, 18, QImage::Format_RGB32);
  image.fill(kPalette.at('o'));
  for (int y = 0; y < 18; ++y)
    for (int x = 0; x < 18; ++x) {
      const int shortArm = y - x;
      const int longArm = x + y;
      if (x >= 3 && x <= 8 && shortArm >= 5 && shortArm <= 7)
        image.setPixel(x, y, kPalette.at(shortArm == 5 ? 'l' : 'g'));
      if (x >= 7 && x <= 15 && y >= 4 && longArm >= 19 && longArm <= 21)
        image.setPixel(x, y, kPalette.at(longArm == 19 && x > 8 ? 'l' : 'g'));
    }
  return image;
}

QImage CancelGlyph() {
  // A red cross on olive, drawn from its two diagonals.
  QImage image(18, 18, QImage::Format_RGB32);
  image.fill(kPalette.at('o'));
  for (int y = 4; y <= 13; ++y)
    for (int x = 4; x <= 13; ++x) {
      const int a = x - y;
      const int b = x + y - 17;
      if (a >= -1 && a <= 1) image.setPixel(x, y, kPalette.at(a == 1 ? 'm' : 'r'));
      if (b >= -1 && b <= 1) image.setPixel(x, y, kPalette.at(b == 1 ? 'm' : 'r'));
    }
  return image;
}

QImage CloseGlyph() {
  // An open door with an arrow pointing left towards it, on white.
  return FromRows(
      {
          "....................",
          "..kkkkkkk...........",
          "..kmnnnnk...........",
          "..kmmnnnk...........",
          "..kmmmnnk.......g...",
          "..kmmmnnk......gg...",
          "..kmmmnnk.....glg...",
          "..kmmmnnk....gllgggg",
          "..kmymnnk...glllllll",
          "..kmmmnnk....gllgggg",
          "..kmmmnnk.....glg...",
          "..kmmmnnk......gg...",
          "..kmmmnnk.......g...",
          "..kkmmnnk...........",
          "..kkkmkkk...........",
          "....................",
      },
      'w');
}

bool SaveGlyph(const QImage& Image, const QString& Path) {
  // Exact palette colours only, so the conversion is a lookup, not a dither.
  const QImage indexed = Image.convertToFormat(QImage::Format_Indexed8, PaletteTable(),
                                               Qt::ThresholdDither | Qt::AvoidDither);
  return indexed.save(Path, "BMP") || Fail("cannot write a glyph");
}

bool SaveJpeg(const QImage& Image, const QString& Path) {
  QImageWriter writer(Path, "jpeg");
  writer.setQuality(92);
  writer.setOptimizedWrite(false);
  writer.setProgressiveScanWrite(false);
  return writer.write(Image) || Fail("cannot write the banner");
}

}  // namespace

int main(int argc, char** argv) {
  // No windowing system needed: raster painting only, no fonts.
  QCoreApplication app(argc, argv);
  if (argc != 2) {
    Fail("usage: draw_dialog_pictures <resources folder>");
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  const QRgb olive = kPalette.at('o');
  const bool ok =
      SaveJpeg(ui::DrawBanner(1), folder.filePath("banner.jpg")) &&
      SaveGlyph(TwoStateGlyph(OkGlyph(), olive), folder.filePath("ok_glyph.bmp")) &&
      SaveGlyph(TwoStateGlyph(CancelGlyph(), olive), folder.filePath("cancel_glyph.bmp")) &&
      SaveGlyph(CloseGlyph(), folder.filePath("close_glyph.bmp"));
  return ok ? 0 : 1;
}
