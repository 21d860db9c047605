// SPDX-License-Identifier: MIT
#include "ui/SkinBackdrop.h"

#include <QPixmap>

#include "ui/SkinPicture.h"

namespace ui {

SkinBackdrop::SkinBackdrop(QWidget* Parent, QImage Stretched, QRgb ColourKey)
    : QLabel(Parent), stretched_(std::move(Stretched)), colourKey_(ColourKey) {
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  ShowAtRatio(devicePixelRatioF());
}

void SkinBackdrop::paintEvent(QPaintEvent* Event) {
  if (pixmap().devicePixelRatio() != devicePixelRatioF()) ShowAtRatio(devicePixelRatioF());
  QLabel::paintEvent(Event);
}

void SkinBackdrop::ShowAtRatio(qreal Ratio) {
  setPixmap(QPixmap::fromImage(SkinAtRatio(stretched_, Ratio, colourKey_)));
}

}  // namespace ui
