// SPDX-License-Identifier: MIT
// The command line: --help, --version and the start minimized, answered before any window.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <variant>

namespace ui {

// What the program answers on its command line instead of running: the text for stdout and
// stderr and the exit code.
struct CommandLineAnswer {
  int ExitCode = 0;
  QString Out;
  QString Err;
};

// What the command line asks of a run: StartMinimized (-iconic, --minimized) starts the clock
// hidden in the notification area.
struct RunRequest {
  bool StartMinimized = false;
};

// The answer to print instead of running, or the run to make.
using CommandLineOutcome = std::variant<CommandLineAnswer, RunRequest>;

// What Arguments (the program's name first, Qt's own options already taken out) ask for.
// -h/--help prints the options and -v/--version "<ProgramShortName> <version>" and the licence,
// both exit 0; any other option or argument gives a one-line error and a hint on stderr and exits
// 2. --help-all is answered by the toolkit itself, which prints its own
// options too and ends the process with 0.
CommandLineOutcome ReadCommandLine(const QStringList& Arguments);

// The answer to a raw command line (Qt's own options still in it), or nothing when the program
// should run. Answered before the application object connects to a display, which may not be
// there: a command line of the program's options alone is answered from them; one with options
// the toolkit may know is read by the toolkit on a platform that needs no display.
std::optional<CommandLineAnswer> AnswerBeforeDisplay(int ArgumentCount, char** ArgumentValues);

// Prints the answer and gives its exit code, or 1 when standard output could not take the
// answer (a message on stderr says why).
int Print(const CommandLineAnswer& Answer);

}  // namespace ui
