// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <vector>

#include "app/SettingsStore.h"
#include "platform/Exceptions.h"
#include "platform/RegistryHive.h"
#include "support/OpenKeys.h"
#include "support/ScratchFolder.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using platform::HKEY;
using platform::HKEY_CURRENT_USER;
using platform::RegStatus;
using platform::RegValue;
using test_support::ReadFile;
using test_support::WriteFile;

// Exercises TFrmSettings against real files: window placement goes to the registry hive or to the
// form's section of the INI file, while check boxes and named texts go to the INI file. The
// fixture makes one folder for the INI file and another for the hive, so a test can make either
// read-only by itself. Tests seed the stores through PutRegistry() or WriteFile(), run a store
// from Store() on fake controls, then compare fields, error messages and whole file contents. Key
// handles are counted too, since an operation must close its keys even when it fails.
const std::string PlacementKey = "Software\\Ostrel\\StopWatchFrm";

// Gives text the way the registry holds it, with one closing zero byte: "10" becomes three bytes.
std::string Sz(const std::string& text) {
  return text + std::string(1, '\0');
}

// A form whose properties are plain fields, so a test can set a starting value and see whether a
// restore touched it. It starts maximized with a sizeable border, because a restore treats
// borderless forms differently.
class FakeForm : public IForm {
 public:
  std::string name = "StopWatchFrm";
  int top = 10, left = 20, width = 136, height = 81;
  TFormBorderStyle borderStyle = TFormBorderStyle::bsSingle;
  TWindowState windowState = TWindowState::wsMaximized;

  std::string Name() const override { return name; }
  int Top() const override { return top; }
  int Left() const override { return left; }
  int Width() const override { return width; }
  int Height() const override { return height; }
  void SetTop(int Value) override { top = Value; }
  void SetLeft(int Value) override { left = Value; }
  void SetWidth(int Value) override { width = Value; }
  void SetHeight(int Value) override { height = Value; }
  TFormBorderStyle BorderStyle() const override { return borderStyle; }
  TWindowState WindowState() const override { return windowState; }
  void SetWindowState(TWindowState Value) override { windowState = Value; }
};

class FakeCheckBox : public ICheckBox {
 public:
  std::string name = "AlwaysOnTopCheckBox";
  bool checked = false;

  std::string Name() const override { return name; }
  bool Checked() const override { return checked; }
  void SetChecked(bool Value) override { checked = Value; }
};

class FrmSettingsTest : public ::testing::Test {
 protected:
  // The hive is built here and not with the fixture, because its path depends on the folders made
  // first.
  void SetUp() override {
    fs::create_directory(folder_ / "exe");
    fs::create_directory(folder_ / "config");
    iniPath_ = (folder_ / "exe" / "Timer.INI").string();
    hivePath_ = (folder_ / "config" / "HKEY_CURRENT_USER.reg").string();
    hive_.emplace(hivePath_);
  }

  // Builds a fresh store on the same two files, so data passes between two stores through what was
  // saved and not through fields of the first. The store keeps pointers into the fixture and must
  // not outlive it.
  std::unique_ptr<TFrmSettings> Store(bool useRegistry = true) {
    auto store = std::make_unique<TFrmSettings>(SettingsLocation{[this] {
                                                                   // Counts how often the path is asked for, which
                                                                   // shows whether a store looks it up again for each
                                                                   // operation.
                                                                   ++fileNameAsked_;
                                                                   return iniPath_;
                                                                 },
                                                                 &*hive_});
    // A new store has the registry switched off, so the fixture turns it on unless the test wants
    // the INI file.
    store->FUseRegistry = useRegistry;
    return store;
  }

