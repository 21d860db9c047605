// SPDX-License-Identifier: MIT
#include "ui/FocusRing.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPen>

namespace ui {

namespace {

constexpr int Width = 2;
// Between the control and the frame, so the frame never covers the control's own edge.
constexpr int Gap = 1;
constexpr int Margin = Width + Gap;

}  // namespace

// Placed by itself rather than through QFocusFrame::setWidget, which would leave it to the
// style to draw.
FocusRing::FocusRing(QWidget& Dialog) : QFocusFrame(&Dialog), dialog_(Dialog) {
  setObjectName(QStringLiteral("FocusRing"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  hide();
  qApp->installEventFilter(this);
}

// Looks at the events of the dialog's own controls only. A key press is the keyboard in use: the
// focus a dialog is given as it opens is told as a move by Tab, whoever opened it.
bool FocusRing::eventFilter(QObject* Watched, QEvent* Event) {
  auto* widget = qobject_cast<QWidget*>(Watched);
  if (widget == nullptr || widget == this || widget->window() != &dialog_) return false;
  switch (Event->type()) {
    case QEvent::KeyPress:
      keyboardUsed_ = true;
      Follow();
      break;
    case QEvent::FocusIn:
      Follow();
      break;
    case QEvent::MouseButtonPress:
      keyboardUsed_ = false;
      Follow();
      break;
    case QEvent::Move:
    case QEvent::Resize:
      if (widget == around_) Follow();
      break;
    default:
      break;
  }
  return false;
}

void FocusRing::Follow() {
  QWidget* focused = dialog_.focusWidget();
  if (!keyboardUsed_ || focused == nullptr || !focused->isVisible()) {
    hide();
    return;
  }
  around_ = focused;
  const QRect inDialog(focused->mapTo(&dialog_, QPoint(0, 0)), focused->size());
  setGeometry(inDialog.adjusted(-Margin, -Margin, Margin, Margin));
  raise();
  show();
  update();
}

void FocusRing::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QPen pen(palette().color(QPalette::Highlight), Width);
  pen.setJoinStyle(Qt::MiterJoin);
  painter.setPen(pen);
  painter.drawRect(QRectF(rect()).adjusted(Width / 2.0, Width / 2.0, -Width / 2.0, -Width / 2.0));
}

}  // namespace ui
