// SPDX-License-Identifier: MIT
#include "ui/TimeLabel.h"

#include <QPainter>
#include <QPixmap>
#include <algorithm>

namespace ui {

namespace {

bool AllDigits(const QString& Text) {
  return !Text.isEmpty() && std::all_of(Text.begin(), Text.end(), [](QChar Character) {
    return Character >= QLatin1Char('0') && Character <= QLatin1Char('9');
  });
}

}  // namespace

const QStaticText* TimeTexts::LaidOut(const QString& Text, const QFont& Font) {
  // The layouts belong to one font, so another font empties the store just as a full one does.
  if (Font != font_ || texts_.size() >= MaxTexts) {
    texts_.clear();
    font_ = Font;
  }
  auto it = texts_.find(Text);
  if (it == texts_.end()) {
    if (!AllDigits(Text)) return nullptr;
    QStaticText laidOut(Text);
    laidOut.setTextFormat(Qt::PlainText);
    laidOut.prepare(QTransform(), Font);
    it = texts_.insert(Text, laidOut);
  }
  // Points into the hash, which a later call may clear or rearrange, so it must be used at once.
  return &*it;
}

TimeLabel::TimeLabel(const QString& Caption, QWidget* Parent, const QLabel& Backdrop,
                     std::shared_ptr<TimeTexts> Texts)
    : QLabel(Caption, Parent), backdrop_(Backdrop), texts_(std::move(Texts)) {
  FollowControlsBelow();
}

// What a label without a frame draws: its text in the window-text colour (a painter on a widget
// starts with its font and text colour), here over its piece of the window's picture.
void TimeLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (testAttribute(Qt::WA_OpaquePaintEvent)) {
    // The whole picture where the backdrop lies, clipped to the field: the same device pixels
    // as the backdrop shows, also where the field's edge falls inside a device pixel.
    painter.drawPixmap(backdrop_.pos() - pos(), backdrop_.pixmap());
  }
  const QString shown = text();
  // A laid-out text stands for a text at the top left alone.
  const QStaticText* laidOut = alignment() == (Qt::AlignLeft | Qt::AlignTop)
                                   ? texts_->LaidOut(shown, painter.font())
                                   : nullptr;
  if (laidOut != nullptr) {
    painter.drawStaticText(contentsRect().topLeft(), *laidOut);
  } else {
    painter.drawText(contentsRect(), static_cast<int>(alignment()), shown);
  }
}

void TimeLabel::moveEvent(QMoveEvent* Event) {
  QLabel::moveEvent(Event);
  FollowControlsBelow();
}

void TimeLabel::resizeEvent(QResizeEvent* Event) {
  QLabel::resizeEvent(Event);
  FollowControlsBelow();
}

void TimeLabel::FollowControlsBelow() {
  bool controlBelow = false;
  // A parent keeps its children from the bottom up.
  for (const QObject* sibling : parentWidget()->children()) {
    // Siblings after this one lie above it and do not matter.
    if (sibling == this) break;
    const auto* below = qobject_cast<const QWidget*>(sibling);
    if (below == nullptr || below == &backdrop_ || below->isWindow() || below->isHidden()) continue;
    if (below->geometry().intersects(geometry())) controlBelow = true;
  }
  // An opaque field gets nothing painted beneath it, so paintEvent must then fill all of it.
  setAttribute(Qt::WA_OpaquePaintEvent, !controlBelow);
}

}  // namespace ui
