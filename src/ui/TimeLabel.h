// A time field of the clock that repaints alone.
#pragma once

#include <QLabel>
#include <QString>

namespace ui {

// A time field: a label that changes up to a hundred times a second. It draws the part of the
// window's picture behind it itself, so that a change repaints this field alone rather than the
// window and the picture below it too. Where another control lies below it (a grown field reaching
// into its neighbour) it leaves what is below to the window again.
class TTimeLabel : public QLabel {
 public:
  // Backdrop is the picture label that fills the window below every control, at the size of its
  // picture.
  TTimeLabel(const QString& Caption, QWidget* Parent, const QLabel& Backdrop);

  // Looks again for controls below the field; to be called when one of them moves or resizes.
  void FollowControlsBelow();

 protected:
  void paintEvent(QPaintEvent* Event) override;
  void moveEvent(QMoveEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;

 private:
  const QLabel& backdrop_;
};

}  // namespace ui
