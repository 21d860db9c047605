// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QWidget>
#include <cstring>

#include "support/DialogTestSupport.h"
#include "ui/WebSite.h"

namespace {

using test_support::HandleOf;
using test_support::RecordingShellExecute;

// Opens the web site through a recording shell, so no browser starts and the arguments can be
// compared one by one. The count is asserted first because Calls[0] needs an entry.
TEST(WebSite, OpenWebSiteMakesOneShellCallWithTheWindowAndTheFixedAddress) {
  RecordingShellExecute shell;
  QWidget window;
  ui::OpenWebSite(window, shell);
  ASSERT_EQ(shell.Calls.size(), 1u);
  const auto& call = shell.Calls[0];
  EXPECT_EQ(call.Wnd, HandleOf(window));
  EXPECT_EQ(call.Operation, "Open");
  EXPECT_EQ(call.File, "https://example.com");
  EXPECT_EQ(call.Parameters, std::nullopt);
  EXPECT_EQ(call.Directory, std::nullopt);
  EXPECT_EQ(call.ShowCmd, 1);
}

// ShellExecute reports failure with values up to 32, so 0 is one. The second call must still reach
// the shell.
TEST(WebSite, AFailingShellIsNotLookedAt) {
  RecordingShellExecute shell;
  shell.Answer = 0;
  QWidget window;
  ui::OpenWebSite(window, shell);
  ui::OpenWebSite(window, shell);
  EXPECT_EQ(shell.Calls.size(), 2u);
}

TEST(WebSite, LinkTextIsTheAddressWithoutItsScheme) {
  EXPECT_EQ(ui::WebSiteLinkText, "example.com");
  // Compares lengths only: 19 = 8 + 11.
  EXPECT_EQ(std::strlen(ui::WebSiteAddress), std::strlen("https://") + ui::WebSiteLinkText.size());
}

}  // namespace