  // Writes one raw value under the form's key, creating the key if needed. The type is free, so a
  // test can plant a value that the store can't read as text. It returns void because the ASSERT
  // macros need that, and a failed one leaves this helper, not the calling test.
  void PutRegistry(const std::string& name, platform::DWORD type, const std::string& data) {
    HKEY key = 0;
    ASSERT_EQ(hive_->CreateKey(HKEY_CURRENT_USER, PlacementKey, key), RegStatus::Success);
    ASSERT_EQ(hive_->SetValue(key, name, type, data), RegStatus::Success);
    hive_->CloseKey(key);
  }
  void PutPlacement(const std::string& top, const std::string& left, const std::string& width,
                    const std::string& height, const std::string& initMax) {
    PutRegistry("Top", platform::REG_SZ, Sz(top));
    PutRegistry("Left", platform::REG_SZ, Sz(left));
    PutRegistry("Width", platform::REG_SZ, Sz(width));
    PutRegistry("Height", platform::REG_SZ, Sz(height));
    PutRegistry("InitMax", platform::REG_SZ, Sz(initMax));
  }
  // Returns the text with its closing zero, so compare it with Sz(). A missing key, a missing
  // value or another type gives nullopt.
  std::optional<std::string> RegistryText(const std::string& name) {
    HKEY key = 0;
    if (hive_->OpenKey(HKEY_CURRENT_USER, PlacementKey, key) != RegStatus::Success)
      return std::nullopt;
    RegValue value;
    const RegStatus status = hive_->QueryValue(key, name, value);
    hive_->CloseKey(key);
    if (status != RegStatus::Success || value.Type != platform::REG_SZ) return std::nullopt;
    return value.Data;
  }

  // What the clock window's destroy handler does, stopping at the first error.
  void ShutDown(FakeForm& form, FakeCheckBox& box) {
    // The order matters to the tests of failed writes: placement is saved first, then the check
    // box, then the four texts, and an exception skips whatever is left.
    const auto store = Store();
    store->StoreForm(form);
    store->WriteCheckBox(box);
    store->WriteSetting("0", "CountDownH");
    store->WriteSetting("5", "CountDownM");
    store->WriteSetting("30", "CountDownS");
    store->WriteSetting("Countdown", "Mode");
  }

  // Declared first and so destroyed last, after the hive whose file lies inside it.
  test_support::ScratchFolder scratch_;
  fs::path folder_ = scratch_.Path();
  std::string iniPath_;
  std::string hivePath_;
  std::optional<platform::RegistryHive> hive_;
  int fileNameAsked_ = 0;
};

// --- Construction
// ---------------------------------------------------------------------------------

TEST_F(FrmSettingsTest, StartsWithItsDocumentedFieldValues) {
  // An empty location is enough here, since construction alone is tested and no file or hive is
  // used.
  const TFrmSettings store(SettingsLocation{});
  EXPECT_EQ(store.FSection, "");
  EXPECT_EQ(store.FLeft, 101);
  EXPECT_EQ(store.FWidth, 0);
  EXPECT_EQ(store.FTop, 101);
  EXPECT_EQ(store.FHeight, 0);
  EXPECT_EQ(store.FWindowState, TWindowState::wsNormal);
  EXPECT_FALSE(store.FUseRegistry);
  EXPECT_EQ(store.FRegistryKey, "\\Software\\Ostrel\\MainApplication");
  EXPECT_EQ(store.FPrefix, "");
}

// --- Placement in the registry
// --------------------------------------------------------------------

struct RestoreRow {
  const char* Name;
  std::optional<std::array<const char*, 5>> Stored;  // Top, Left, Width, Height, InitMax
  int Top, Left, Width, Height;
  TWindowState State;
};

TEST_F(FrmSettingsTest, RestoringAppliesWhatIsStoredAndLeavesTheRest) {
  // The order of the rows matters: they share one hive, so the row with nothing stored has to run
  // before the one that stores a placement.
  const RestoreRow rows[] = {
      {"nothing stored leaves position and size and makes the state normal", std::nullopt, 10, 20,
       136, 81, TWindowState::wsNormal},
      {"a stored placement is restored", std::array{"265", "460", "300", "200", "0"}, 265, 460, 300,
       200, TWindowState::wsNormal},
  };
  for (const RestoreRow& row : rows) {
    SCOPED_TRACE(row.Name);
    if (row.Stored) {
      const auto& [top, left, width, height, initMax] = *row.Stored;
      PutPlacement(top, left, width, height, initMax);
    }
    FakeForm form;  // maximized until restored
    // With nothing stored the maximized form still becomes normal, while its position and size
    // stay. The state is therefore set on every restore in this table, not just when a value
    // exists.
    Store()->RestoreForm(form);
    EXPECT_EQ(form.top, row.Top);
    EXPECT_EQ(form.left, row.Left);
    EXPECT_EQ(form.width, row.Width);
    EXPECT_EQ(form.height, row.Height);
    EXPECT_EQ(form.windowState, row.State);
  }
}

