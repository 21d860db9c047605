// SPDX-License-Identifier: MIT
#include "ui/PanelButton.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <algorithm>
#include <cmath>

namespace ui {

QTransform CaptionRotation(double Degrees) {
  if (!std::isfinite(Degrees)) return {};
  // Counter-clockwise on screen is a negative angle in the painter's downward-pointing y.
  return QTransform().rotate(-Degrees);
}

PanelButton::PanelButton(QWidget* Parent, const QString& Caption, const QColor& Colour, Bevel Edge)
    : QWidget(Parent), caption_(Caption), colour_(Colour), edge_(Edge) {
  setCursor(Qt::PointingHandCursor);
}

void PanelButton::SetCaption(const QString& Caption) {
  if (Caption == caption_) return;
  caption_ = Caption;
  update();
  // An explicit accessible name hides the caption from assistive technologies, so then their name
  // for the button has not changed.
  if (accessibleName().isEmpty()) {
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
  }
}

void PanelButton::SetTextAngle(double Degrees) {
  angle_ = Degrees;
  update();
}

void PanelButton::CentreCaptionInk() {
  inkCentred_ = true;
  update();
}

void PanelButton::Click() {
  if (OnClick) OnClick();
}

namespace {

// Light on the top and left, shadow on the bottom and right, each a whole number of device pixels
// wide: a strip of whole device pixels from the panel's edge rounds to the same device pixels as
// the panel's own fill, so the edge lies on its outermost device pixels at any ratio.
void PaintRaisedEdge(QPainter& Painter, const QRectF& Area, qreal Ratio) {
  const qreal edge = std::max(1.0, std::floor(Ratio)) / Ratio;
  Painter.fillRect(QRectF(Area.left(), Area.top(), Area.width(), edge), Qt::white);
  Painter.fillRect(QRectF(Area.left(), Area.top(), edge, Area.height()), Qt::white);
  const QColor shadow(128, 128, 128);
  Painter.fillRect(QRectF(Area.left(), Area.bottom() - edge, Area.width(), edge), shadow);
  Painter.fillRect(QRectF(Area.right() - edge, Area.top(), edge, Area.height()), shadow);
}

// How far to move a caption laid out centred in Area so that its ink is centred, in whole device
// pixels: a mark such as "-" sits low in a line centred by its ascent and descent.
qreal InkCentringShift(QPainter& Painter, const QRectF& Area, const QString& Caption, qreal Ratio) {
  QPainterPath outline;
  outline.addText(0, 0, Painter.font(), Caption);
  const QRectF line = Painter.boundingRect(Area, Qt::AlignCenter, Caption);
  // The text is drawn on a whole device pixel's baseline.
  const qreal baseline =
      std::round((line.top() + QFontMetricsF(Painter.font()).ascent()) * Ratio) / Ratio;
  const qreal inkCentre = baseline + outline.boundingRect().center().y();
  return std::round((Area.center().y() - inkCentre) * Ratio) / Ratio;
}

}  // namespace

void PanelButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect area = rect();
  painter.fillRect(area, colour_);
  const qreal ratio = devicePixelRatioF();
  if (edge_ == Bevel::Raised) PaintRaisedEdge(painter, area, ratio);
  if (angle_ == 0) {
    if (inkCentred_) painter.translate(0, InkCentringShift(painter, area, caption_, ratio));
    painter.drawText(area, Qt::AlignCenter, caption_);
    return;
  }
  painter.translate(area.center() + QPointF(0.5, 0.5));
  painter.setTransform(CaptionRotation(angle_), true);
  painter.translate(-(area.center() + QPointF(0.5, 0.5)));
  painter.drawText(area, Qt::AlignCenter, caption_);
}

void PanelButton::mousePressEvent(QMouseEvent* Event) {
  if (Event->button() != Qt::LeftButton) {
    // An ignored event goes on to the parent widget.
    Event->ignore();
    return;
  }
  pressed_ = true;
  Event->accept();
}

void PanelButton::mouseReleaseEvent(QMouseEvent* Event) {
  if (Event->button() != Qt::LeftButton || !pressed_) {
    Event->ignore();
    return;
  }
  // Cleared even when the release falls outside, so a press dragged off the button is cancelled.
  pressed_ = false;
  Event->accept();
  if (rect().contains(Event->position().toPoint())) Click();
}

namespace {

class PanelButtonAccessible : public QAccessibleWidget {
 public:
  explicit PanelButtonAccessible(PanelButton* Panel)
      : QAccessibleWidget(Panel, QAccessible::Button) {}

  QString text(QAccessible::Text Kind) const override {
    if (Kind == QAccessible::Name && widget()->accessibleName().isEmpty())
      return Panel()->Caption();
    return QAccessibleWidget::text(Kind);
  }
  QStringList actionNames() const override { return {pressAction()}; }
  QStringList keyBindingsForAction(const QString& Action) const override {
    if (Action != pressAction() || Panel()->Key().isEmpty()) return {};
    return {Panel()->Key().toString(QKeySequence::NativeText)};
  }
  void doAction(const QString& Action) override {
    if (Action == pressAction()) Panel()->Click();
  }

 private:
  PanelButton* Panel() const { return static_cast<PanelButton*>(widget()); }
};

// The name match is what makes the cast valid; null leaves the object to other factories.
QAccessibleInterface* PanelButtonFactory(const QString& ClassName, QObject* Object) {
  if (ClassName == QLatin1String("ui::PanelButton") && Object->isWidgetType()) {
    return new PanelButtonAccessible(static_cast<PanelButton*>(Object));
  }
  return nullptr;
}

}  // namespace

void InstallPanelButtonAccessibility() {
  // Qt keeps one copy of a factory however often it is installed.
  QAccessible::installFactory(PanelButtonFactory);
}

}  // namespace ui
