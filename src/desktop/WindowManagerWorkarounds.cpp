// SPDX-License-Identifier: MIT
#include "desktop/WindowManagerWorkarounds.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QWindowStateChangeEvent>
#include <optional>

#include "desktop/FrameExtents.h"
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

// How often a window the window manager moved on mapping is put back.
constexpr int LongestCorrections = 3;

class AskedPlace : public QObject {
 public:
  explicit AskedPlace(QWidget& Window) : QObject(&Window), window_(Window) {
    Window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override {
    if (Watched != &window_) return false;
    if (Event->type() == QEvent::Show) {
      asked_ = window_.pos();
      corrections_ = 0;
      // A window that asked for no place is the window manager's to place.
      watching_ = window_.testAttribute(Qt::WA_Moved);
    } else if (watching_ && (Event->type() == QEvent::Paint || Event->type() == QEvent::Move ||
                             Event->type() == QEvent::WindowActivate)) {
      // The first paint comes once the window is on screen: a move before it is the mapping's.
      PutBack();
    }
    return false;
  }

 private:
  // The place the X server reports, not the toolkit's record, which holds the place asked for.
  void PutBack() {
    const QWindow* native = window_.windowHandle();
    if (native == nullptr || !native->isExposed()) return;
    const std::optional<QPoint> seen = ClientPositionOnScreen(*native);
    if (!seen || *seen == asked_ || corrections_ >= LongestCorrections) {
      watching_ = false;
      return;
    }
    ++corrections_;
    window_.move(asked_);
  }

  QWidget& window_;
  QPoint asked_;
  int corrections_ = 0;
  bool watching_ = false;
};

}  // namespace

void KeepAskedPlace(QWidget& Window) {
  new AskedPlace(Window);
}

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
