// SPDX-License-Identifier: MIT
#include "ui/ClockKeys.h"

#include <QAction>
#include <QKeyEvent>
#include <QKeySequence>
#include <QList>
#include <array>

#include "ui/PanelButton.h"

namespace ui {

namespace {

struct KeyBinding {
  QKeyCombination Key;
  ClockCommand Command;
};

// The first binding of each command is the one that is shown.
constexpr std::array ClockKeys = {
    KeyBinding{Qt::Key_Space, ClockCommand::StartStop},
    KeyBinding{Qt::Key_Return, ClockCommand::StartStop},
    KeyBinding{Qt::Key_Enter, ClockCommand::StartStop},
    KeyBinding{Qt::Key_R, ClockCommand::Reset},
    KeyBinding{Qt::Key_Backspace, ClockCommand::Reset},
    KeyBinding{Qt::Key_S, ClockCommand::Settings},
    KeyBinding{Qt::CTRL | Qt::Key_Comma, ClockCommand::Settings},
    KeyBinding{Qt::Key_F1, ClockCommand::About},
    KeyBinding{Qt::Key_Escape, ClockCommand::Minimize},
    KeyBinding{Qt::CTRL | Qt::Key_M, ClockCommand::Minimize},
    KeyBinding{Qt::CTRL | Qt::Key_Q, ClockCommand::Close},
    KeyBinding{Qt::ALT | Qt::Key_F4, ClockCommand::Close},
    KeyBinding{Qt::Key_Menu, ClockCommand::WindowMenu},
    KeyBinding{Qt::SHIFT | Qt::Key_F10, ClockCommand::WindowMenu},
};

// Every key of a command, the one that tooltips and assistive technologies name first.
QList<QKeySequence> KeysOf(ClockCommand Command) {
  QList<QKeySequence> keys;
  for (const KeyBinding& binding : ClockKeys) {
    if (binding.Command == Command) keys.append(QKeySequence(binding.Key));
  }
  return keys;
}

}  // namespace

std::optional<ClockCommand> CommandForKey(const QKeyEvent& Event) {
  // Enter on the keypad is the same key as Return for this window.
  Qt::KeyboardModifiers modifiers = Event.modifiers() & ~Qt::KeypadModifier;
  const auto key = static_cast<Qt::Key>(Event.key());
  // A letter is the same key typed as a capital: the tooltips show "S" and "R".
  if (modifiers == Qt::ShiftModifier && key >= Qt::Key_A && key <= Qt::Key_Z) {
    modifiers = Qt::NoModifier;
  }
  const QKeyCombination pressed(modifiers, key);
  for (const KeyBinding& binding : ClockKeys) {
    if (binding.Key == pressed) return binding.Command;
  }
  return std::nullopt;
}

void KeyRepeats::Released(const QKeyEvent& Release) {
  releasedKey_ = Release.key();
  releasedAt_ = Release.timestamp();
}

bool KeyRepeats::IsRepeat(const QKeyEvent& Press) const {
  // Events made up without a time (timestamp 0) are never taken for repeats.
  return Press.isAutoRepeat() || (Press.timestamp() != 0 && Press.key() == releasedKey_ &&
                                  Press.timestamp() == releasedAt_);
}

// Bound to the menu alone: the window answers the keys itself, and a second owner of them in the
// window would make both ambiguous.
void ShowKeyIn(QAction& Item, ClockCommand Command) {
  Item.setShortcuts(KeysOf(Command));
  Item.setShortcutContext(Qt::WidgetShortcut);
}

void ShowKeyOn(PanelButton& Panel, const QString& What, ClockCommand Command) {
  const QKeySequence key = KeysOf(Command).value(0);
  Panel.setToolTip(QStringLiteral("%1 (%2)").arg(What, key.toString(QKeySequence::NativeText)));
  Panel.SetKey(key);
}

}  // namespace ui
