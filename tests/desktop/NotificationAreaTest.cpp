// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QString>
#include <QSystemTrayIcon>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "desktop/NotificationArea.h"
#include "platform/Mouse.h"
#include "support/NotificationRecord.h"

namespace {

using namespace platform;
using desktop::TrayAppearance;
using desktop::test::Record;

// Checks two translations that need no visible tray icon. AppearanceOf turns a Win32 notification
// record into a TrayAppearance, taking over just the fields whose flags are set. NotificationsFor
// turns a Qt activation into the mouse messages that the Windows shell would send, in order. Both
// are run from tables, and one more test covers a tip that fills its whole field.
struct AppearanceRow {
  const char* Name;
  UINT Flags;
  TrayAppearance Expected;
};
void PrintTo(const AppearanceRow& Row, std::ostream* Out) {
  *Out << Row.Name;
}

class AppearanceTest : public ::testing::TestWithParam<AppearanceRow> {};

TEST_P(AppearanceTest, FollowsTheRecordsFlags) {
  const AppearanceRow& row = GetParam();
  EXPECT_EQ(desktop::AppearanceOf(Record(1, row.Flags, "00:01:02")), row.Expected);
}

// 7 sets the message, icon and tip flags (1 + 2 + 4), and 3 leaves out the tip. The record is
// given the same text in each row, so an empty tip in the result shows that the flag decides and
// not the content.
INSTANTIATE_TEST_SUITE_P(
    Flags, AppearanceTest,
    ::testing::Values(AppearanceRow{"All", 7, {"00:01:02", 3, true, WM_USER + 1}},
                      AppearanceRow{"WithoutTip", 3, {"", 3, true, WM_USER + 1}},
                      AppearanceRow{"OnlyTip", NIF_TIP, {"00:01:02", 0, false, 0}},
                      AppearanceRow{"Nothing", 0, {"", 0, false, 0}}),
    [](const ::testing::TestParamInfo<AppearanceRow>& info) {
      return std::string(info.param.Name);
    });

TEST(AppearanceOfTest, ATipWithoutTerminatorIsReadWithinItsField) {
  NOTIFYICONDATAA data = Record(1, 7, "");
  // Overwrites the whole field, so no terminating zero is left in it; 128 characters must come
  // out, and none of the bytes that follow.
  std::memset(data.szTip, 'x', sizeof data.szTip);
  data.dwState = 0x41414141;  // the bytes right after the tip must not be read as text
  EXPECT_EQ(desktop::AppearanceOf(data).ToolTip, QString(128, 'x'));
}

struct NotificationRow {
  const char* Name;
  QSystemTrayIcon::ActivationReason Reason;
  std::vector<UINT> Expected;
};
void PrintTo(const NotificationRow& Row, std::ostream* Out) {
  *Out << Row.Name;
}

class NotificationsTest : public ::testing::TestWithParam<NotificationRow> {};

TEST_P(NotificationsTest, AreWhatTheShellReportsForTheActivation) {
  EXPECT_EQ(desktop::NotificationsFor(GetParam().Reason), GetParam().Expected);
}

// A press comes before its release. For a left double click Qt reports Trigger and then
// DoubleClick, so the two rows together give down, up, double click, up, as on Windows. An unknown
// reason gives an empty list.
INSTANTIATE_TEST_SUITE_P(
    Activations, NotificationsTest,
    ::testing::Values(
        NotificationRow{"LeftClick", QSystemTrayIcon::Trigger, {WM_LBUTTONDOWN, WM_LBUTTONUP}},
        // Qt reports the first click of a double click as a Trigger of its own.
        NotificationRow{
            "LeftDoubleClick", QSystemTrayIcon::DoubleClick, {WM_LBUTTONDBLCLK, WM_LBUTTONUP}},
        NotificationRow{"RightClick", QSystemTrayIcon::Context, {WM_RBUTTONDOWN, WM_RBUTTONUP}},
        NotificationRow{
            "MiddleClick", QSystemTrayIcon::MiddleClick, {WM_MBUTTONDOWN, WM_MBUTTONUP}},
        NotificationRow{"Unknown", QSystemTrayIcon::Unknown, {}}),
    [](const ::testing::TestParamInfo<NotificationRow>& info) {
      return std::string(info.param.Name);
    });

}  // namespace
