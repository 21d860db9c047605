// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "platform/Exceptions.h"
#include "platform/IniFile.h"
#include "platform/RegistryHive.h"
#include "support/OpenKeys.h"
#include "support/ScratchFolder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// The leading backslash makes the path start at the root whatever key is held. The hive helpers
// below take the same path without it.
const std::string PlacementKey = "\\Software\\Ostrel\\StopWatchFrm";

// Text in the hive carries its closing zero byte as data, so "265" becomes 4 bytes. The byte is
// built by count, because appending the literal "\0" would add nothing.
std::string Sz(const std::string& Text) {
  return Text + std::string(1, '\0');
}

class RegIniFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The hive can only be built once its path is known, which is why it sits in an optional and
    // is filled here.
    path_ = (folder_ / "HKEY_CURRENT_USER.reg").string();
    hive_.emplace(path_);
  }

  // Puts a value of any type straight into the hive, as another program might.
  void Put(const std::string& Key, const std::string& Name, DWORD Type, const std::string& Data) {
    HKEY handle = 0;
    ASSERT_EQ(hive_->CreateKey(HKEY_CURRENT_USER, Key, handle), RegStatus::Success);
    ASSERT_EQ(hive_->SetValue(handle, Name, Type, Data), RegStatus::Success);
    // Closed at once, because tests count the open keys of this same hive afterwards.
    hive_->CloseKey(handle);
  }
  std::optional<RegValue> Get(const std::string& Key, const std::string& Name) {
    HKEY handle = 0;
    // A missing key and a missing value both come back as no value; a test that must tell them
    // apart asks KeyExists.
    if (hive_->OpenKey(HKEY_CURRENT_USER, Key, handle) != RegStatus::Success) return std::nullopt;
    RegValue value;
    const RegStatus status = hive_->QueryValue(handle, Name, value);
    // Closed before the status is looked at, so a missing value does not leave the key open.
    hive_->CloseKey(handle);
    if (status != RegStatus::Success) return std::nullopt;
    return value;
  }
  bool KeyExists(const std::string& Key) {
    HKEY handle = 0;
    if (hive_->OpenKey(HKEY_CURRENT_USER, Key, handle) != RegStatus::Success) return false;
    hive_->CloseKey(handle);
    return true;
  }
  // Gives the bytes on disk, where Get asks the hive object.
  std::string ReadFile() const { return test_support::ReadFile(path_); }

  // The order of these members counts: folder_ is taken from scratch_, and as destruction runs
  // backwards, the hive is gone before the scratch folder is.
  test_support::ScratchFolder scratch_;
  fs::path folder_ = scratch_.Path();
  std::string path_;
  std::optional<RegistryHive> hive_;
};

// --- Reading
// --------------------------------------------------------------------------------------

TEST_F(RegIniFileTest, ReadingAMissingKeyGivesTheDefaultAndCreatesNothing) {
  TRegIniFile registry(*hive_);
  EXPECT_EQ(registry.ReadInteger(PlacementKey, "Top", -1), -1);
  EXPECT_TRUE(registry.ReadBool(PlacementKey, "InitMax", true));
  // No hive file exists at the start, and the two reads must not bring one into being.
  EXPECT_FALSE(fs::exists(path_));
}

TEST_F(RegIniFileTest, ReadingAMissingValueGivesTheDefault) {
  // Creates the key with another value in it, so that only the value is missing, not the key.
  Put("Software\\Ostrel\\StopWatchFrm", "Left", REG_SZ, Sz("5"));
  TRegIniFile registry(*hive_);
  EXPECT_EQ(registry.ReadInteger(PlacementKey, "Top", 77), 77);
}

struct ReadRow {
  const char* Label;
  DWORD Type;
  // Raw bytes as stored. Rows spell out the closing zero through Sz, or leave it out on purpose.
  std::string Data;
  std::int32_t Expected;  // -1 is the default passed in
};

