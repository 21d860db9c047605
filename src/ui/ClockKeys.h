// SPDX-License-Identifier: MIT
// The clock window's keyboard: which key runs which command.
#pragma once

#include <QString>
#include <optional>

class QAction;
class QKeyEvent;

namespace ui {

class PanelButton;

// What a key on the clock window does: the twin of a button or of the window's menu.
enum class ClockCommand { StartStop, Reset, Settings, About, Minimize, Close, WindowMenu };

// The command of a key press on the clock window, or nothing for any other key.
std::optional<ClockCommand> CommandForKey(const QKeyEvent& Event);

// Tells a held key's repeats from new presses. The toolkit marks a repeat itself, but on X11 it
// can miss one on a busy machine: it looks for the repeat's press just behind the release, and that
// press may not have been read yet. A repeat's release and press carry one timestamp; a new press
// never does.
class KeyRepeats {
 public:
  void Released(const QKeyEvent& Release);
  bool IsRepeat(const QKeyEvent& Press) const;

 private:
  int releasedKey_ = 0;
  quint64 releasedAt_ = 0;
};

// Shows a command's keys beside a menu item that runs it. The keys stay the window's: the item
// answers them only while its menu is open.
void ShowKeyIn(QAction& Item, ClockCommand Command);

// Tells the user and assistive technologies which key does what Panel does: its tooltip says
// what it does and its first key, e.g. "Reset (R)".
void ShowKeyOn(PanelButton& Panel, const QString& What, ClockCommand Command);

}  // namespace ui
