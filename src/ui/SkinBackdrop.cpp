// SPDX-License-Identifier: MIT
#include "ui/SkinBackdrop.h"

#include <QPixmap>
#include <utility>

#include "ui/ScaledPictures.h"
#include "ui/SkinPicture.h"

namespace ui {

namespace {

// Skin as a compositor is to show it: its colour-key pixels fully transparent, every other pixel
// as it was and opaque.
QImage SkinWithClearKey(const QImage& Skin, QRgb ColourKey) {
  QImage clear = Skin.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < clear.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(clear.scanLine(y));
    // The skin is opaque, so its own pixels are already premultiplied.
    for (int x = 0; x < clear.width(); ++x) row[x] = row[x] == ColourKey ? 0 : row[x];
  }
  return clear;
}

}  // namespace

SkinBackdrop::SkinBackdrop(QWidget* Parent, QImage Stretched, QRgb ColourKey,
                           desktop::Compositing Compositor)
    : QLabel(Parent) {
  ShowForRatio(*this, [stretched = std::move(Stretched), ColourKey, Compositor](qreal Ratio) {
    const QImage skin = SkinAtRatio(stretched, Ratio, ColourKey);
    return QPixmap::fromImage(
        Compositor == desktop::Compositing::Present ? SkinWithClearKey(skin, ColourKey) : skin);
  });
}

}  // namespace ui
