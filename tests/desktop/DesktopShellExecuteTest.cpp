// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>
#include <ostream>
#include <vector>

#include "desktop/DesktopShellExecute.h"

namespace {

// Checks which ShellExecuteA requests are handed to a browser and what the caller is told. Most of
// it runs on a table with a launcher that only records the address, so nothing is started. The
// last test uses the real StartDefaultBrowser, with a script of its own placed first on PATH under
// the name xdg-open.
struct OpenRow {
  const char* Name;
  const char* Operation;
  const char* File;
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
    ASSERT_EQ(launched.size(), 1u);
    EXPECT_EQ(launched[0], QUrl(QString::fromUtf8(row.File)));
    // ShellExecute's convention: an answer above 32 means success, and 32 or less is an error.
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

// The real hand-off: xdg-open, found on PATH, gets the address as its one argument and the call
// returns without waiting for it.
TEST(DesktopShellExecute, StartsXdgOpenWithTheAddressAndDoesNotWait) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString record = folder.filePath("argv");
  const QString fake = folder.filePath("xdg-open");
  {
    // The block ends the file object's life, which flushes and closes the script. Linux refuses to
    // execute a file that is still open for writing.
    QFile script(fake);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // Each argument is written with a "|" behind it, so a second one would show as "a|b|". The
    // text goes to a .tmp file and is then renamed, so the record appears under its final name
    // only when complete.
    script.write(
        QStringLiteral("#!/bin/sh\nsleep 1\nprintf '%s|' \"$@\" > '%1.tmp'\nmv '%1.tmp' '%1'\n")
            .arg(record)
            .toUtf8());
  }
  QFile::setPermissions(fake, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  const QByteArray path = qgetenv("PATH");
  // The folder goes in front so that this xdg-open is found before an installed one; the old path
  // stays because the script needs sleep and mv.
  qputenv("PATH", folder.path().toUtf8() + ":" + path);

  QElapsedTimer clock;
  clock.start();
  const bool started = desktop::StartDefaultBrowser(QUrl("https://example.com"));
  const qint64 returnedAfter = clock.elapsed();
  // Restored before the first ASSERT, which would leave the test at once and keep the changed PATH
  // for later tests.
  qputenv("PATH", path);

  ASSERT_TRUE(started);
  // The script sleeps for one second, so a call that waited for it would take at least 1000 ms.
  EXPECT_LT(returnedAfter, 900) << "the browser start must not block the window";
  while (!QFile::exists(record) && clock.elapsed() < 10000) QThread::msleep(20);
  QFile result(record);
  ASSERT_TRUE(result.open(QIODevice::ReadOnly)) << "xdg-open never ran";
  EXPECT_EQ(result.readAll(), "https://example.com|");
}

}  // namespace