TEST_F(FrmSettingsTest, RestoringCreatesTheKeyWithoutValues) {
  FakeForm form;
  const auto store = Store();
  store->RestoreForm(form);
  // The form's name gives both the section and the last part of the registry key. The field keeps
  // a leading backslash that PlacementKey, as passed to the hive, doesn't have.
  EXPECT_EQ(store->FSection, "StopWatchFrm");
  EXPECT_EQ(store->FRegistryKey, "\\Software\\Ostrel\\StopWatchFrm");
  HKEY key = 0;
  ASSERT_EQ(hive_->OpenKey(HKEY_CURRENT_USER, PlacementKey, key), RegStatus::Success);
  // Closed before the count below, which would otherwise include the test's own handle.
  hive_->CloseKey(key);
  // Restoring creates the key and its parents but stores no values, so each heading is followed by
  // an empty line.
  EXPECT_EQ(ReadFile(hivePath_),
            "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software]\r\n\r\n"
            "[HKEY_CURRENT_USER\\Software\\Ostrel]\r\n\r\n"
            "[HKEY_CURRENT_USER\\Software\\Ostrel\\StopWatchFrm]\r\n\r\n");
  EXPECT_EQ(test_support::OpenKeyCount(*hive_), 0u);
}

struct NotStoredRow {
  const char* Value;
  const char* Text;
  // A pointer to a member, so one loop can check a different field of the form for each row.
  int FakeForm::*Field;
  int Expected;
};

TEST_F(FrmSettingsTest, MinusOneMeansNotStoredWhileMinusTwoApplies) {
  // A stored -1 counts as missing and the form keeps its own number, while -2 is a real
  // coordinate. Text that isn't a number counts as missing too: a leading blank is accepted, but a
  // trailing one is not. The dollar sign marks hexadecimal, and $FFFFFFFE read as a signed 32-bit
  // number is -2.
  const std::vector<NotStoredRow> rows = {
      {"Top", "-1", &FakeForm::top, 10},       {"Top", "-2", &FakeForm::top, -2},
      {"Left", "-1", &FakeForm::left, 20},     {"Left", "-2", &FakeForm::left, -2},
      {"Width", "-1", &FakeForm::width, 136},  {"Width", "-2", &FakeForm::width, -2},
      {"Height", "-1", &FakeForm::height, 81}, {"Height", "-2", &FakeForm::height, -2},
      {"Top", "", &FakeForm::top, 10},         {"Top", " 120", &FakeForm::top, 120},
      {"Top", "120 ", &FakeForm::top, 10},     {"Left", "$FFFFFFFE", &FakeForm::left, -2},
  };
  for (const NotStoredRow& row : rows) {
    PutRegistry(row.Value, platform::REG_SZ, Sz(row.Text));
    FakeForm form;
    Store()->RestoreForm(form);
    EXPECT_EQ(form.*row.Field, row.Expected) << row.Value << "=[" << row.Text << "]";
    // Puts the value back to the text that means not stored, so this row's number isn't applied in
    // the restores of later rows.
    PutRegistry(row.Value, platform::REG_SZ, Sz("-1"));
  }
}

