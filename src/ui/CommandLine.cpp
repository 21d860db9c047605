// SPDX-License-Identifier: MIT
#include "ui/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>

#include "ui/ProgramName.h"
#include "ui/ProgramVersion.h"

namespace ui {
namespace {

struct OptionParser {
  QCommandLineParser Parser;
  QCommandLineOption Help;
  QCommandLineOption Version;

  OptionParser() : Help(Parser.addHelpOption()), Version(Parser.addVersionOption()) {
    Parser.setApplicationDescription(QCoreApplication::translate(
        "ui::CommandLine",
        "A stopwatch and countdown timer that also shows its time in the tray."));
    // "-reverse" is one word, not -r -e -v …: Qt's single-dash options must never read as ours.
    Parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  }
};

CommandLineAnswer UsageError(const QString& Program, const QString& Problem) {
  const QString name = QFileInfo(Program).fileName();
  return {CommandLineUsageError,
          {},
          QCoreApplication::translate("ui::CommandLine",
                                      "%1: %2\nTry '%3 --help' for more information.\n")
              .arg(name, Problem, Program)};
}

CommandLineAnswer VersionAnswer() {
  return {
      0,
      QStringLiteral("%1 %2\n").arg(QLatin1String(ProgramShortName), QLatin1String(ProgramVersion)),
      {}};
}

}  // namespace

std::optional<CommandLineAnswer> AnswerCommandLine(const QStringList& Arguments) {
  OptionParser p;
  const QString program = Arguments.value(0, QLatin1String(ProgramShortName));
  if (!p.Parser.parse(Arguments)) return UsageError(program, p.Parser.errorText());
  if (p.Parser.isSet(p.Help)) return CommandLineAnswer{0, p.Parser.helpText(), {}};
  if (p.Parser.isSet(p.Version)) return VersionAnswer();
  // Only the parser itself can list Qt's options; it prints them and ends the process.
  if (p.Parser.isSet(QStringLiteral("help-all"))) p.Parser.process(Arguments);
  if (!p.Parser.positionalArguments().isEmpty())
    return UsageError(program,
                      QCoreApplication::translate("ui::CommandLine", "Unexpected argument '%1'.")
                          .arg(p.Parser.positionalArguments().constFirst()));
  return std::nullopt;
}

std::optional<CommandLineAnswer> AnswerHelpOrVersion(int ArgumentCount, char** ArgumentValues) {
  QStringList arguments;
  for (int i = 0; i < ArgumentCount; ++i) arguments << QString::fromLocal8Bit(ArgumentValues[i]);
  OptionParser p;
  p.Parser.parse(arguments);
  if (!p.Parser.isSet(p.Help) && !p.Parser.isSet(p.Version)) return std::nullopt;
  // The usage line names the program as the application object reports it.
  std::optional<QCoreApplication> core;
  if (QCoreApplication::instance() == nullptr) core.emplace(ArgumentCount, ArgumentValues);
  if (p.Parser.isSet(p.Help)) return CommandLineAnswer{0, p.Parser.helpText(), {}};
  return VersionAnswer();
}

int Print(const CommandLineAnswer& Answer) {
  std::fputs(Answer.Out.toLocal8Bit().constData(), stdout);
  std::fputs(Answer.Err.toLocal8Bit().constData(), stderr);
  return Answer.ExitCode;
}

}  // namespace ui
