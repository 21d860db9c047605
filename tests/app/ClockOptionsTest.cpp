// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "app/ClockOptions.h"
#include "platform/Exceptions.h"
#include "platform/IniFile.h"
#include "platform/RegistryHive.h"
#include "support/ScratchFolder.h"

namespace app {
namespace {

using platform::HKEY;
using platform::HKEY_CURRENT_USER;
using platform::RegStatus;

// Runs ClockOptions against a real INI file and registry hive in a scratch folder, to pin what a
// save may write after a load that stopped partway. Each test stores options and placement values,
// calls Load(), may change the box or the clock, calls Save() and reads both stores back.
// Placement is read before the options, so a bad registry value leaves the options unread. An
// option that was not read keeps its stored text on saving unless the user changed it meanwhile.
const std::string PlacementKey = "Software\\Ostrel\\StopWatchFrm";
// What the user chose last time: a 5-minute countdown that stays on top.
const std::string UsersOptions =
    "[AlwaysOnTopCheckBox]\r\nChecked=1\r\n[Setting]\r\n"
    "CountDownH=0\r\nCountDownM=5\r\nCountDownS=0\r\nMode=Countdown\r\n";

// A borderless window at 10, 20 in normal state. The size setters ignore their argument, so the
// size stays 136 by 81 whatever a load applies.
class Form : public IForm {
 public:
  int top = 10, left = 20;
  TWindowState windowState = TWindowState::wsNormal;

  std::string Name() const override { return "StopWatchFrm"; }
  int Top() const override { return top; }
  int Left() const override { return left; }
  int Width() const override { return 136; }
  int Height() const override { return 81; }
  void SetTop(int Value) override { top = Value; }
  void SetLeft(int Value) override { left = Value; }
  void SetWidth(int) override {}
  void SetHeight(int) override {}
  TFormBorderStyle BorderStyle() const override { return TFormBorderStyle::bsNone; }
  TWindowState WindowState() const override { return windowState; }
  void SetWindowState(TWindowState Value) override { windowState = Value; }
};

class CheckBox : public ICheckBox {
 public:
  bool checked = false;
  std::string Name() const override { return "AlwaysOnTopCheckBox"; }
  bool Checked() const override { return checked; }
  void SetChecked(bool Value) override { checked = Value; }
};

// One run of the clock: its options loaded at start, then perhaps changed, then saved at exit.
class ClockOptionsTest : public ::testing::Test {
 protected:
  // The hive needs the scratch path, which exists by then because scratch_ is declared before
  // hive_.
  ClockOptionsTest() : hive_(scratch_ / "HKEY_CURRENT_USER.reg") {}

  void PutPlacementValue(const std::string& Name, platform::DWORD Type, const std::string& Data) {
    HKEY key = 0;
    ASSERT_EQ(hive_.CreateKey(HKEY_CURRENT_USER, PlacementKey, key), RegStatus::Success);
    ASSERT_EQ(hive_.SetValue(key, Name, Type, Data), RegStatus::Success);
    hive_.CloseKey(key);
  }
  std::optional<std::string> PlacementText(const std::string& Name) {
    HKEY key = 0;
    // A missing key, a missing value and a value that isn't text all come back as nullopt, so a
    // test can't tell them apart here.
    if (hive_.OpenKey(HKEY_CURRENT_USER, PlacementKey, key) != RegStatus::Success)
      return std::nullopt;
    platform::RegValue value;
    const RegStatus status = hive_.QueryValue(key, Name, value);
    hive_.CloseKey(key);
    if (status != RegStatus::Success || value.Type != platform::REG_SZ) return std::nullopt;
    return value.Data;
  }
  std::string Option(const std::string& Section, const std::string& Key) const {
    // Opens the INI file anew on each call, so it reports what is on disk. The fallback "(none)"
    // tells a missing key from one stored as "0".
    return platform::TIniFile(ini_).ReadString(Section, Key, "(none)");
  }
  std::string Setting(const std::string& Key) const { return Option("Setting", Key); }

  // The start-up read; the message it raised, if any.
  std::optional<std::string> Load() {
    // Sets the mode before the read, so after a load that stops early the clock holds Normal while
    // the file says Countdown. A save that wrote the unread mode would then show.
    clock.ClockMode = TClockMode::cmNormal;
    try {
      options_.Load(form, box, clock);
    } catch (const platform::Exception& E) {
      return std::string(E.what());
    }
    return std::nullopt;
  }
  void Save() { options_.Save(form, box, clock); }

