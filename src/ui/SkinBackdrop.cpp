// SPDX-License-Identifier: MIT
#include "ui/SkinBackdrop.h"

#include <QPixmap>

#include "ui/SkinPicture.h"

namespace ui {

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
