// SPDX-License-Identifier: MIT
#include "ui/ButtonGlyph.h"

#include <QImage>
#include <QPixmap>
#include <algorithm>

#include "ui/EmbeddedImage.h"

namespace ui {

QIcon ButtonGlyph(const QString& Name, int NumGlyphs) {
  const QImage strip = EmbeddedImage(Name).convertToFormat(QImage::Format_ARGB32);
  if (strip.isNull() || NumGlyphs < 1) return {};
  const QRgb transparent = strip.pixel(0, strip.height() - 1);
  const int width = strip.width() / NumGlyphs;
  QIcon icon;
  for (int i = 0; i < std::min(NumGlyphs, 2); ++i) {
    QImage glyph = strip.copy(i * width, 0, width, strip.height());
    for (int y = 0; y < glyph.height(); ++y)
      for (int x = 0; x < glyph.width(); ++x)
        if (glyph.pixel(x, y) == transparent) glyph.setPixel(x, y, qRgba(0, 0, 0, 0));
    icon.addPixmap(QPixmap::fromImage(glyph), i == 0 ? QIcon::Normal : QIcon::Disabled);
  }
  return icon;
}

}  // namespace ui