  // Members are built in this order and destroyed in reverse: the folder comes first, and options_
  // follows the path and the hive that it refers to.
  test_support::ScratchFolder scratch_;
  const std::string ini_ = scratch_ / "StopWatch.INI";
  platform::RegistryHive hive_;
  ClockOptions options_{SettingsLocation{[this] { return ini_; }, &hive_}};
  Form form;
  CheckBox box;
  ClockState clock;
};

TEST_F(ClockOptionsTest, APlacementValueOfTheWrongTypeLeavesTheOptionsItNeverReadAsTheyWere) {
  test_support::WriteFile(ini_, UsersOptions);
  // The length 4 is given because the literal holds zero bytes, at which a plain conversion to
  // string would stop.
  PutPlacementValue("InitMax", platform::REG_DWORD, std::string("\x01\0\0\0", 4));

  EXPECT_EQ(Load(), "Invalid data type for 'InitMax'");
  EXPECT_FALSE(box.checked);
  EXPECT_EQ(clock.PresetMinutes, 0);
  Save();

  EXPECT_EQ(test_support::ReadFile(ini_), UsersOptions) << "not one byte rewritten";
  // The placement was read: it is stored as the window stands, which repairs the bad value.
  EXPECT_EQ(PlacementText("Top"), std::string("10\0", 3));
  EXPECT_EQ(PlacementText("InitMax"), std::string("0\0", 2));
}

TEST_F(ClockOptionsTest, LettersForAPresetWriteBackWhatWasReadAndKeepTheRest) {
  test_support::WriteFile(ini_,
                          "[AlwaysOnTopCheckBox]\r\nChecked=1\r\n[Setting]\r\n"
                          "CountDownH=2\r\nCountDownM=abc\r\nCountDownS=7\r\nMode=Countdown\r\n");

  EXPECT_EQ(Load(), "'abc' is not a valid integer value");
  // The box and the hours come before the minutes in the read, so they have arrived when "abc"
  // stops it.
  EXPECT_TRUE(box.checked);
  EXPECT_EQ(clock.PresetHours, 2);
  Save();

  EXPECT_EQ(Option("AlwaysOnTopCheckBox", "Checked"), "1");
  EXPECT_EQ(Setting("CountDownH"), "2");
  EXPECT_EQ(Setting("CountDownM"), "0") << "the value the program ran with replaces the bad one";
  // Seconds and mode come after the bad minutes and keep their stored text.
  EXPECT_EQ(Setting("CountDownS"), "7");
  EXPECT_EQ(Setting("Mode"), "Countdown");
}

TEST_F(ClockOptionsTest, AnOptionNeverReadIsWrittenOnceTheUserChangesIt) {
  test_support::WriteFile(ini_, UsersOptions);
  PutPlacementValue("Top", platform::REG_DWORD, std::string("\x05\0\0\0", 4));

  EXPECT_EQ(Load(), "Invalid data type for 'Top'");
  box.checked = true;        // as it is stored: no change
  clock.PresetSeconds = 30;  // changed in the settings dialog
  Save();

  EXPECT_EQ(Option("AlwaysOnTopCheckBox", "Checked"), "1");
  EXPECT_EQ(Setting("CountDownM"), "5");
  EXPECT_EQ(Setting("CountDownS"), "30");
  // The clock still holds Normal from Load(), yet the file keeps Countdown, since the mode was
  // neither read nor changed.
  EXPECT_EQ(Setting("Mode"), "Countdown");
}

TEST_F(ClockOptionsTest, ACompleteReadWritesEveryOptionBackAsTheClockHoldsIt) {
  test_support::WriteFile(ini_, UsersOptions);

  EXPECT_EQ(Load(), std::nullopt);
  EXPECT_TRUE(box.checked);
  EXPECT_EQ(clock.PresetMinutes, 5);
  // A load fills the countdown's start point as well as the preset.
  EXPECT_EQ(clock.CountdownMinutes, 5);
  EXPECT_EQ(clock.ClockMode, TClockMode::cmCountdown);
  test_support::WriteFile(ini_, "");  // so that each write shows
  Save();

  EXPECT_EQ(Option("AlwaysOnTopCheckBox", "Checked"), "1");
  EXPECT_EQ(Setting("CountDownH"), "0");
  EXPECT_EQ(Setting("CountDownM"), "5");
  EXPECT_EQ(Setting("CountDownS"), "0");
  EXPECT_EQ(Setting("Mode"), "Countdown");
  EXPECT_EQ(PlacementText("Left"), std::string("20\0", 3));
}

TEST_F(ClockOptionsTest, ASaveWithoutALoadWritesEveryOption) {
  // With no load before it, a save has no unread options to spare and writes the values as they
  // stand.
  Save();
  EXPECT_EQ(Option("AlwaysOnTopCheckBox", "Checked"), "0");
  EXPECT_EQ(Setting("CountDownH"), "0");
  EXPECT_EQ(Setting("Mode"), "Normal");
}

}  // namespace
}  // namespace app
