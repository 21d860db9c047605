// SPDX-License-Identifier: MIT
#include "ui/ButtonGlyph.h"

#include <QApplication>
#include <QIconEngine>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <utility>

#include "ui/EmbeddedImage.h"
#include "ui/GlyphPictures.h"

namespace ui {

namespace {

// The stored glyphs at a ratio of 1, drawn as shapes at any other.
class GlyphEngine : public QIconEngine {
 public:
  GlyphEngine(QString Name, QPixmap Normal, QPixmap Greyed)
      : name_(std::move(Name)), normal_(std::move(Normal)), greyed_(std::move(Greyed)) {}

  QPixmap pixmap(const QSize& Size, QIcon::Mode Mode, QIcon::State State) override {
    return scaledPixmap(Size, Mode, State, 1.0);
  }

  QPixmap scaledPixmap(const QSize&, QIcon::Mode Mode, QIcon::State, qreal Scale) override {
    const bool disabled = Mode == QIcon::Disabled;
    if (Scale == 1.0 || Scale <= 0) return disabled ? Greyed(normal_) : normal_;
    if (disabled && greyed_.isNull()) return Greyed(Drawn(GlyphLook::Normal, Scale));
    return Drawn(disabled ? GlyphLook::Greyed : GlyphLook::Normal, Scale);
  }

  void paint(QPainter* Painter, const QRect& Rect, QIcon::Mode Mode, QIcon::State State) override {
    const qreal ratio = Painter->device() != nullptr ? Painter->device()->devicePixelRatio() : 1.0;
    Painter->drawPixmap(Rect.topLeft(), scaledPixmap(Rect.size() * ratio, Mode, State, ratio));
  }

  QSize actualSize(const QSize& Size, QIcon::Mode, QIcon::State) override {
    return normal_.size().boundedTo(Size);
  }
  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {normal_.size()}; }
  QString key() const override { return QStringLiteral("GlyphEngine"); }
  QIconEngine* clone() const override { return new GlyphEngine(*this); }

 private:
  QPixmap Drawn(GlyphLook Look, qreal Scale) const {
    const std::optional<QImage> drawn = DrawGlyph(name_, Look, Scale);
    return drawn ? QPixmap::fromImage(*drawn) : normal_;
  }

  // The stored greyed glyph, or for a picture without one what the style makes of the glyph.
  QPixmap Greyed(const QPixmap& Normal) const {
    if (!greyed_.isNull() && Normal.cacheKey() == normal_.cacheKey()) return greyed_;
    QStyleOption option;
    return QApplication::style()->generatedIconPixmap(QIcon::Disabled, Normal, &option);
  }

  QString name_;
  QPixmap normal_;
  QPixmap greyed_;
};

QPixmap Glyph(const QImage& Strip, int Index, int Width) {
  QImage glyph = Strip.copy(Index * Width, 0, Width, Strip.height());
  const QRgb transparent = Strip.pixel(0, Strip.height() - 1);
  for (int y = 0; y < glyph.height(); ++y)
    for (int x = 0; x < glyph.width(); ++x)
      if (glyph.pixel(x, y) == transparent) glyph.setPixel(x, y, qRgba(0, 0, 0, 0));
  return QPixmap::fromImage(glyph);
}

QIcon StripGlyph(const QString& Name, int NumGlyphs) {
  const QImage strip = EmbeddedImage(Name).convertToFormat(QImage::Format_ARGB32);
  if (strip.isNull() || NumGlyphs < 1) return {};
  const int width = strip.width() / NumGlyphs;
  return QIcon(new GlyphEngine(Name, Glyph(strip, 0, width),
                               NumGlyphs >= 2 ? Glyph(strip, 1, width) : QPixmap()));
}

// The width the style needs for the glyph and the caption side by side, as QPushButton::sizeHint
// reckons it, without the least width the style gives every button with a caption.
int GlyphAndCaptionWidth(const QPushButton& Button) {
  // The gap the style leaves between a push button's icon and its text.
  constexpr int IconSpacing = 4;
  QStyleOptionButton option;
  option.initFrom(&Button);
  const QStyle* style = Button.style();
  return Button.fontMetrics().size(Qt::TextShowMnemonic, Button.text()).width() +
         Button.iconSize().width() + IconSpacing +
         style->pixelMetric(QStyle::PM_ButtonMargin, &option, &Button) +
         2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &Button);
}

}  // namespace

void SetGlyph(QPushButton& Button, const QString& Name, int NumGlyphs) {
  const QIcon glyph = StripGlyph(Name, NumGlyphs);
  Button.setIconSize(glyph.availableSizes().value(0));
  if (!Button.text().isRightToLeft() && GlyphAndCaptionWidth(Button) <= Button.width())
    Button.setIcon(glyph);
}

}  // namespace ui
