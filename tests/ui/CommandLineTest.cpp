// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <variant>

#include "ui/CommandLine.h"
#include "ui/ProgramVersion.h"

namespace ui {
namespace {

// Feeds argument lists to ReadCommandLine and checks which of two outcomes comes back: a finished
// answer, with exit code and text for each stream, or a request to run the program. The first
// table covers that choice and the texts; the second looks inside the run request at whether the
// window starts minimized. Both tests put a fixed program path before the row's arguments, because
// the reader expects the whole list.
struct CommandLineRow {
  const char* name;
  QStringList arguments;  // after the program's name
  // Empty means the program should go on and run; in the rows below 0 goes with help and version,
  // 2 with rejected arguments.
  std::optional<int> exitCode;
  QString out;  // what stdout contains
  QString err;  // stderr, exactly
};

void PrintTo(const CommandLineRow& row, std::ostream* os) {
  *os << row.name;
}

class CommandLineTest : public ::testing::TestWithParam<CommandLineRow> {};

TEST_P(CommandLineTest, AnswersOrLetsTheProgramRun) {
  const CommandLineRow& row = GetParam();
  const CommandLineOutcome outcome =
      ReadCommandLine(QStringList{"/usr/bin/StopWatch"} + row.arguments);
  const auto* answer = std::get_if<CommandLineAnswer>(&outcome);
  // Must stop the test on a mismatch: an answer where the row expects a run would otherwise reach
  // the dereference of an empty exitCode below. For --minimized both sides are false, and the test
  // ends at the next line.
  ASSERT_EQ(answer != nullptr, row.exitCode.has_value());
  if (answer == nullptr) return;
  EXPECT_EQ(answer->ExitCode, *row.exitCode);
  // Only a fragment is looked for, so help may gain lines without breaking rows, while stderr must
  // match to the last newline.
  EXPECT_TRUE(answer->Out.contains(row.out)) << answer->Out.toStdString();
  EXPECT_EQ(answer->Err, row.err);
}

// Ends each expected error. It repeats the path passed as first argument, whereas the line before
// it starts with the bare StopWatch.
const QString Hint = "Try '/usr/bin/StopWatch --help' for more information.\n";

INSTANTIATE_TEST_SUITE_P(
    Rows, CommandLineTest,
    ::testing::Values(
        CommandLineRow{"NothingRunsTheProgram", {}, std::nullopt, {}, {}},
        CommandLineRow{"LongHelp", {"--help"}, 0, "-v, --version", {}},
        CommandLineRow{"ShortHelp", {"-h"}, 0, "-h, --help", {}},
        CommandLineRow{"LongVersion", {"--version"}, 0, "StopWatch 1.05\n", {}},
        CommandLineRow{"ShortVersion", {"-v"}, 0, "StopWatch 1.05\n", {}},
        CommandLineRow{"VersionStatesTheLicence", {"--version"}, 0, "\nLicense MIT", {}},
        CommandLineRow{"HelpNamesStartingMinimized", {"--help"}, 0, "--minimized", {}},
        CommandLineRow{"StartingMinimizedRunsTheProgram", {"--minimized"}, std::nullopt, {}, {}},
        CommandLineRow{"StartingIconicAsOnX11RunsTheProgram", {"-iconic"}, std::nullopt, {}, {}},
        CommandLineRow{
            "UnknownLongOption", {"--bogus"}, 2, {}, "StopWatch: Unknown option 'bogus'.\n" + Hint},
        // One dash and a word is one option, never -r -e -v … (which would ask for the version).
        CommandLineRow{"UnknownWordAfterOneDash",
                       {"-reverse"},
                       2,
                       {},
                       "StopWatch: Unknown option 'reverse'.\n" + Hint},
        CommandLineRow{"UnknownOptionWinsOverHelp",
                       {"--help", "--bogus"},
                       2,
                       {},
                       "StopWatch: Unknown option 'bogus'.\n" + Hint},
        CommandLineRow{"StrayArgument",
                       {"file.txt"},
                       2,
                       {},
                       "StopWatch: Unexpected argument 'file.txt'.\n" + Hint}));

struct RunRow {
  const char* name;
  QStringList arguments;
  bool startMinimized;
};

void PrintTo(const RunRow& row, std::ostream* os) {
  *os << row.name;
}

class RunRequestTest : public ::testing::TestWithParam<RunRow> {};

TEST_P(RunRequestTest, SaysWhetherTheClockStartsMinimized) {
  const RunRow& row = GetParam();
  const CommandLineOutcome outcome =
      ReadCommandLine(QStringList{"/usr/bin/StopWatch"} + row.arguments);
  // Stops here on an answer, since std::get would throw for the wrong alternative.
  ASSERT_TRUE(std::holds_alternative<RunRequest>(outcome));
  EXPECT_EQ(std::get<RunRequest>(outcome).StartMinimized, row.startMinimized);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, RunRequestTest,
    ::testing::Values(RunRow{"NothingShowsTheWindow", {}, false},
                      RunRow{"LongOptionStartsMinimized", {"--minimized"}, true},
                      RunRow{"X11OptionStartsMinimized", {"-iconic"}, true},
                      RunRow{"TwoDashIconicStartsMinimized", {"--iconic"}, true}));

// The version rows above spell out the same number, so a new release changes both places.
TEST(ProgramVersionTest, IsTheReleaseShownEverywhere) {
  EXPECT_STREQ(ProgramVersion, "1.05");
}

}  // namespace
}  // namespace ui