TEST_F(RegIniFileTest, ReadsTextValuesThroughTheIntegerTextRule) {
  // A blank is accepted before the number but not after it, and 2147483648 is one more than fits.
  // The text with two zeros is split into two literals because \034 would be read as a single
  // octal character; the pieces give 6 bytes, of which only 12 counts. A REG_DWORD with no data is
  // taken as empty text, while one with data is an error, as a later test shows.
  const std::vector<ReadRow> rows = {
      {"decimal", REG_SZ, Sz("265"), 265},
      {"negative", REG_SZ, Sz("-2"), -2},
      {"leading blank", REG_SZ, Sz(" 120"), 120},
      {"trailing blank", REG_SZ, Sz("120 "), -1},
      {"empty text", REG_SZ, Sz(""), -1},
      {"no data at all", REG_SZ, "", -1},
      {"not a number", REG_SZ, Sz("yes"), -1},
      {"hexadecimal", REG_SZ, Sz("0x1F"), 31},
      {"dollar hexadecimal", REG_SZ, Sz("$FFFFFFFF"), -1},
      {"too large", REG_SZ, Sz("2147483648"), -1},
      {"smallest", REG_SZ, Sz("-2147483648"), INT32_MIN},
      {"without terminator", REG_SZ, "12", 12},
      {"ends at the first zero", REG_SZ,
       std::string("12\0"
                   "34\0",
                   6),
       12},
      {"expandable text", REG_EXPAND_SZ, Sz("7"), 7},
      {"dword without data is empty text", REG_DWORD, "", -1},
  };
  TRegIniFile registry(*hive_);
  for (const ReadRow& row : rows) {
    // Each row overwrites the same value behind the back of the one registry object, so a read has
    // to ask the hive again every time.
    Put("Software\\Ostrel\\StopWatchFrm", "Top", row.Type, row.Data);
    EXPECT_EQ(registry.ReadInteger(PlacementKey, "Top", -1), row.Expected) << row.Label;
  }
}

TEST_F(RegIniFileTest, ReadBoolIsAnyIntegerButZero) {
  // The text goes through the integer rule first: "0x1" is 1 and so true, while "yes" and even
  // "true" are no numbers and give the default, false.
  const std::vector<std::pair<std::string, bool>> rows = {
      {"1", true},  {"2", true}, {"-1", true},   {"0x1", true},
      {"0", false}, {"", false}, {"yes", false}, {"true", false},
  };
  TRegIniFile registry(*hive_);
  for (const auto& [text, expected] : rows) {
    Put("Software\\Ostrel\\StopWatchFrm", "InitMax", REG_SZ, Sz(text));
    EXPECT_EQ(registry.ReadBool(PlacementKey, "InitMax", false), expected) << "[" << text << "]";
  }
}

TEST_F(RegIniFileTest, AValueOfAnotherTypeIsAnErrorAndTheKeyIsStillClosed) {
  for (const DWORD type : {REG_DWORD, REG_BINARY, REG_MULTI_SZ, REG_NONE}) {
    // The length is needed because the data holds zero bytes. All four types get the same 4 bytes,
    // so only the type can cause the error.
    Put("Software\\Ostrel\\StopWatchFrm", "Top", type, std::string("\x01\0\0\0", 4));
    TRegIniFile registry(*hive_);
    try {
      registry.ReadInteger(PlacementKey, "Top", -1);
      // ADD_FAILURE lets the loop go on to the other types, where FAIL would leave the test.
      ADD_FAILURE() << "type " << type << " read without error";
    } catch (const ERegistryException& error) {
      EXPECT_STREQ(error.what(), "Invalid data type for 'Top'");
    }
    // The registry object is still alive here, so the key was closed on the way out of the failed
    // read and not by the destructor.
    EXPECT_EQ(test_support::OpenKeyCount(*hive_), 0u) << "type " << type;
  }
}

// --- Writing
// --------------------------------------------------------------------------------------

TEST_F(RegIniFileTest, WritesDecimalTextWithOneZeroByteCreatingMissingLevels) {
  TRegIniFile registry(*hive_);
  registry.WriteInteger(PlacementKey, "Top", 265);
  registry.WriteInteger(PlacementKey, "Left", -460);
  registry.WriteBool(PlacementKey, "InitMax", true);
  registry.WriteBool(PlacementKey, "Other", false);
  // Type and data are compared together: numbers and booleans alike are stored as text.
  EXPECT_EQ(Get("Software\\Ostrel\\StopWatchFrm", "Top"), (RegValue{REG_SZ, Sz("265")}));
  EXPECT_EQ(Get("Software\\Ostrel\\StopWatchFrm", "Left"), (RegValue{REG_SZ, Sz("-460")}));
  EXPECT_EQ(Get("Software\\Ostrel\\StopWatchFrm", "InitMax"), (RegValue{REG_SZ, Sz("1")}));
  EXPECT_EQ(Get("Software\\Ostrel\\StopWatchFrm", "Other"), (RegValue{REG_SZ, Sz("0")}));
  // Three digits and exactly one zero byte.
  EXPECT_EQ(Get("Software\\Ostrel\\StopWatchFrm", "Top")->Data.size(), 4u);
  EXPECT_EQ(test_support::OpenKeyCount(*hive_), 0u);
}

TEST_F(RegIniFileTest, WritingOverAValueOfAnotherTypeMakesItText) {
  Put("Software\\Ostrel\\StopWatchFrm", "Top", REG_DWORD, std::string("\x05\0\0\0", 4));
  TRegIniFile registry(*hive_);
  registry.WriteInteger(PlacementKey, "Top", 6);
  // Reading the value as it was put would throw, so getting 6 shows that the write replaced the
  // type along with the data.
  EXPECT_EQ(registry.ReadInteger(PlacementKey, "Top", -1), 6);
}

