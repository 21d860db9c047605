#pragma once

#include <QKeySequence>
#include <QString>
#include <optional>

class QKeyEvent;

namespace ui {

class TPanelButton;

// What a key on the clock window does: the twin of a button or of the window's menu.
enum class ClockCommand { StartStop, Reset, Settings, About, Minimize, Close, WindowMenu };

// The command of a key press on the clock window, or nothing for any other key. A held key's
// repeats are nothing too, so holding Space cannot flick the clock between running and stopped.
std::optional<ClockCommand> CommandForKey(const QKeyEvent& Event);

// The first key of a command, the one that tooltips and assistive technologies name.
QKeySequence KeyOf(ClockCommand Command);

// A button's tooltip: what it does and its key, e.g. "Reset (R)".
QString TipWithKey(const QString& What, ClockCommand Command);

// Tells the user and assistive technologies which key does what Panel does.
void ShowKeyOn(TPanelButton& Panel, const QString& What, ClockCommand Command);

}  // namespace ui