TEST_F(FrmSettingsTest, AFormWithoutBorderKeepsItsSizeButItIsStoredAllTheSame) {
  FakeForm stored;
  // Without a border the size is still written, but a restore applies just position and state.
  // Here 300 by 200 reaches the registry, and the second form stays at 136 by 81.
  stored.borderStyle = TFormBorderStyle::bsNone;
  stored.top = 265;
  stored.left = 460;
  stored.width = 300;
  stored.height = 200;
  stored.windowState = TWindowState::wsNormal;
  Store()->StoreForm(stored);
  EXPECT_EQ(RegistryText("Width"), Sz("300"));
  EXPECT_EQ(RegistryText("Height"), Sz("200"));

  FakeForm form;
  form.borderStyle = TFormBorderStyle::bsNone;
  Store()->RestoreForm(form);
  EXPECT_EQ(form.top, 265);
  EXPECT_EQ(form.left, 460);
  EXPECT_EQ(form.width, 136);
  EXPECT_EQ(form.height, 81);
  EXPECT_EQ(form.windowState, TWindowState::wsNormal);
}

struct StateRow {
  TWindowState Stored;
  const char* InitMax;
  TWindowState Restored;
};

TEST_F(FrmSettingsTest, OnlyAMaximizedFormComesBackInItsState) {
  // InitMax records one thing, whether the form was maximized. A minimized form is stored as "0"
  // and so comes back normal.
  const std::vector<StateRow> rows = {
      {TWindowState::wsNormal, "0", TWindowState::wsNormal},
      {TWindowState::wsMinimized, "0", TWindowState::wsNormal},
      {TWindowState::wsMaximized, "1", TWindowState::wsMaximized},
  };
  for (const StateRow& row : rows) {
    FakeForm stored;
    stored.windowState = row.Stored;
    Store()->StoreForm(stored);
    EXPECT_EQ(RegistryText("InitMax"), Sz(row.InitMax)) << static_cast<int>(row.Stored);
    FakeForm form;
    // Neither expected result is minimized, so the restore must have set the state for a row to
    // pass.
    form.windowState = TWindowState::wsMinimized;
    Store()->RestoreForm(form);
    EXPECT_EQ(form.windowState, row.Restored) << static_cast<int>(row.Stored);
  }
}

TEST_F(FrmSettingsTest, InitMaxTextsThatReadAsMaximized) {
  // Whole numbers other than zero mean maximized, and -1 is no exception here, unlike in the
  // position and size values. Words such as "yes" and "true" aren't numbers and give the normal
  // state.
  const std::vector<std::pair<std::string, TWindowState>> rows = {
      {"1", TWindowState::wsMaximized},  {"2", TWindowState::wsMaximized},
      {"-1", TWindowState::wsMaximized}, {"0x1", TWindowState::wsMaximized},
      {"0", TWindowState::wsNormal},     {"", TWindowState::wsNormal},
      {"yes", TWindowState::wsNormal},   {"true", TWindowState::wsNormal},
  };
  for (const auto& [text, expected] : rows) {
    PutRegistry("InitMax", platform::REG_SZ, Sz(text));
    FakeForm form;
    Store()->RestoreForm(form);
    EXPECT_EQ(form.windowState, expected) << "[" << text << "]";
  }
}

TEST_F(FrmSettingsTest, AValueOfAnotherTypeStopsTheRestoreBeforeAnythingIsApplied) {
  for (const char* name : {"Top", "Left", "Width", "Height", "InitMax"}) {
    // Writes all five values as text again, which replaces the wrongly typed one left by the
    // previous round.
    PutPlacement("265", "460", "300", "200", "1");
    // Four bytes with an explicit length, because the literal contains zeros.
    PutRegistry(name, platform::REG_DWORD, std::string("\x05\0\0\0", 4));
    FakeForm form;
    form.windowState = TWindowState::wsMinimized;
    try {
      Store()->RestoreForm(form);
      ADD_FAILURE() << name << ": no error";
    } catch (const platform::ERegistryException& error) {
      EXPECT_EQ(std::string(error.what()), "Invalid data type for '" + std::string(name) + "'");
    }
    // All five values have to be read before the first is applied. When InitMax is the bad one,
    // the four good numbers must still not reach the form.
    EXPECT_EQ(form.top, 10) << name;
    EXPECT_EQ(form.left, 20) << name;
    EXPECT_EQ(form.width, 136) << name;
    EXPECT_EQ(form.height, 81) << name;
    EXPECT_EQ(form.windowState, TWindowState::wsMinimized) << name;
    // The key must be closed on the way out of the exception as well.
    EXPECT_EQ(test_support::OpenKeyCount(*hive_), 0u) << name;
  }
}

