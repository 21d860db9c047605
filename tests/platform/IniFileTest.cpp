// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <string>

#include "platform/Exceptions.h"
#include "platform/IniFile.h"
#include "support/ScratchFolder.h"

namespace platform {
namespace {

using test_support::Exists;
using test_support::ReadFile;
using test_support::ScratchFolder;
using test_support::WriteFile;

std::string MessageOf(TIniFile& Ini) {
  try {
    Ini.WriteBool("AlwaysOnTopCheckBox", "Checked", true);
  } catch (const EIniFileException& error) {
    return std::string(error.what());
  }
  return "no exception";
}

class IniFileTest : public ::testing::Test {
 protected:
  ScratchFolder folder_;
  std::string file_ = folder_ / "Timer.INI";

  std::string MessageOfWrite(TIniFile& ini) { return MessageOf(ini); }
};

// Constructing must not raise even for a folder that does not exist, and an object that writes
// nothing must leave no file.
TEST_F(IniFileTest, CreatingNeitherOpensNorCreatesTheFile) {
  { TIniFile ini(folder_ / "missing/Timer.INI"); }
  { TIniFile ini(file_); }
  EXPECT_FALSE(Exists(file_));
}

TEST_F(IniFileTest, NothingStoredGivesTheDefaults) {
  TIniFile ini(file_);
  EXPECT_EQ(ini.ReadString("Setting", "Mode", ""), "");
  EXPECT_EQ(ini.ReadString("Setting", "Mode", "Normal"), "Normal");
  EXPECT_EQ(ini.ReadInteger("StopWatchFrm", "Top", -1), -1);
  EXPECT_FALSE(ini.ReadBool("AlwaysOnTopCheckBox", "Checked", false));
  EXPECT_TRUE(ini.ReadBool("AlwaysOnTopCheckBox", "Checked", true));
}

TEST_F(IniFileTest, WritesTheProgramsFile) {
  {
    TIniFile ini(file_);
    // Sections and keys land in the order of the writes; the four writes to Setting share one
    // header.
    ini.WriteBool("AlwaysOnTopCheckBox", "Checked", true);
    ini.WriteString("Setting", "CountDownH", "0");
    ini.WriteString("Setting", "CountDownM", "5");
    ini.WriteString("Setting", "CountDownS", "30");
    ini.WriteString("Setting", "Mode", "Countdown");
  }
  EXPECT_EQ(ReadFile(file_),
            "[AlwaysOnTopCheckBox]\r\nChecked=1\r\n[Setting]\r\nCountDownH=0\r\nCountDownM=5\r\n"
            "CountDownS=30\r\nMode=Countdown\r\n");
}

TEST_F(IniFileTest, WriteIntegerAndWriteBoolTexts) {
  TIniFile ini(file_);
  ini.WriteInteger("F", "Top", 265);
  ini.WriteInteger("F", "Left", -2);
  ini.WriteInteger("F", "Min", INT32_MIN);
  ini.WriteBool("F", "Yes", true);
  ini.WriteBool("F", "No", false);
  // ini is still alive here, so each write must reach the file at once and not wait for the
  // destructor.
  EXPECT_EQ(ReadFile(file_), "[F]\r\nTop=265\r\nLeft=-2\r\nMin=-2147483648\r\nYes=1\r\nNo=0\r\n");
  EXPECT_EQ(ini.ReadInteger("F", "Min", 0), INT32_MIN);
}

// No row stores 77, so getting 77 back means that the text was refused.
struct IntegerRow {
  const char* Name;
  std::string Stored;
  std::int32_t Expected;  // read with the default 77
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the row's namespace;
// failures then show the row's name.
void PrintTo(const IntegerRow& Row, std::ostream* Out) {
  *Out << Row.Name;
}

// Takes WithParamInterface and not TestWithParam, which would bring in a second testing::Test base
// beside the fixture's.
class IniFileIntegerTest : public IniFileTest, public ::testing::WithParamInterface<IntegerRow> {};

// The profile reader removes blanks and quotes before the integer rule sees the text.
TEST_P(IniFileIntegerTest, ReadsThroughTheProfileReaderThenTheIntegerRule) {
  WriteFile(file_, "[F]\r\nTop=" + GetParam().Stored + "\r\n");
  EXPECT_EQ(TIniFile(file_).ReadInteger("F", "Top", 77), GetParam().Expected);
}

// "120 " is accepted although TryStrToInt refuses a trailing blank, because the blank is gone by
// then. 2147483648 is one above the maximum and falls back to 77, while a stored -1 is a value
// like any other.
INSTANTIATE_TEST_SUITE_P(
    Rows, IniFileIntegerTest,
    ::testing::Values(IntegerRow{"Decimal", "120", 120}, IntegerRow{"LeadingBlank", " 120", 120},
                      IntegerRow{"TrailingBlank", "120 ", 120},
                      IntegerRow{"Quoted", "\"120\"", 120}, IntegerRow{"Hex0x", "0x1F", 31},
                      IntegerRow{"Hex0X", "0X1f", 31}, IntegerRow{"Dollar", "$1F", 31},
                      IntegerRow{"HexWithoutPrefix", "1F", 77}, IntegerRow{"PrefixOnly", "0x", 77},
                      IntegerRow{"AboveMax", "2147483648", 77},
                      IntegerRow{"Min", "-2147483648", INT32_MIN}, IntegerRow{"Empty", "", 77},
                      IntegerRow{"Word", "yes", 77}, IntegerRow{"StoredMinusOne", "-1", -1}),
    [](const auto& info) { return std::string(info.param.Name); });

struct BoolRow {
  const char* Name;
  const char* Stored;  // null: no key
  bool Expected;       // read with the default false
};

void PrintTo(const BoolRow& Row, std::ostream* Out) {
  *Out << Row.Name;
}

class IniFileBoolTest : public IniFileTest, public ::testing::WithParamInterface<BoolRow> {};

TEST_P(IniFileBoolTest, AnyIntegerButZeroIsTrue) {
  // A null Stored leaves a blank line under the header, so the section exists but the key does
  // not.
  const std::string line = GetParam().Stored ? std::string("Checked=") + GetParam().Stored : "";
  WriteFile(file_, "[AlwaysOnTopCheckBox]\r\n" + line + "\r\n");
  EXPECT_EQ(TIniFile(file_).ReadBool("AlwaysOnTopCheckBox", "Checked", false), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, IniFileBoolTest,
                         ::testing::Values(BoolRow{"One", "1", true}, BoolRow{"Two", "2", true},
                                           BoolRow{"MinusOne", "-1", true},
                                           BoolRow{"HexOne", "0x1", true},
                                           BoolRow{"Zero", "0", false}, BoolRow{"Empty", "", false},
                                           BoolRow{"Yes", "yes", false},
                                           BoolRow{"True", "true", false},
                                           BoolRow{"Missing", nullptr, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(IniFileTest, ReadStringGivesTheModeWhateverItsLayout) {
  for (const char* line : {"Mode=Countdown", "  Mode  =  Countdown  ", "Mode=\"Countdown\"",
                           "mode='Countdown'", "Mode =\t\"Countdown\" "}) {
    WriteFile(file_, std::string("[Setting]\r\n") + line + "\r\n");
    EXPECT_EQ(TIniFile(file_).ReadString("Setting", "Mode", ""), "Countdown") << line;
  }
}

TEST_F(IniFileTest, ReadOnlyFileRaisesWithTheFullPathAndStaysUnchanged) {
  WriteFile(file_, "[AlwaysOnTopCheckBox]\r\nChecked=0\r\n");
  // Root can open a 0444 file for writing, so under root the refusal has to come from looking at
  // the write bits.
  ASSERT_EQ(::chmod(file_.c_str(), 0444), 0);
  TIniFile ini(file_);
  EXPECT_EQ(MessageOfWrite(ini), "Unable to write to " + file_);
  EXPECT_EQ(ReadFile(file_), "[AlwaysOnTopCheckBox]\r\nChecked=0\r\n");
}

TEST_F(IniFileTest, ReadOnlyFolderRaises) {
  // The file does not exist yet, so it is the folder's missing write bit that must refuse.
  ASSERT_EQ(::chmod(folder_.Path().c_str(), 0555), 0);
  TIniFile ini(file_);
  EXPECT_EQ(MessageOfWrite(ini), "Unable to write to " + file_);
  EXPECT_FALSE(Exists(file_));
}

TEST_F(IniFileTest, LinkPlantedByAnotherUserInASharedFolderRaisesAndIsNotFollowed) {
  if (::geteuid() != 0) GTEST_SKIP() << "planting another user's link takes root";
  ASSERT_EQ(::chmod(folder_.Path().c_str(), 01777), 0);
  ScratchFolder victims;
  const std::string victim = victims / "victim.INI";
  WriteFile(victim, "[Setting]\r\nMode=Countdown\r\n");
  ASSERT_EQ(::symlink(victim.c_str(), file_.c_str()), 0);
  ASSERT_EQ(::lchown(file_.c_str(), 65534, 65534), 0);
  TIniFile ini(file_);
  EXPECT_EQ(MessageOfWrite(ini), "Unable to write to " + file_);
  EXPECT_EQ(ReadFile(victim), "[Setting]\r\nMode=Countdown\r\n");
}

TEST_F(IniFileTest, MissingFolderRaises) {
  const std::string inMissing = folder_ / "gone/Timer.INI";
  TIniFile ini(inMissing);
  EXPECT_EQ(MessageOfWrite(ini), "Unable to write to " + inMissing);
}

// A relative name is written relative to the working folder and reported as a full path.
TEST_F(IniFileTest, RelativeNameIsReportedAsAFullPath) {
  char* previous = ::getcwd(nullptr, 0);
  ASSERT_NE(previous, nullptr);
  ASSERT_EQ(::chdir(folder_.Path().c_str()), 0);
  // No write bit, so the write below is refused and gives a message to check.
  ASSERT_EQ(::mkdir("sub", 0555), 0);
  std::string message;
  {
    // The dots must be gone from the reported path, which ends in /sub/Timer.INI. The write has to
    // run before the working folder, which is process-wide, is put back.
    TIniFile ini("./sub/../sub/Timer.INI");
    message = MessageOfWrite(ini);
  }
  ASSERT_EQ(::chdir(previous), 0);
  std::free(previous);
  // The working folder is reported with symbolic links resolved, so the expected path must be
  // resolved too in case the scratch folder lies behind one.
  char* resolvedFolder = ::realpath(folder_.Path().c_str(), nullptr);
  ASSERT_NE(resolvedFolder, nullptr);
  EXPECT_EQ(message, std::string("Unable to write to ") + resolvedFolder + "/sub/Timer.INI");
  std::free(resolvedFolder);
}

// An install the user can't write: the program's folder (and its shipped file) are read-only, the
// user's copy lives elsewhere.
class UserCopyTest : public ::testing::Test {
 protected:
  ScratchFolder install_;
  ScratchFolder config_;
  std::string file_ = install_ / "StopWatch.INI";
  // The folders VirtualStore and install do not exist at the start; a first write to the copy has
  // to make them.
  std::string copy_ = config_ / "VirtualStore/install/StopWatch.INI";

  // Call this after writing the shipped file: an ordinary user can create nothing in the folder
  // once it is 0555.
  void LockInstall() {
    if (Exists(file_)) {
      ASSERT_EQ(::chmod(file_.c_str(), 0444), 0);
    }
    ASSERT_EQ(::chmod(install_.Path().c_str(), 0555), 0);
  }
  // Opens a new TIniFile each time, so the answer can't come from what an earlier object holds.
  std::string Mode(const std::string& Copy) const {
    return TIniFile(file_, Copy).ReadString("Setting", "Mode", "");
  }
};

TEST_F(UserCopyTest, ShippedValuesAreReadAndTheUsersChangesLandInTheCopyAndWin) {
  const std::string shipped = "[Setting]\r\nMode=Countdown\r\nCountDownM=5\r\n";
  WriteFile(file_, shipped);
  LockInstall();
  EXPECT_EQ(Mode(copy_), "Countdown");
  EXPECT_FALSE(Exists(copy_));  // reading makes no copy
  {
    TIniFile ini(file_, copy_);
    ini.WriteString("Setting", "Mode", "Normal");
  }
  EXPECT_EQ(ReadFile(file_), shipped);
  // The copy starts from the whole shipped file, so CountDownM=5 is carried over, and Mode is
  // replaced in place.
  EXPECT_EQ(ReadFile(copy_), "[Setting]\r\nMode=Normal\r\nCountDownM=5\r\n");
  EXPECT_EQ(Mode(copy_), "Normal");
  EXPECT_EQ(TIniFile(file_, copy_).ReadString("Setting", "CountDownM", ""), "5");
}

TEST_F(UserCopyTest, ReadOnlyFolderWithoutAFileWritesANewCopy) {
  LockInstall();
  {
    TIniFile ini(file_, copy_);
    ini.WriteBool("AlwaysOnTopCheckBox", "Checked", true);
  }
  EXPECT_FALSE(Exists(file_));
  // With no shipped file to start from, the copy holds just the written key.
  EXPECT_EQ(ReadFile(copy_), "[AlwaysOnTopCheckBox]\r\nChecked=1\r\n");
  EXPECT_TRUE(TIniFile(file_, copy_).ReadBool("AlwaysOnTopCheckBox", "Checked", false));
}

// Portable use: a writable file beside the program stays the one in use.
TEST_F(UserCopyTest, WritableFileBesideTheProgramIsUsedInPlace) {
  // The first pass has no file, so the write creates it in place. The second sets Countdown again
  // to give the write something to change; both end with the same text.
  for (const bool fileExists : {false, true}) {
    if (fileExists) WriteFile(file_, "[Setting]\r\nMode=Countdown\r\n");
    {
      TIniFile ini(file_, copy_);
      ini.WriteString("Setting", "Mode", "Normal");
    }
    EXPECT_EQ(ReadFile(file_), "[Setting]\r\nMode=Normal\r\n") << fileExists;
    EXPECT_FALSE(Exists(copy_)) << fileExists;
  }
}

// The copy is what the user reads, so a write must not go past it to the file beside the program.
TEST_F(UserCopyTest, AnExistingCopyTakesReadsAndWritesEvenWhenTheFileIsWritable) {
  WriteFile(file_, "[Setting]\r\nMode=Countdown\r\n");
  ASSERT_EQ(::mkdir((config_ / "VirtualStore").c_str(), 0700), 0);
  ASSERT_EQ(::mkdir((config_ / "VirtualStore/install").c_str(), 0700), 0);
  WriteFile(copy_, "[Setting]\r\nMode=Normal\r\n");
  EXPECT_EQ(Mode(copy_), "Normal");
  {
    TIniFile ini(file_, copy_);
    ini.WriteString("Setting", "CountDownS", "30");
  }
  EXPECT_EQ(ReadFile(copy_), "[Setting]\r\nMode=Normal\r\nCountDownS=30\r\n");
  EXPECT_EQ(ReadFile(file_), "[Setting]\r\nMode=Countdown\r\n");
}

TEST_F(UserCopyTest, CopyThatRefusesWritingRaisesWithItsPath) {
  WriteFile(file_, "[Setting]\r\nMode=Countdown\r\n");
  LockInstall();
  // Root may make folders anywhere; the missing write bit of the copy's own folder still refuses.
  ASSERT_EQ(::mkdir((config_ / "VirtualStore").c_str(), 0700), 0);
  ASSERT_EQ(::mkdir((config_ / "VirtualStore/install").c_str(), 0555), 0);
  TIniFile ini(file_, copy_);
  EXPECT_EQ(MessageOf(ini), "Unable to write to " + copy_);
  // No copy could be made, so reading falls back to the shipped file.
  EXPECT_EQ(Mode(copy_), "Countdown");
}

TEST_F(UserCopyTest, WithoutACopyTheFileBesideTheProgramIsReported) {
  LockInstall();
  TIniFile ini(file_);
  EXPECT_EQ(MessageOf(ini), "Unable to write to " + file_);
}

}  // namespace
}  // namespace platform
