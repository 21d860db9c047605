/*
 * Checks which requests to ShellExecuteA reach the launcher callback given to DesktopShellExecute,
 * and which number comes back. The callback only records the address, so no browser starts.
 * Answers follow the Windows convention that a value above 32 means success. A launcher that
 * returns false must turn an otherwise good request into a failure.
 */
#include <gtest/gtest.h>

#include <QUrl>
#include <ostream>
#include <vector>

#include "desktop/DesktopShellExecute.h"

namespace {

struct OpenRow {
  const char* Name;
  const char* Operation;
  const char* File;
  // True expects exactly one launch and a success answer; false expects no launch and a failure
  // answer.
  bool HandedOn;
  friend void PrintTo(const OpenRow& Row, std::ostream* Out) { *Out << Row.Name; }
};

class DesktopShellExecuteTest : public ::testing::TestWithParam<OpenRow> {};

TEST_P(DesktopShellExecuteTest, OnlyOpeningAWebAddressReachesTheBrowser) {
  const OpenRow& row = GetParam();
  std::vector<QUrl> launched;
  desktop::DesktopShellExecute shell([&](const QUrl& Address) {
    launched.push_back(Address);
    return true;
  });
  const std::intptr_t answer = shell.ShellExecuteA(7, row.Operation, row.File, nullptr, nullptr, 1);
  if (row.HandedOn) {
    // Stops the test here if nothing was launched, since the next line reads the first entry.
    ASSERT_EQ(launched.size(), 1u);
    EXPECT_EQ(launched[0], QUrl(QString::fromUtf8(row.File)));
    EXPECT_GT(answer, 32);
  } else {
    EXPECT_TRUE(launched.empty());
    EXPECT_LE(answer, 32);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Requests, DesktopShellExecuteTest,
    ::testing::Values(OpenRow{"Https", "Open", "https://example.com", true},
                      OpenRow{"HttpWithPath", "Open", "http://example.com/stopwatch/?v=1.05", true},
                      OpenRow{"VerbInAnyCase", "open", "https://example.com", true},
                      OpenRow{"OtherVerb", "print", "https://example.com", false},
                      OpenRow{"NoVerb", nullptr, "https://example.com", false},
                      OpenRow{"NoFile", "Open", nullptr, false},
                      OpenRow{"EmptyFile", "Open", "", false},
                      OpenRow{"LocalFile", "Open", "file:///etc/passwd", false},
                      OpenRow{"PlainPath", "Open", "/usr/bin/xterm", false},
                      OpenRow{"OptionLookalike", "Open", "--help", false},
                      OpenRow{"Script", "Open", "javascript:alert(1)", false},
                      OpenRow{"Mail", "Open", "mailto:someone@example.com", false},
                      OpenRow{"NoHost", "Open", "https:///path", false},
                      OpenRow{"Spaces", "Open", "https://example.com/a b", false}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST(DesktopShellExecute, ABrowserThatCannotStartIsReportedOnlyInTheAnswer) {
  desktop::DesktopShellExecute shell([](const QUrl&) { return false; });
  EXPECT_LE(shell.ShellExecuteA(7, "Open", "https://example.com", nullptr, nullptr, 1), 32);
}

}  // namespace
