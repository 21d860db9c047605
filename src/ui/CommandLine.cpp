// SPDX-License-Identifier: MIT
#include "ui/CommandLine.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "ui/ProgramName.h"
#include "ui/ProgramVersion.h"

namespace ui {
namespace {

// The exit codes of a command line the program does not understand, and of an answer that could
// not be written out.
constexpr int CommandLineUsageError = 2;
constexpr int CommandLineWriteError = 1;

// The X11 platform's own options, which the platform takes out of the command line only when it
// is the one loaded.
QList<QCommandLineOption> X11PlatformOptions() {
  QList<QCommandLineOption> options;
  for (const char* name : {"display", "name", "visual"}) {
    options << QCommandLineOption(QLatin1String(name), {}, QStringLiteral("value"));
  }
  options << QCommandLineOption(QStringLiteral("sync"));
  for (QCommandLineOption& option : options) option.setFlags(QCommandLineOption::HiddenFromHelp);
  return options;
}

struct OptionParser {
  QCommandLineParser Parser;
  QCommandLineOption Help;
  QCommandLineOption Version;
  QCommandLineOption Minimized{
      QStringList{QStringLiteral("minimized"), QStringLiteral("iconic")},
      QStringLiteral("Start hidden in the notification area (minimized where there is none).")};

  explicit OptionParser(bool WithX11PlatformOptions = false)
      : Help(Parser.addHelpOption()), Version(Parser.addVersionOption()) {
    Parser.setApplicationDescription(
        QStringLiteral("A stopwatch and countdown timer that also shows its time in the tray."));
    Parser.addOption(Minimized);
    if (WithX11PlatformOptions) Parser.addOptions(X11PlatformOptions());
    // "-reverse" is one word, not -r -e -v …: Qt's single-dash options must never read as ours.
    Parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  }
};

CommandLineAnswer UsageError(const QString& Program, const QString& Problem) {
  const QString name = QFileInfo(Program).fileName();
  // The three-argument arg() fills all places in one pass, so a "%1" typed by the user is not
  // replaced in turn.
  return {CommandLineUsageError,
          {},
          QStringLiteral("%1: %2\nTry '%3 --help' for more information.\n")
              .arg(name, Problem, Program)};
}

// GNU style: the name and version, then the copyright and the licence.
CommandLineAnswer VersionAnswer() {
  return {0,
          QStringLiteral("%1 %2\n"
                         "Copyright (C) 2026 The Quorbel StopWatch developers\n"
                         "License MIT: <https://opensource.org/licenses/MIT>.\n"
                         "This is free software: you are free to change and redistribute it.\n"
                         "There is NO WARRANTY, to the extent permitted by law.\n")
              .arg(QLatin1String(ProgramShortName), QLatin1String(ProgramVersion)),
          {}};
}

CommandLineOutcome Read(OptionParser& P, const QStringList& Arguments) {
  const QString program = Arguments.value(0, QLatin1String(ProgramShortName));
  if (!P.Parser.parse(Arguments)) return UsageError(program, P.Parser.errorText());
  if (P.Parser.isSet(P.Help)) return CommandLineAnswer{0, P.Parser.helpText(), {}};
  if (P.Parser.isSet(P.Version)) return VersionAnswer();
  // Only the parser itself can list Qt's options; it prints them and ends the process.
  if (P.Parser.isSet(QStringLiteral("help-all"))) P.Parser.process(Arguments);
  if (!P.Parser.positionalArguments().isEmpty())
    return UsageError(program, QStringLiteral("Unexpected argument '%1'.")
                                   .arg(P.Parser.positionalArguments().constFirst()));
  return RunRequest{.StartMinimized = P.Parser.isSet(P.Minimized)};
}

std::optional<CommandLineAnswer> AnswerOf(const CommandLineOutcome& Outcome) {
  if (const auto* answer = std::get_if<CommandLineAnswer>(&Outcome)) return *answer;
  return std::nullopt;
}

// The toolkit takes its own options out on the offscreen platform, which needs no display; what
// is left is read as on a real run.
std::optional<CommandLineAnswer> AnswerOnOffscreenPlatform(int ArgumentCount,
                                                           char** ArgumentValues) {
  std::vector<char*> values(ArgumentValues, ArgumentValues + ArgumentCount);
  // The last -platform wins, so one the user gave is read and then overruled.
  char platformOption[] = "-platform";
  char offscreen[] = "offscreen";
  values.push_back(platformOption);
  values.push_back(offscreen);
  int count = static_cast<int>(values.size());
  values.push_back(nullptr);
  const QApplication offscreenApplication(count, values.data());
  OptionParser p(/*WithX11PlatformOptions=*/true);
  return AnswerOf(Read(p, QCoreApplication::arguments()));
}

}  // namespace

CommandLineOutcome ReadCommandLine(const QStringList& Arguments) {
  OptionParser p;
  return Read(p, Arguments);
}

std::optional<CommandLineAnswer> AnswerBeforeDisplay(int ArgumentCount, char** ArgumentValues) {
  QStringList arguments;
  for (int i = 0; i < ArgumentCount; ++i) arguments << QString::fromLocal8Bit(ArgumentValues[i]);
  OptionParser p;
  if (!p.Parser.parse(arguments) || p.Parser.isSet(QStringLiteral("help-all")))
    return AnswerOnOffscreenPlatform(ArgumentCount, ArgumentValues);
  if (!p.Parser.isSet(p.Help)) return AnswerOf(Read(p, arguments));
  // The usage line names the program as the application object reports it.
  const QCoreApplication core(ArgumentCount, ArgumentValues);
  return AnswerOf(Read(p, arguments));
}

int Print(const CommandLineAnswer& Answer) {
  // An answer that never reached its reader (a full disk) fails the command, as any command's.
  const bool written =
      std::fputs(Answer.Out.toLocal8Bit().constData(), stdout) >= 0 && std::fflush(stdout) == 0;
  std::fputs(Answer.Err.toLocal8Bit().constData(), stderr);
  if (written) return Answer.ExitCode;
  std::fprintf(stderr, "%s: write error: %s\n", ProgramShortName, std::strerror(errno));
  return CommandLineWriteError;
}

}  // namespace ui