TEST_F(FrmSettingsTest, StoresTheFiveValuesAsTextInTheirOrder) {
  FakeForm form;
  form.top = 265;
  form.left = -460;
  form.windowState = TWindowState::wsNormal;
  const auto store = Store();
  store->StoreForm(form);
  // Storing also copies the form's position into the store's own fields.
  EXPECT_EQ(store->FTop, 265);
  EXPECT_EQ(store->FLeft, -460);
  // Compares the whole file, which fixes the order of the five values and shows that a negative
  // number is kept as plain text.
  EXPECT_EQ(ReadFile(hivePath_),
            "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software]\r\n\r\n"
            "[HKEY_CURRENT_USER\\Software\\Ostrel]\r\n\r\n"
            "[HKEY_CURRENT_USER\\Software\\Ostrel\\StopWatchFrm]\r\n"
            "\"Top\"=\"265\"\r\n\"Left\"=\"-460\"\r\n\"Width\"=\"136\"\r\n"
            "\"Height\"=\"81\"\r\n\"InitMax\"=\"0\"\r\n\r\n");
  EXPECT_EQ(test_support::OpenKeyCount(*hive_), 0u);
}

TEST_F(FrmSettingsTest, APlacementKeyThatCannotBeCreatedIsReportedAndNothingIsWritten) {
  ::chmod((folder_ / "config").c_str(), 0555);
  // The hive's folder is read-only by now, so its file can't be created and the store fails at the
  // key, before it gets to a value.
  FakeForm form;
  try {
    Store()->StoreForm(form);
    FAIL() << "no error";
  } catch (const platform::ERegistryException& error) {
    EXPECT_EQ(std::string(error.what()), "Failed to create key \\Software\\Ostrel\\StopWatchFrm");
  }
  EXPECT_FALSE(fs::exists(hivePath_));
  EXPECT_EQ(test_support::OpenKeyCount(*hive_), 0u);
}

TEST_F(FrmSettingsTest, AValueThatCannotBeSetIsReportedByNameAndTheRestAreNotWritten) {
  // The key must exist before the file becomes read-only. The store then gets past opening it and
  // fails at its first value, Top.
  PutPlacement("1", "2", "3", "4", "0");
  const std::string before = ReadFile(hivePath_);
  ::chmod(hivePath_.c_str(), 0444);
  FakeForm form;
  try {
    Store()->StoreForm(form);
    FAIL() << "no error";
  } catch (const platform::ERegistryException& error) {
    EXPECT_EQ(std::string(error.what()), "Failed to set data for 'Top'");
  }
  // The old placement survives byte for byte, since the store stops at the first value it can't
  // set.
  EXPECT_EQ(ReadFile(hivePath_), before);
  EXPECT_EQ(test_support::OpenKeyCount(*hive_), 0u);
}

TEST_F(FrmSettingsTest, OneStoreServesSeveralFormsInTurn) {
  FakeForm first;
  first.top = 1;
  FakeForm second;
  second.name = "OtherFrm";
  second.top = 2;
  const auto store = Store();
  // Section and key are worked out again for each form, so the second call must not write into the
  // first form's key.
  store->StoreForm(first);
  store->StoreForm(second);
  FakeForm restored;
  restored.name = "OtherFrm";
  store->RestoreForm(restored);
  EXPECT_EQ(restored.top, 2);
  EXPECT_EQ(store->FRegistryKey, "\\Software\\Ostrel\\OtherFrm");
  // RegistryText() reads the first form's key, which still holds 1 after the second form stored 2
  // under its own.
  EXPECT_EQ(RegistryText("Top"), Sz("1"));
}

