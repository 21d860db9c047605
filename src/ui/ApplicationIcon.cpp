// SPDX-License-Identifier: MIT
#include "ui/ApplicationIcon.h"

#include <QGuiApplication>
#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPixmap>
#include <algorithm>

#include "ui/EmbeddedImage.h"
#include "ui/IconPicture.h"

namespace ui {

namespace {

// Supplies an icon through an engine that chooses a picture by its side in device pixels instead
// of having Qt scale one. Pixmap and paint requests both end in Picture, which loads a stored
// image for the sides listed here, draws the others, and remembers each in the engine's own cache.
const QList<QSize> StoredSizes{{16, 16}, {22, 22}, {32, 32}, {48, 48}, {64, 64}};

class ApplicationIconEngine : public QIconEngine {
 public:
  QPixmap pixmap(const QSize& Size, QIcon::Mode Mode, QIcon::State State) override {
    return scaledPixmap(Size, Mode, State, 1.0);
  }

  // Size is in device pixels, as QIcon asks.
  QPixmap scaledPixmap(const QSize& Size, QIcon::Mode, QIcon::State, qreal Scale) override {
    // The shorter side decides, so 30 by 20 gives a 20-pixel square; an empty size is raised to 1,
    // which keeps the side positive.
    QPixmap pixmap =
        QPixmap::fromImage(Picture(std::max(1, std::min(Size.width(), Size.height()))));
    pixmap.setDevicePixelRatio(std::max(Scale, 1.0));
    return pixmap;
  }

  void paint(QPainter* Painter, const QRect& Rect, QIcon::Mode Mode, QIcon::State State) override {
    const qreal ratio = Painter->device() != nullptr ? Painter->device()->devicePixelRatio()
                                                     : qApp->devicePixelRatio();
    // A 16 by 16 rectangle at ratio 2 asks for 32 device pixels; marked with that ratio, the
    // picture covers 16 units again.
    const QPixmap pixmap = scaledPixmap(Rect.size() * ratio, Mode, State, ratio);
    Painter->drawPixmap(QRectF(Rect).topLeft(), pixmap);
  }

  QSize actualSize(const QSize& Size, QIcon::Mode, QIcon::State) override {
    const int side = std::min(Size.width(), Size.height());
    return {side, side};
  }

  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return StoredSizes; }
  QString key() const override { return QStringLiteral("ApplicationIconEngine"); }
  QIconEngine* clone() const override { return new ApplicationIconEngine(*this); }

 private:
  // Side is the cache key, so a picture is loaded or drawn once for each engine; a clone starts
  // with a copy of the cache.
  QImage Picture(int Side) {
    auto it = pictures_.find(Side);
    if (it != pictures_.end()) return *it;
    const bool stored = StoredSizes.contains(QSize(Side, Side));
    const QImage picture =
        stored ? EmbeddedImage(QStringLiteral("stopwatch-%1.png").arg(Side)) : DrawIcon(Side);
    return *pictures_.insert(Side, picture);
  }

  QHash<int, QImage> pictures_;
};

}  // namespace

QIcon ApplicationIcon() {
  // The QIcon takes ownership of the engine.
  return QIcon(new ApplicationIconEngine);
}

}  // namespace ui
