// SPDX-License-Identifier: MIT
#include "desktop/ModalDialog.h"

#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include "desktop/WindowManagerWorkarounds.h"
#include "desktop/WindowRestore.h"

namespace desktop {

namespace {

// Watches the dialog and the window it belongs to while the dialog runs.
class ModalGuard : public QObject {
 public:
  ModalGuard(QDialog& Dialog, const bool& Done)
      : dialogObject_(&Dialog), dialog_(&Dialog), done_(Done) {
    Dialog.installEventFilter(this);
    KeepWithinReach(Dialog);
    if (QWidget* parent = Dialog.parentWidget()) {
      owner_ = parent->window();
      owner_->installEventFilter(this);
    }
  }

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override {
    if (Watched == dialogObject_ && Event->type() == QEvent::Hide) ShowAgainUnlessDone();
    // A show from the window system is the owner's return from the iconified state, which the
    // window manager stacks itself; the program's own show brings it back from hidden.
    if (Watched == owner_ && Event->type() == QEvent::Show && !Event->spontaneous()) {
      BringInFrontOfOwner();
    }
    return false;
  }

 private:
  // The dialog hides itself on the way to done; only a hide without it is undone, once the
  // event that hid it is over.
  void ShowAgainUnlessDone() {
    QTimer::singleShot(0, this, [this] {
      if (!done_ && dialog_ && dialog_->isHidden()) ShowRestored(*dialog_);
    });
  }

  // After the owner's own raise and activation, which come right after its show. The dialog
  // maps anew: the toolkit names the transient parent to the window system only when a window
  // maps, and the owner's native window may be new; some window managers (sway) put a window in
  // front only when it maps.
  void BringInFrontOfOwner() {
    QTimer::singleShot(0, this, [this] {
      if (done_ || !dialog_ || !dialog_->isVisible() || !owner_ || !owner_->isVisible()) return;
      dialog_->hide();
      if (QWindow* dialog = dialog_->windowHandle()) {
        dialog->setTransientParent(owner_->windowHandle());
      }
      ShowRestored(*dialog_);
    });
  }

  // The dialog's identity for the events it sends: a dialog being deleted hides itself when it is
  // only a QWidget any more, and the guarded pointer would cast it to a QDialog to compare.
  const QObject* dialogObject_;
  QPointer<QDialog> dialog_;
  const bool& done_;
  QPointer<QWidget> owner_;
};

}  // namespace

int RunModal(QDialog& Dialog) {
  QPointer<QDialog> dialog(&Dialog);
  bool done = false;
  QEventLoop loop;
  QObject::connect(&Dialog, &QDialog::finished, &loop, [&done, &loop] {
    done = true;
    loop.quit();
  });
  QObject::connect(&Dialog, &QObject::destroyed, &loop, &QEventLoop::quit);
  ModalGuard guard(Dialog, done);
  Dialog.setResult(0);
  Dialog.setWindowModality(Qt::ApplicationModal);
  Dialog.show();
  loop.exec(QEventLoop::DialogExec);
  return dialog ? dialog->result() : int{QDialog::Rejected};
}

}  // namespace desktop
