// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>

#include "ui/MnemonicStyle.h"

namespace {

// Feeds key events to a button and asks the style after each one whether mnemonics are to be
// underlined. SendKey builds the events, and the rows of one table replay a single session on one
// style and one button. Each row starts from the state the previous one left, so their order is
// part of the test.
void SendKey(QWidget& Target, QEvent::Type Type, Qt::Key Key) {
  QKeyEvent event(Type, Key, Type == QEvent::KeyPress ? Qt::AltModifier : Qt::NoModifier);
  QApplication::sendEvent(&Target, &event);
}

struct AltRow {
  const char* Name;
  std::function<void(QWidget&)> Step;
  bool Underlined;
};

// Fusion underlined every mnemonic at all times: captions with one would have looked changed.
TEST(MnemonicStyle, UnderlinesMnemonicsOnlyWhileAltIsHeld) {
  ui::MnemonicStyle style;
  QPushButton button(QStringLiteral("&Cancel"));
  const AltRow rows[] = {
      {"AtFirst", [](QWidget&) {}, false},
      {"AltDown", [](QWidget& W) { SendKey(W, QEvent::KeyPress, Qt::Key_Alt); }, true},
      {"AnotherKeyWhileHeld", [](QWidget& W) { SendKey(W, QEvent::KeyPress, Qt::Key_H); }, true},
      {"AltUp", [](QWidget& W) { SendKey(W, QEvent::KeyRelease, Qt::Key_Alt); }, false},
      {"AltDownAgain", [](QWidget& W) { SendKey(W, QEvent::KeyPress, Qt::Key_Alt); }, true},
      {"WindowLeftWhileHeld",
       [](QWidget&) {
         // Leaving the application with Alt held means that no release arrives, so deactivation
         // alone has to end the underlining. It is sent to the application object, not to the
         // button.
         QEvent event(QEvent::ApplicationDeactivate);
         QApplication::sendEvent(qApp, &event);
       },
       false},
  };
  for (const AltRow& row : rows) {
    SCOPED_TRACE(row.Name);
    row.Step(button);
    EXPECT_EQ(style.styleHint(QStyle::SH_UnderlineShortcut, nullptr, &button) != 0, row.Underlined);
  }
  EXPECT_EQ(style.styleHint(QStyle::SH_DialogButtonBox_ButtonsHaveIcons),
            style.baseStyle()->styleHint(QStyle::SH_DialogButtonBox_ButtonsHaveIcons))
      << "every other hint is the application style's";
}

}  // namespace
