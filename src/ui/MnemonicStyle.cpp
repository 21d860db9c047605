// SPDX-License-Identifier: MIT
#include "ui/MnemonicStyle.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

namespace ui {

MnemonicStyle::MnemonicStyle() {
  qApp->installEventFilter(this);
}

int MnemonicStyle::styleHint(StyleHint Hint, const QStyleOption* Option, const QWidget* Widget,
                             QStyleHintReturn* ReturnData) const {
  if (Hint == SH_UnderlineShortcut) return altHeld_ ? 1 : 0;
  return QProxyStyle::styleHint(Hint, Option, Widget, ReturnData);
}

// Every event of the application passes here: only the Alt key and the loss of the active window
// (which takes the key's release with it) are looked at.
bool MnemonicStyle::eventFilter(QObject* Watched, QEvent* Event) {
  switch (Event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
      const auto* key = static_cast<QKeyEvent*>(Event);
      if (key->key() == Qt::Key_Alt) SetAltHeld(Event->type() == QEvent::KeyPress);
      break;
    }
    case QEvent::ApplicationDeactivate:
      SetAltHeld(false);
      break;
    default:
      break;
  }
  return QProxyStyle::eventFilter(Watched, Event);
}

void MnemonicStyle::SetAltHeld(bool Held) {
  if (Held == altHeld_) return;
  altHeld_ = Held;
  if (QWidget* window = QApplication::activeWindow()) {
    window->update();
    for (QWidget* child : window->findChildren<QWidget*>()) child->update();
  }
}

}  // namespace ui
