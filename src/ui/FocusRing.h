// SPDX-License-Identifier: MIT
// A clear frame round the control that has the keyboard focus in a dialog.
#pragma once

#include <QFocusFrame>
#include <QPointer>
#include <QWidget>

namespace ui {

// Draws a frame two pixels wide in the highlight colour just outside the control that has the
// focus in Dialog, once a key is pressed there (Tab, a mnemonic, any key) and until the mouse is
// pressed in it: the style's own focus frame is faint, and its
// default button looks focused whether it is or not. The dialog opens as it always looked. It
// lies above every other control and lets every click through; being a focus frame to the
// toolkit, it is no control for assistive technologies (they follow the focus themselves).
class FocusRing : public QFocusFrame {
 public:
  explicit FocusRing(QWidget& Dialog);

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override;
  void paintEvent(QPaintEvent* Event) override;

 private:
  void Follow();

  QWidget& dialog_;
  QPointer<QWidget> around_;
  bool keyboardUsed_ = false;
};

}  // namespace ui