TEST_F(RegIniFileTest, AKeyThatCannotBeCreatedIsReportedWithThePathAsPassed) {
  ::chmod(folder_.c_str(), 0555);
  TRegIniFile registry(*hive_);
  try {
    registry.WriteInteger(PlacementKey, "Top", 1);
    FAIL() << "no error";
  } catch (const ERegistryException& error) {
    // The message keeps the leading backslash of the path that was passed in.
    EXPECT_STREQ(error.what(), "Failed to create key \\Software\\Ostrel\\StopWatchFrm");
  }
  EXPECT_FALSE(fs::exists(path_));
  EXPECT_EQ(test_support::OpenKeyCount(*hive_), 0u);
}

TEST_F(RegIniFileTest, AValueThatCannotBeSetIsReportedByNameAndTheKeyIsStillClosed) {
  // Key and file must exist before the file is made read-only, so that opening the key works and
  // only setting the value fails.
  Put("Software\\Ostrel\\StopWatchFrm", "Top", REG_SZ, Sz("1"));
  const std::string before = ReadFile();
  ::chmod(path_.c_str(), 0444);
  TRegIniFile registry(*hive_);
  try {
    registry.WriteInteger(PlacementKey, "Left", 2);
    FAIL() << "no error";
  } catch (const ERegistryException& error) {
    EXPECT_STREQ(error.what(), "Failed to set data for 'Left'");
  }
  // The failed write must leave the old bytes on disk as they were.
  EXPECT_EQ(ReadFile(), before);
  EXPECT_EQ(test_support::OpenKeyCount(*hive_), 0u);
}

// --- Key paths
// ------------------------------------------------------------------------------------

TEST_F(RegIniFileTest, OpenKeyWithCreationMakesTheKeyWithoutValues) {
  TRegIniFile registry(*hive_);
  EXPECT_TRUE(registry.OpenKey(PlacementKey, true));
  EXPECT_TRUE(KeyExists("Software\\Ostrel\\StopWatchFrm"));
  // Creation alone already writes the file, and each level of the path gets a header of its own,
  // parents first.
  EXPECT_EQ(ReadFile(),
            "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software]\r\n\r\n"
            "[HKEY_CURRENT_USER\\Software\\Ostrel]\r\n\r\n"
            "[HKEY_CURRENT_USER\\Software\\Ostrel\\StopWatchFrm]\r\n\r\n");
}

TEST_F(RegIniFileTest, OpenKeyWithoutCreationFailsOnAMissingKeyAndKeepsTheOneHeld) {
  TRegIniFile registry(*hive_);
  ASSERT_TRUE(registry.OpenKey("\\Software", true));
  // The failed call returns false and must not let go of \Software, which the next write depends
  // on.
  EXPECT_FALSE(registry.OpenKey("\\Nowhere", false));
  EXPECT_FALSE(KeyExists("Nowhere"));
  registry.WriteInteger("Ostrel", "Top", 3);  // still relative to \Software
  EXPECT_TRUE(Get("Software\\Ostrel", "Top").has_value());
}

TEST_F(RegIniFileTest, RelativePathsStartAtTheHeldKeyOrAtTheRoot) {
  {
    TRegIniFile registry(*hive_);
    registry.WriteInteger("Loose", "X", 1);  // no key held: from the root
    ASSERT_TRUE(registry.OpenKey("\\Software\\Ostrel", true));
    registry.WriteInteger("StopWatchFrm", "Top", 2);
    // An absolute path passes over the held key, yet it reaches the same key as the relative one
    // before it; the read that follows proves it.
    registry.WriteInteger("\\Software\\Ostrel\\StopWatchFrm", "Left", 3);
    EXPECT_EQ(registry.ReadInteger("StopWatchFrm", "Left", -1), 3);
    // The reads and writes closed the keys they opened themselves, so only the one from OpenKey is
    // left.
    EXPECT_EQ(test_support::OpenKeyCount(*hive_), 1u);  // the held key
  }
  EXPECT_EQ(test_support::OpenKeyCount(*hive_), 0u);  // freeing the object closes it
  EXPECT_TRUE(Get("Loose", "X").has_value());
  EXPECT_TRUE(Get("Software\\Ostrel\\StopWatchFrm", "Top").has_value());
  EXPECT_TRUE(Get("Software\\Ostrel\\StopWatchFrm", "Left").has_value());
}

TEST_F(RegIniFileTest, KeyNamesMatchWithoutRegardToCase) {
  TRegIniFile registry(*hive_);
  registry.WriteInteger(PlacementKey, "Top", 4);
  // Both the path and the value name are given in another case than they were written in.
  EXPECT_EQ(registry.ReadInteger("\\SOFTWARE\\ostrel\\stopwatchfrm", "top", -1), 4);
}

}  // namespace
}  // namespace platform
