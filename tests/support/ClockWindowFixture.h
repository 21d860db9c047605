// SPDX-License-Identifier: MIT
// The clock window in widget tests: its world of fakes that record, and a settings folder of its
// own.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "desktop/Compositing.h"
#include "desktop/QtApplication.h"
#include "desktop/WindowTable.h"
#include "platform/DateTime.h"
#include "platform/RegistryHive.h"
#include "platform/ShellApi.h"
#include "support/DialogTestSupport.h"
#include "ui/ClockWindow.h"

namespace test_support {

// The shell as the tray component sees it, recording what it is asked.
class FakeShell : public platform::IShell {
 public:
  bool AcceptAdd = true;
  std::vector<platform::DWORD> NotifyCalls;
  std::vector<std::pair<platform::HWND, int>> ShowWindowCalls;

  bool Shell_NotifyIconA(platform::DWORD Message, const platform::NOTIFYICONDATAA&) override {
    NotifyCalls.push_back(Message);
    return Message != platform::NIM_ADD || AcceptAdd;
  }
  platform::HWND AllocateHWnd(platform::WindowProcedure) override { return 9000 + allocated_++; }
  void DeallocateHWnd(platform::HWND) override {}
  platform::SHORT GetKeyState(int) override { return 0; }
  platform::TPoint GetCursorPos() override { return {}; }
  bool IsWindowVisible(platform::HWND) override { return true; }
  bool ShowWindow(platform::HWND Wnd, int CmdShow) override {
    ShowWindowCalls.emplace_back(Wnd, CmdShow);
    return true;
  }

 private:
  platform::HWND allocated_ = 0;
};

// An error box or a desktop notification: its caption or summary and its text.
struct Message {
  QString Caption;
  QString Text;
  bool operator==(const Message&) const = default;
};

// Makes clock windows on fakes: the settings file and the hive in a folder of the test's own, the
// steady clock standing at now until a test moves it, and the error boxes, beeps and
// notifications recorded.
class ClockWindowFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    application.SetTitle("Quorbel StopWatch");
  }

  std::unique_ptr<ui::TStopWatchFrm> MakeWindow(
      desktop::Compositing Compositor = desktop::Compositing::Absent) {
    return std::make_unique<ui::TStopWatchFrm>(ui::TStopWatchFrm::Services{
        .Application = application,
        .Shell = shell,
        .ShellExecute = shellExecute,
        .Settings = {.SettingsFileName = [this] { return iniPath.toStdString(); }, .Hive = &hive},
        .Now =
            [this] {
              if (onNow) onNow();
              return now;
            },
        .MessageBeep = [this](platform::UINT Type) { beeps.push_back(Type); },
        .Notify =
            [this](const QString& Summary, const QString& Body) {
              notices.push_back({Summary, Body});
            },
        .Compositor = Compositor,
    });
  }

  // A placement value as the clock stores it in the hive.
  void StoreValue(const std::string& Name, const std::string& Text) {
    platform::HKEY key = 0;
    ASSERT_EQ(hive.CreateKey(platform::HKEY_CURRENT_USER, "Software\\Ostrel\\StopWatchFrm", key),
              platform::RegStatus::Success);
    ASSERT_EQ(hive.SetValue(key, Name, platform::REG_SZ, Text + std::string(1, '\0')),
              platform::RegStatus::Success);
    hive.CloseKey(key);
  }

  QTemporaryDir folder;
  QString iniPath = folder.filePath("StopWatch.INI");
  platform::RegistryHive hive{folder.filePath("HKEY_CURRENT_USER.reg").toStdString()};
  desktop::WindowTable windows;
  std::vector<Message> messages;
  // Error boxes are recorded, and shown modally as well when a test asks for it.
  bool modalMessages = false;
  desktop::QtApplication application{
      windows, [this](QWidget* Parent, const QString& Caption, const QString& Text) {
        messages.push_back({Caption, Text});
        if (modalMessages) desktop::ShowCriticalMessage(Parent, Caption, Text);
      }};
  FakeShell shell;
  RecordingShellExecute shellExecute;
  platform::SteadyTime now = 12 * 3600 * 1000;
  // Runs at every read of the clock.
  std::function<void()> onNow;
  std::vector<platform::UINT> beeps;
  std::vector<Message> notices;
};

}  // namespace test_support
