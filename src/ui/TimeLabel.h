// SPDX-License-Identifier: MIT
// A time field of the clock that repaints alone.
#pragma once

#include <QFont>
#include <QHash>
#include <QLabel>
#include <QStaticText>
#include <QString>
#include <memory>

namespace ui {

// The time fields' texts laid out once: a field shows one of a hundred numbers at each repaint,
// and laying its text out anew (shaping, line breaking) was a third of the program's work while
// the clock runs. Shared by the fields of one window, which share one font.
class TimeTexts {
 public:
  // Text in Font, ready to draw at the top left of a field; laid out on its first use. Null for
  // a text other than digits, which the field draws as a label does.
  const QStaticText* LaidOut(const QString& Text, const QFont& Font);

 private:
  // More texts than these only come from hours past 99; starting over keeps the store small.
  static constexpr qsizetype MaxTexts = 256;
  QFont font_;
  QHash<QString, QStaticText> texts_;
};

// A time field: a label that changes up to a hundred times a second. It draws the part of the
// window's picture behind it itself, so that a change repaints this field alone rather than the
// window and the picture below it too. Where another control lies below it (a grown field reaching
// into its neighbour) it leaves what is below to the window again. It draws its text as a label
// without a frame does, from the laid-out texts of Texts.
class TimeLabel : public QLabel {
  // Named for assistive technologies, which give a time field a view of its own.
  Q_OBJECT

 public:
  // Backdrop is the picture label that fills the window below every control, at the size of its
  // picture.
  TimeLabel(const QString& Caption, QWidget* Parent, const QLabel& Backdrop,
            std::shared_ptr<TimeTexts> Texts);

  // Looks again for controls below the field; to be called when one of them moves or resizes.
  void FollowControlsBelow();

 protected:
  void paintEvent(QPaintEvent* Event) override;
  void moveEvent(QMoveEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;

 private:
  const QLabel& backdrop_;
  std::shared_ptr<TimeTexts> texts_;
};

}  // namespace ui