TEST_F(FrmSettingsTest, AHiveThatRefusesWritingStillLetsTheRestoreRunWithoutAReport) {
  ::chmod((folder_ / "config").c_str(), 0555);
  FakeForm form;
  // A restore would normally create the missing key. Failing to do so is not an error here: the
  // form keeps its position and becomes normal, as when nothing is stored. Storing in the same
  // folder does raise.
  EXPECT_NO_THROW(Store()->RestoreForm(form));
  EXPECT_EQ(form.top, 10);
  EXPECT_EQ(form.windowState, TWindowState::wsNormal);
  EXPECT_FALSE(fs::exists(hivePath_));
  EXPECT_EQ(test_support::OpenKeyCount(*hive_), 0u);
}

TEST_F(FrmSettingsTest, ADamagedHiveGivesWhatCanBeReadAndIsKeptWhenThePlacementIsStored) {
  // Top is well formed, but the text after Left is not a quoted value. The hive should give the
  // first and treat the second as missing.
  const std::string damaged =
      "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Ostrel\\StopWatchFrm]\r\n"
      "\"Top\"=\"265\"\r\n\"Left\"=\x01\x02\r\n";
  WriteFile(hivePath_, damaged);
  FakeForm form;
  Store()->RestoreForm(form);
  EXPECT_EQ(form.top, 265);
  EXPECT_EQ(form.left, 20);
  EXPECT_EQ(ReadFile(hivePath_), damaged);  // the key was there: nothing to write yet

  Store()->StoreForm(form);
  // The first write sets the unreadable file aside under an added ".damaged" ending before the new
  // content takes its place, so the old bytes aren't lost.
  EXPECT_EQ(ReadFile(hivePath_ + ".damaged"), damaged);
  EXPECT_EQ(RegistryText("Left"), Sz("20"));
}

// --- Placement in the settings file --------------------------------------------------------------

TEST_F(FrmSettingsTest, WithoutTheRegistryThePlacementGoesToTheFormsSection) {
  FakeForm form;
  form.top = 265;
  form.left = 460;
  form.windowState = TWindowState::wsMaximized;
  // With the registry off, the same five values go into an INI section named after the form, and
  // the hive file isn't even created.
  Store(false)->StoreForm(form);
  EXPECT_EQ(ReadFile(iniPath_),
            "[StopWatchFrm]\r\nTop=265\r\nLeft=460\r\nWidth=136\r\nHeight=81\r\nInitMax=1\r\n");
  EXPECT_FALSE(fs::exists(hivePath_));

  FakeForm restored;
  // The opposite of the stored state, so the maximized result must come from the file.
  restored.windowState = TWindowState::wsNormal;
  Store(false)->RestoreForm(restored);
  EXPECT_EQ(restored.top, 265);
  EXPECT_EQ(restored.left, 460);
  EXPECT_EQ(restored.windowState, TWindowState::wsMaximized);
}

TEST_F(FrmSettingsTest, TheSettingsFileTrimsBlanksAroundNumbers) {
  // Blanks on both sides of a number are dropped in the INI file, whereas "120 " in the registry
  // isn't accepted. The rule for -1 is the same in both places, and Height is left out to cover a
  // missing key.
  WriteFile(iniPath_, "[StopWatchFrm]\r\nTop= 120\r\nLeft=120 \r\nWidth=-1\r\n");
  FakeForm form;
  Store(false)->RestoreForm(form);
  EXPECT_EQ(form.top, 120);
  EXPECT_EQ(form.left, 120);
  EXPECT_EQ(form.width, 136);
  EXPECT_EQ(form.height, 81);
}

TEST_F(FrmSettingsTest, SettingsFileNumbersFollowTheIntegerTextRule) {
  // Hexadecimal needs a prefix, 0x or $, so "1F" and a bare "0x" are not numbers and leave the
  // form's 10. The range is 32-bit signed: 2147483648 is one too large and is ignored, while
  // -2147483648 just fits.
  const std::vector<std::pair<std::string, int>> rows = {
      {"0x1F", 31},
      {"0X1f", 31},
      {"$1F", 31},
      {"1F", 10},
      {"0x", 10},
      {"2147483648", 10},
      {"-2147483648", INT32_MIN},
  };
  for (const auto& [text, expected] : rows) {
    WriteFile(iniPath_, "[StopWatchFrm]\r\nTop=" + text + "\r\n");
    FakeForm form;
    Store(false)->RestoreForm(form);
    EXPECT_EQ(form.top, expected) << text;
  }
}

