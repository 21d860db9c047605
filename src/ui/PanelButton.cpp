// SPDX-License-Identifier: MIT
#include "ui/PanelButton.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QTransform>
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
  if (accessibleName().isEmpty()) {
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
  }
}

void PanelButton::SetTextAngle(double Degrees) {
  angle_ = Degrees;
  update();
}

void PanelButton::Click() {
  if (OnClick) OnClick();
}

void PanelButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect area = rect();
  painter.fillRect(area, colour_);
  if (edge_ == Bevel::Raised) {
    // One-pixel raised edge: light on the top and left, shadow on the bottom and right.
    painter.setPen(Qt::white);
    painter.drawLine(area.topLeft(), area.topRight());
    painter.drawLine(area.topLeft(), area.bottomLeft());
    painter.setPen(QColor(128, 128, 128));
    painter.drawLine(area.bottomLeft(), area.bottomRight());
    painter.drawLine(area.topRight(), area.bottomRight());
  }
  painter.setFont(font());
  painter.setPen(palette().color(QPalette::WindowText));
  if (angle_ == 0) {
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
