// SPDX-License-Identifier: MIT
#include "desktop/WindowManagerWorkarounds.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QWindowStateChangeEvent>

#include "desktop/WindowRestore.h"

namespace desktop {

namespace {

class WithinReach : public QObject {
 public:
  explicit WithinReach(QWidget& Window) : QObject(&Window), window_(Window) {
    Window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override {
    if (Watched == &window_ && Event->type() == QEvent::WindowStateChange &&
        window_.isMinimized() && window_.isModal()) {
      // Once the window manager has finished iconifying.
      QTimer::singleShot(0, this, [this] {
        if (window_.isMinimized()) ShowRestored(window_);
      });
    }
    return false;
  }

 private:
  QWidget& window_;
};

}  // namespace

void KeepWithinReach(QWidget& ModalWindow) {
  new WithinReach(ModalWindow);
}

void SetStayOnTopInPlace(QWidget& Window, bool StayOnTop) {
  Qt::WindowFlags flags = Window.windowFlags();
  flags.setFlag(Qt::WindowStaysOnTopHint, StayOnTop);
  if (flags == Window.windowFlags()) return;
  if (QWindow* native = Window.windowHandle()) {
    Window.overrideWindowFlags(flags);
    native->setFlags(flags);
  } else {
    Window.setWindowFlags(flags);
  }
}

void KeepAboveAfterRestore(QWidget& Window, const QWindowStateChangeEvent& Change) {
  if (!Change.oldState().testFlag(Qt::WindowMinimized) || Window.isMinimized()) return;
  QTimer::singleShot(0, &Window, [&Window] {
    QWindow* native = Window.windowHandle();
    if (native == nullptr || !Window.isVisible() ||
        !Window.windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
      return;
    }
    native->setFlag(Qt::WindowStaysOnTopHint, false);
    native->setFlag(Qt::WindowStaysOnTopHint, true);
  });
}

void ForgetIconicRequest(QWidget& Window) {
  if (QWindow* native = Window.windowHandle()) native->destroy();
}

void AskForOwnPlace(QWidget& Window) {
  if (QWindow* native = Window.windowHandle()) {
    native->setFramePosition(Window.frameGeometry().topLeft());
  }
}

}  // namespace desktop