// --- Check boxes and named texts -----------------------------------------------------------------

TEST_F(FrmSettingsTest, NothingStoredUnchecksTheBoxAndGivesEmptyTexts) {
  FakeCheckBox box;
  // Starts checked, so a read that did nothing would fail the test.
  box.checked = true;
  const auto store = Store();
  store->ReadCheckBox(box);
  EXPECT_FALSE(box.checked);
  for (const char* name : {"CountDownH", "CountDownM", "CountDownS", "Mode"})
    EXPECT_EQ(store->ReadSetting(name), "") << name;
  // Reading must not create the settings file.
  EXPECT_FALSE(fs::exists(iniPath_));
}

TEST_F(FrmSettingsTest, CheckedValuesThatCheckTheBox) {
  // Follows the same number rule as InitMax: a whole number other than zero checks the box. The
  // row without text writes a section that lacks the Checked key.
  const std::vector<std::pair<std::optional<std::string>, bool>> rows = {
      {"1", true},  {"-1", true}, {" 1 ", true},  {"0x10", true},
      {"0", false}, {"", false},  {"yes", false}, {std::nullopt, false},
  };
  for (const auto& [text, expected] : rows) {
    WriteFile(iniPath_, text ? "[AlwaysOnTopCheckBox]\r\nChecked=" + *text + "\r\n"
                             : "[AlwaysOnTopCheckBox]\r\nOther=1\r\n");
    FakeCheckBox box;
    // Starts at the opposite of the expected result, so the read has to set the box both ways.
    box.checked = !expected;
    Store()->ReadCheckBox(box);
    EXPECT_EQ(box.checked, expected) << (text ? *text : "(missing)");
  }
}

TEST_F(FrmSettingsTest, ModeComesBackExactlyWhateverTheBlanksOrQuotes) {
  // Blanks around the key and the value are dropped, and so is one pair of single or double quotes
  // around the value.
  for (const std::string line :
       {"Mode=Countdown", "Mode = Countdown", "Mode=  Countdown  ", "  Mode  =Countdown",
        "Mode=\"Countdown\"", "Mode='Countdown'", "Mode= \"Countdown\" "}) {
    WriteFile(iniPath_, "[Setting]\r\n" + line + "\r\n");
    EXPECT_EQ(Store()->ReadSetting("Mode"), "Countdown") << line;
  }
}

TEST_F(FrmSettingsTest, TheSettingsFileIsLookedUpByEveryOperation) {
  const auto store = Store();
  FakeCheckBox box;
  store->ReadCheckBox(box);
  store->WriteCheckBox(box);
  store->ReadSetting("Mode");
  store->WriteSetting("Normal", "Mode");
  // Four operations ask for the path once each, so a store doesn't hold on to the first answer.
  EXPECT_EQ(fileNameAsked_, 4);
}

TEST_F(FrmSettingsTest, TheShutDownWritesTheDocumentedFileByteForByte) {
  FakeForm form;
  FakeCheckBox box;
  box.checked = true;
  ShutDown(form, box);
  // The check box section comes first because the box is written before the texts. The placement
  // leaves no section here, as it went to the registry.
  EXPECT_EQ(ReadFile(iniPath_),
            "[AlwaysOnTopCheckBox]\r\nChecked=1\r\n[Setting]\r\nCountDownH=0\r\n"
            "CountDownM=5\r\nCountDownS=30\r\nMode=Countdown\r\n");
  EXPECT_EQ(RegistryText("Top"), Sz("10"));

  // A second shut-down rewrites the values in place and keeps every other line.
  WriteFile(iniPath_, "; mine\r\n" + ReadFile(iniPath_) + "Extra=keep\r\n");
  box.checked = false;
  ShutDown(form, box);
  // The comment line and the unknown key stay where they were, and Checked changes on its own line
  // instead of being added again.
  EXPECT_EQ(ReadFile(iniPath_),
            "; mine\r\n[AlwaysOnTopCheckBox]\r\nChecked=0\r\n[Setting]\r\nCountDownH=0\r\n"
            "CountDownM=5\r\nCountDownS=30\r\nMode=Countdown\r\nExtra=keep\r\n");
}

