// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QByteArray>
#include <QList>

#include "desktop/StartupActivation.h"

namespace {

// Checks the two helpers for startup notification: reading the time out of a startup id, and
// building the "remove" message in 20-byte pieces that ends a startup.
struct TimeRow {
  const char* Name;
  const char* Id;
  std::uint32_t Time;
};

// The last mark counts, so "my_TIMEr-3_TIME42" gives 42. Text that is no number, or a number above
// 4294967295, the 32-bit limit, gives 0 just like a missing mark.
TEST(StartupTime, IsTheNumberAfterTheLastTimeMarkOfTheId) {
  const TimeRow rows[] = {
      {"Launcher", "xfce4-panel-1234-host-app_TIME5678", 5678},
      {"MarkInsideTheName", "my_TIMEr-3_TIME42", 42},
      {"NoMark", "gnome-shell-1234", 0},
      {"NotANumber", "app_TIMEnow", 0},
      {"TooLarge", "app_TIME99999999999", 0},
      {"Empty", "", 0},
  };
  for (const TimeRow& row : rows) {
    EXPECT_EQ(desktop::StartupTime(row.Id), row.Time) << row.Name;
  }
}

TEST(StartupDoneMessage, IsRemoveWithTheIdInTwentyBytePiecesEndingWithAZero) {
  const QList<QByteArray> pieces = desktop::StartupDoneMessage("host-42_TIME7");
  ASSERT_EQ(pieces.size(), 2);
  for (const QByteArray& piece : pieces) EXPECT_EQ(piece.size(), 20);
  // The text is 11 + 13 = 24 bytes, so 16 zeros fill it up to two pieces of 20.
  EXPECT_EQ(pieces[0] + pieces[1], QByteArray("remove: ID=host-42_TIME7") + QByteArray(16, '\0'));
}

TEST(StartupDoneMessage, QuotesAnIdWithASpaceAndEscapesItsQuotesAndBackslashes) {
  QByteArray joined;
  for (const QByteArray& piece : desktop::StartupDoneMessage("a \"b\\c")) joined += piece;
  EXPECT_TRUE(joined.startsWith("remove: ID=\"a \\\"b\\\\c\"")) << joined.constData();
  EXPECT_EQ(joined.size() % 20, 0);
}

TEST(StartupDoneMessage, OfExactlyTwentyBytesGetsAPieceForItsZero) {
  // "remove: ID=" is 11 bytes: an id of 9 fills the first piece.
  const QList<QByteArray> pieces = desktop::StartupDoneMessage("123456789");
  // The text alone fills one piece, and its closing zero needs another.
  ASSERT_EQ(pieces.size(), 2);
  EXPECT_EQ(pieces[1], QByteArray(20, '\0'));
}

}  // namespace
