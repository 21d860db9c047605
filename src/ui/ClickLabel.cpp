// SPDX-License-Identifier: MIT
#include "ui/ClickLabel.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include "ui/ClickLabelAccessibility.h"
#include "ui/DialogFont.h"

namespace ui {

namespace {

bool FollowsLink(const QKeyEvent& Event) {
  if (Event.isAutoRepeat()) return false;
  const int key = Event.key();
  return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

}  // namespace

ClickLabel::ClickLabel(QWidget* Parent) : QLabel(Parent) {
  InstallClickLabelAccessibility();
}

void ClickLabel::Click() {
  if (OnClick) OnClick();
}

void ClickLabel::mousePressEvent(QMouseEvent* Event) {
  pressed_ = Event->button() == Qt::LeftButton;
  Event->accept();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* Event) {
  const bool click =
      pressed_ && Event->button() == Qt::LeftButton && rect().contains(Event->position().toPoint());
  pressed_ = false;
  Event->accept();
  if (click) Click();
}

LinkLabel::LinkLabel(QWidget* Parent) : ClickLabel(Parent) {
  setFocusPolicy(Qt::TabFocus);
}

void LinkLabel::keyPressEvent(QKeyEvent* Event) {
  if (!FollowsLink(*Event)) {
    ClickLabel::keyPressEvent(Event);
    return;
  }
  Event->accept();
  Click();
}

void LinkLabel::paintEvent(QPaintEvent* Event) {
  ClickLabel::paintEvent(Event);
  if (!hasFocus()) return;
  QStylePainter painter(this);
  QStyleOptionFocusRect option;
  option.initFrom(this);
  option.backgroundColor = palette().color(backgroundRole());
  painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}

void StyleAsLink(QLabel& Label) {
  QFont font = DialogFont();
  font.setUnderline(true);
  Label.setFont(font);
  QPalette palette = Label.palette();
  palette.setColor(QPalette::WindowText, QColor(0, 0, 255));
  Label.setPalette(palette);
  Label.setCursor(Qt::PointingHandCursor);
}

}  // namespace ui
