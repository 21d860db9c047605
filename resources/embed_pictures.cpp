// SPDX-License-Identifier: MIT
// Decodes the program's pictures at build time into a C++ source of plain pixel arrays, so that
// the program shows them without an image reader: a reader first scans every image plugin
// installed, which costs a start milliseconds on a desktop with many.
//
// Usage: embed_pictures <output.cpp> <picture> [<picture>...]
// Each picture is embedded under its file name. Exit status 1, and no output, when a picture
// cannot be read or the output cannot be written.

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>
#include <QString>
#include <cstdio>

namespace {

// Eight pixels a line, each as 0xAARRGGBB.
QByteArray PixelArray(const QString& Variable, const QImage& Picture) {
  QByteArray text = "constexpr std::uint32_t " + Variable.toLatin1() + "[] = {";
  for (int y = 0; y < Picture.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(Picture.constScanLine(y));
    for (int x = 0; x < Picture.width(); ++x) {
      text += x % 8 == 0 ? "\n    0x" : " 0x";
      text += QByteArray::number(row[x], 16).rightJustified(8, '0') + "u,";
    }
  }
  return text + "\n};\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: embed_pictures <output.cpp> <picture> [<picture>...]\n");
    return 1;
  }
  QByteArray arrays;
  QByteArray table;
  for (int i = 2; i < argc; ++i) {
    const QString path = QString::fromLocal8Bit(argv[i]);
    QImage picture(path);
    if (picture.isNull()) {
      std::fprintf(stderr, "embed_pictures: cannot read %s\n", argv[i]);
      return 1;
    }
    const bool hasAlpha = picture.hasAlphaChannel();
    picture = picture.convertToFormat(hasAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    const QString variable = QStringLiteral("Picture%1").arg(i - 2);
    arrays += PixelArray(variable, picture);
    table += QStringLiteral("    {\"%1\", %2, %3, %4, %5},\n")
                 .arg(QFileInfo(path).fileName())
                 .arg(picture.width())
                 .arg(picture.height())
                 .arg(hasAlpha ? "true" : "false")
                 .arg(variable)
                 .toLatin1();
  }
  QSaveFile out(QString::fromLocal8Bit(argv[1]));
  if (!out.open(QIODevice::WriteOnly)) {
    std::fprintf(stderr, "embed_pictures: cannot write %s\n", argv[1]);
    return 1;
  }
  out.write(
      "// Written by embed_pictures from the pictures in resources/; not to be edited.\n"
      "#include <cstdint>\n\n#include \"ui/EmbeddedImage.h\"\n\nnamespace ui {\nnamespace {\n\n");
  out.write(arrays);
  out.write("\nconstexpr EmbeddedPixels Pictures[] = {\n" + table + "};\n\n}  // namespace\n\n");
  out.write(
      "std::span<const EmbeddedPixels> EmbeddedPictures() {\n  return Pictures;\n}\n\n"
      "}  // namespace ui\n");
  if (!out.commit()) {
    std::fprintf(stderr, "embed_pictures: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
