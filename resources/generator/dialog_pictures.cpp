// SPDX-License-Identifier: MIT
// Draws the dialogs' pictures: the maker's banner and the OK, Cancel and Close button glyphs.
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

// Capital letters of a 5 by 7 pixel font, only those the banner needs.
const std::map<char, std::array<std::string_view, 7>> kLetters = {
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

void DrawText(QPainter& Painter, int Left, int Top, int Scale, std::string_view Text,
              const QColor& Colour) {
  int x = Left;
  for (const char c : Text) {
    const auto& rows = kLetters.at(c);
    for (int row = 0; row < 7; ++row)
      for (int col = 0; col < 5; ++col)
        if (rows[row][col] == '#')
          Painter.fillRect(x + col * Scale, Top + row * Scale, Scale, Scale, Colour);
    x += 6 * Scale;
  }
}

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
    Painter.save();
    Painter.translate(Centre);
    Painter.rotate(tick * 30.0);
    Painter.drawLine(QPointF(0, -Radius + 1.5), QPointF(0, -Radius + (tick % 3 == 0 ? 4.5 : 3)));
    Painter.restore();
  }
  Painter.setPen(QPen(QColor(200, 30, 30), 2, Qt::SolidLine, Qt::RoundCap));
  Painter.drawLine(Centre, Centre + QPointF(Radius * 0.55, -Radius * 0.55));
  Painter.setPen(Qt::NoPen);
  Painter.setBrush(QColor(200, 30, 30));
  Painter.drawEllipse(Centre, 1.8, 1.8);
  Painter.setRenderHint(QPainter::Antialiasing, false);
}

QImage Banner() {
  QImage image(184, 40, QImage::Format_RGB32);
  QPainter painter(&image);
  QLinearGradient sky(0, 0, 0, 40);
  sky.setColorAt(0, QColor(70, 130, 210));
  sky.setColorAt(0.5, QColor(25, 75, 160));
  sky.setColorAt(1, QColor(10, 35, 95));
  painter.fillRect(image.rect(), sky);
  painter.fillRect(0, 0, 184, 1, QColor(150, 190, 240));
  DrawStopwatch(painter, QPointF(21, 22), 13);
  DrawText(painter, 45, 5, 3, "QUORBEL", QColor(5, 20, 60));
  DrawText(painter, 44, 4, 3, "QUORBEL", QColor(255, 255, 255));
  DrawText(painter, 44, 4, 3, "Q", QColor(255, 210, 60));
  DrawText(painter, 45, 30, 1, "SOFTWARE", QColor(170, 205, 255));
  painter.end();
  return image;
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
      SaveJpeg(Banner(), folder.filePath("banner.jpg")) &&
      SaveGlyph(TwoStateGlyph(OkGlyph(), olive), folder.filePath("ok_glyph.bmp")) &&
      SaveGlyph(TwoStateGlyph(CancelGlyph(), olive), folder.filePath("cancel_glyph.bmp")) &&
      SaveGlyph(CloseGlyph(), folder.filePath("close_glyph.bmp"));
  return ok ? 0 : 1;
}
