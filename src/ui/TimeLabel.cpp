#include "ui/TimeLabel.h"

#include <QPainter>
#include <QPixmap>

namespace ui {

TTimeLabel::TTimeLabel(const QString& Caption, QWidget* Parent, const QLabel& Backdrop)
    : QLabel(Caption, Parent), backdrop_(Backdrop) {
  FollowControlsBelow();
}

// What a label without a frame draws: its text in the window-text colour, here over its piece of
// the window's picture.
void TTimeLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (testAttribute(Qt::WA_OpaquePaintEvent)) {
    painter.drawPixmap(rect(), backdrop_.pixmap(), geometry().translated(-backdrop_.pos()));
  }
  painter.setPen(palette().color(foregroundRole()));
  painter.drawText(contentsRect(), static_cast<int>(alignment()), text());
}

void TTimeLabel::moveEvent(QMoveEvent* Event) {
  QLabel::moveEvent(Event);
  FollowControlsBelow();
}

void TTimeLabel::resizeEvent(QResizeEvent* Event) {
  QLabel::resizeEvent(Event);
  FollowControlsBelow();
}

void TTimeLabel::FollowControlsBelow() {
  bool controlBelow = false;
  // A parent keeps its children from the bottom up.
  for (const QObject* sibling : parentWidget()->children()) {
    if (sibling == this) break;
    const auto* below = qobject_cast<const QWidget*>(sibling);
    if (below == nullptr || below == &backdrop_ || below->isWindow() || below->isHidden()) continue;
    if (below->geometry().intersects(geometry())) controlBelow = true;
  }
  setAttribute(Qt::WA_OpaquePaintEvent, !controlBelow);
}

}  // namespace ui