TEST_F(FrmSettingsTest, ASettingsFileThatRefusesWritingStopsTheShutDownAtTheCheckBox) {
  // The file lacks a check box section, so the unchanged content below also shows that no section
  // was added.
  const std::string before = "[Setting]\r\nMode=Normal\r\n";
  WriteFile(iniPath_, before);
  ::chmod(iniPath_.c_str(), 0444);
  FakeForm form;
  FakeCheckBox box;
  try {
    ShutDown(form, box);
    FAIL() << "no error";
  } catch (const platform::EIniFileException& error) {
    EXPECT_EQ(std::string(error.what()), "Unable to write to " + iniPath_);
  }
  EXPECT_EQ(ReadFile(iniPath_), before);
  EXPECT_EQ(RegistryText("Top"), Sz("10"));  // the placement went first
}

TEST_F(FrmSettingsTest, ASettingsFolderThatRefusesWritingIsReportedToo) {
  ::chmod((folder_ / "exe").c_str(), 0555);
  FakeCheckBox box;
  try {
    Store()->WriteCheckBox(box);
    FAIL() << "no error";
  } catch (const platform::EIniFileException& error) {
    // The folder is read-only and the file doesn't exist yet, so creating it fails. This location
    // names no folder for user copies, and the error reaches the caller.
    EXPECT_EQ(std::string(error.what()), "Unable to write to " + iniPath_);
  }
  EXPECT_FALSE(fs::exists(iniPath_));
}

// Two installs the user can't write, each with its shipped file: each keeps the user's options in
// its own copy, and each reads back its own.
TEST_F(FrmSettingsTest, TwoReadOnlyInstallsKeepTheirOwnUserCopies) {
  // The third part of the location: the folder that takes the user's copy when the installed file
  // can't be written.
  const std::string copies = (folder_ / "config" / "VirtualStore").string();
  std::vector<std::string> files;
  for (const char* install : {"a", "b"}) {
    fs::create_directory(folder_ / install);
    files.push_back((folder_ / install / "StopWatch.INI").string());
    WriteFile(files.back(), "[Setting]\r\nMode=Countdown\r\nCountDownM=5\r\n");
    ::chmod(files.back().c_str(), 0444);
    ::chmod((folder_ / install).c_str(), 0555);
  }
  // Makes a new store for each call, so values written by one are read by another from disk. The
  // path is captured by value, so each store keeps its own.
  const auto storeFor = [&](const std::string& file) {
    return std::make_unique<TFrmSettings>(
        SettingsLocation{[file] { return file; }, &*hive_, copies});
  };
  EXPECT_EQ(storeFor(files[0])->ReadSetting("Mode"), "Countdown");
  storeFor(files[0])->WriteSetting("Normal", "Mode");
  storeFor(files[1])->WriteSetting("7", "CountDownM");

  EXPECT_EQ(storeFor(files[0])->ReadSetting("Mode"), "Normal");
  // Only the mode was written for this install, and the minutes still read as shipped. A user copy
  // must not hide the settings that the user left alone.
  EXPECT_EQ(storeFor(files[0])->ReadSetting("CountDownM"), "5");
  EXPECT_EQ(storeFor(files[1])->ReadSetting("Mode"), "Countdown");
  EXPECT_EQ(storeFor(files[1])->ReadSetting("CountDownM"), "7");
  for (const std::string& file : files)
    EXPECT_EQ(ReadFile(file), "[Setting]\r\nMode=Countdown\r\nCountDownM=5\r\n");
  // The copy's path is the copies folder followed by the full path of the installed file. Both
  // files are called StopWatch.INI, and the folder part keeps them apart.
  EXPECT_TRUE(fs::exists(copies + files[0]));
  EXPECT_TRUE(fs::exists(copies + files[1]));
}

}  // namespace
}  // namespace app
