// SPDX-License-Identifier: MIT
#include "ui/ScaledPictures.h"

#include <QString>

#include "ui/BannerPicture.h"
#include "ui/EmbeddedImage.h"

namespace ui {

QPixmap BannerAtRatio(qreal Ratio) {
  if (Ratio == 1.0) return QPixmap::fromImage(EmbeddedImage(QStringLiteral("banner.jpg")));
  return QPixmap::fromImage(DrawBanner(Ratio));
}

}  // namespace ui
