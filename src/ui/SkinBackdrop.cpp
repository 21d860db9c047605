// SPDX-License-Identifier: MIT
#include "ui/SkinBackdrop.h"

#include <QPixmap>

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
    : QLabel(Parent),
      stretched_(std::move(Stretched)),
      colourKey_(ColourKey),
      compositor_(Compositor) {
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  ShowAtRatio(devicePixelRatioF());
}

void SkinBackdrop::paintEvent(QPaintEvent* Event) {
  if (pixmap().devicePixelRatio() != devicePixelRatioF()) ShowAtRatio(devicePixelRatioF());
  QLabel::paintEvent(Event);
}

void SkinBackdrop::ShowAtRatio(qreal Ratio) {
  const QImage skin = SkinAtRatio(stretched_, Ratio, colourKey_);
  setPixmap(QPixmap::fromImage(
      compositor_ == desktop::Compositing::Present ? SkinWithClearKey(skin, colourKey_) : skin));
}

}  // namespace ui
