// SPDX-License-Identifier: MIT
// The program's names: its title and its short name.
#pragma once

namespace ui {

// The program's title: the tip of its tray icon, the caption of its message boxes, the sender of
// its notifications and the application its sounds are played for.
inline constexpr char ProgramTitle[] = "Quorbel StopWatch";

// The program's short name: the clock window's caption, the About dialog's program line, the
// version line, the module a failed start is reported in, and its sounds' application id.
inline constexpr char ProgramShortName[] = "StopWatch";

}  // namespace ui
