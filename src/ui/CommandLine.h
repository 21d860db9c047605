// SPDX-License-Identifier: MIT
// The command line: --help and --version answered before any window.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace ui {

// What the program answers on its command line instead of running: the text for stdout and
// stderr and the exit code.
struct CommandLineAnswer {
  int ExitCode = 0;
  QString Out;
  QString Err;
};

// The exit code of a command line the program does not understand.
inline constexpr int CommandLineUsageError = 2;

// The answer to Arguments (the program's name first, Qt's own options already taken out), or
// nothing when the program should run. -h/--help prints the options and -v/--version
// "<ProgramShortName> <version>", both exit 0; any other option or argument gives a one-line error
// and a hint on stderr and exits CommandLineUsageError.
std::optional<CommandLineAnswer> AnswerCommandLine(const QStringList& Arguments);

// The answer to a raw command line (Qt's own options still in it) that asks for help or the
// version, or nothing. Those need no display, so they are answered before the application object
// connects to one; Qt's options and anything unknown are left to AnswerCommandLine.
std::optional<CommandLineAnswer> AnswerHelpOrVersion(int ArgumentCount, char** ArgumentValues);

// Prints the answer and gives its exit code.
int Print(const CommandLineAnswer& Answer);

}  // namespace ui
