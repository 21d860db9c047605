// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/SettingsFileName.h"
#include "support/ScratchFolder.h"

namespace platform {
namespace {

// Checks how the program decides where its settings live. The path functions get their inputs as
// arguments, so tables of rows can feed them without touching the machine; UserConfigFolder reads
// the process environment, which ScopedVariable changes and restores around each call.
// LocateOptions brings the parts together: an installed program keeps its options in the user's
// folder and takes over an older copy once, while a portable one keeps them beside itself. Its
// tests run in a scratch tree with an empty environment.
struct NameRow {
  // Becomes part of the test's name, so it must be unique and hold only characters GoogleTest
  // accepts there; letters and digits are enough.
  const char* Name;
  std::string Executable;
  std::string Expected;
};

// GoogleTest finds this by the argument's namespace and prints the row's name in place of the raw
// bytes of the struct.
void PrintTo(const NameRow& Row, std::ostream* Out) {
  *Out << Row.Name;
}

class SettingsFileNameTest : public ::testing::TestWithParam<NameRow> {};

TEST_P(SettingsFileNameTest, ReplacesTheExtensionWithIni) {
  EXPECT_EQ(SettingsFileNameFor(GetParam().Executable), GetParam().Expected);
}

// Only a dot in the last path component starts an extension, so My.Tools stays whole. A backslash
// does not separate folders: in /opt/a.b\Timer the last component is a.b\Timer, which is cut at
// its dot and gives /opt/a.INI.
INSTANTIATE_TEST_SUITE_P(
    Rows, SettingsFileNameTest,
    ::testing::Values(
        NameRow{"Extension", "/opt/tools/Timer.exe", "/opt/tools/Timer.INI"},
        NameRow{"LastDotOnly", "/opt/tools/Timer.old.exe", "/opt/tools/Timer.old.INI"},
        NameRow{"NoExtension", "/opt/tools/Timer", "/opt/tools/Timer.INI"},
        NameRow{"DotOnlyInFolder", "/opt/My.Tools/Timer", "/opt/My.Tools/Timer.INI"},
        NameRow{"DotInFolderAndName", "/opt/My.Tools/Timer.bin", "/opt/My.Tools/Timer.INI"},
        NameRow{"AlreadyIni", "/opt/Timer.ini", "/opt/Timer.INI"},
        NameRow{"TrailingDot", "/opt/Timer.", "/opt/Timer.INI"},
        NameRow{"HiddenName", "/opt/.timer", "/opt/.INI"},
        NameRow{"NoFolder", "Timer.exe", "Timer.INI"},
        NameRow{"NoFolderNoExtension", "Timer", "Timer.INI"},
        NameRow{"BackslashIsAnOrdinaryCharacter", "/opt/a.b\\Timer", "/opt/a.INI"},
        NameRow{"LongPathNotCut", "/" + std::string(300, 'd') + "/Timer.exe",
                "/" + std::string(300, 'd') + "/Timer.INI"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(RunningExecutablePathTest, IsTheAbsolutePathOfThisProgram) {
  const std::string path = RunningExecutablePath();
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(path.front(), '/');
  EXPECT_EQ(::access(path.c_str(), X_OK), 0) << path;
  // Tied to the name of the test program; a build that renames it has to change this text too.
  EXPECT_NE(path.find("platform_tests"), std::string::npos) << path;
  EXPECT_EQ(SettingsFileName(), SettingsFileNameFor(path));
}

TEST(UserCopyPathTest, MirrorsTheFullPathSoTwoInstallsNeverShare) {
  const std::string folder = "/home/u/.config/quorbel-stopwatch/VirtualStore";
  EXPECT_EQ(UserCopyPathFor(folder, "/usr/bin/StopWatch.INI"), folder + "/usr/bin/StopWatch.INI");
  // Dots are resolved before the path is joined: /opt/sw/../sw2/. becomes /opt/sw2, so the result
  // cannot climb out of the folder.
  EXPECT_EQ(UserCopyPathFor(folder, "/opt/sw/../sw2/./StopWatch.INI"),
            folder + "/opt/sw2/StopWatch.INI");
  EXPECT_NE(UserCopyPathFor(folder, "/opt/a/StopWatch.INI"),
            UserCopyPathFor(folder, "/opt/b/StopWatch.INI"));
  // With a null buffer getcwd allocates one itself, which is why it is freed below. A relative
  // name is taken from the working directory; when that is / it adds nothing, since the slash
  // before the file name already stands for it.
  char* cwd = ::getcwd(nullptr, 0);
  ASSERT_NE(cwd, nullptr);
  EXPECT_EQ(UserCopyPathFor(folder, "StopWatch.INI"),
            folder + std::string(cwd == std::string("/") ? "" : cwd) + "/StopWatch.INI");
  std::free(cwd);
}

// Sets one environment variable for the life of the object, then puts back what was there.
class ScopedVariable {
 public:
  // A null Value removes the variable for the time being, which differs from setting it to an
  // empty text. The old value is copied first because setenv may invalidate the pointer from
  // getenv.
  ScopedVariable(const char* Name, const char* Value) : name_(Name) {
    const char* old = std::getenv(Name);
    if (old != nullptr) old_ = old;
    if (Value != nullptr) {
      ::setenv(Name, Value, 1);
    } else {
      ::unsetenv(Name);
    }
  }
  ~ScopedVariable() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  // Kept as a pointer, so the name must outlive the object; string literals do.
  const char* name_;
  // Empty when the variable was not set, so that the destructor removes it again instead of
  // leaving an empty one.
  std::optional<std::string> old_;
};

struct PathRow {
  const char* Label;
  const char* Xdg;
  const char* Home;
  std::string Expected;
};

TEST(HivePathTest, FollowsTheBaseDirectoryConvention) {
  const std::string tail = "/quorbel-stopwatch/HKEY_CURRENT_USER.reg";
  // XDG_CONFIG_HOME counts only when it is an absolute path. Null, empty and relative values fall
  // back to .config in the home folder, and a trailing slash is not doubled.
  const std::vector<PathRow> rows = {
      {"XDG_CONFIG_HOME set", "/x/conf", "/home/u", "/x/conf" + tail},
      {"trailing slash", "/x/conf/", "/home/u", "/x/conf" + tail},
      {"unset", nullptr, "/home/u", "/home/u/.config" + tail},
      {"empty", "", "/home/u", "/home/u/.config" + tail},
      {"relative is ignored", "conf", "/home/u", "/home/u/.config" + tail},
  };
  for (const PathRow& row : rows)
    EXPECT_EQ(HivePathFrom(row.Xdg, row.Home), row.Expected) << row.Label;
}

TEST(UserConfigFolderTest, FollowsTheUsersConfigurationFolder) {
  // Lives through all three blocks, while each xdg is put back at the end of its own block before
  // the next one sets it.
  const ScopedVariable home("HOME", "/home/u");
  {
    const ScopedVariable xdg("XDG_CONFIG_HOME", "/xdg");
    EXPECT_EQ(UserConfigFolder(), "/xdg/quorbel-stopwatch");
  }
  {
    const ScopedVariable xdg("XDG_CONFIG_HOME", nullptr);
    EXPECT_EQ(UserConfigFolder(), "/home/u/.config/quorbel-stopwatch");
  }
  {
    const ScopedVariable xdg("XDG_CONFIG_HOME", "relative");
    EXPECT_EQ(UserConfigFolder(), "/home/u/.config/quorbel-stopwatch");
  }
}

// The environment a program was started with, as a table.
struct Environment {
  std::map<std::string, std::string> Variables;
  // Answers as getenv does, with null for a missing name. The pointer leads into the map and is
  // good only while this object lives unchanged.
  const char* operator()(const char* Name) const {
    const auto found = Variables.find(Name);
    return found == Variables.end() ? nullptr : found->second.c_str();
  }
};

struct InstalledRow {
  const char* Name;
  std::string Executable;
  std::string InstallPrefix;
  std::map<std::string, std::string> Variables;
  bool Installed;
};

void PrintTo(const InstalledRow& Row, std::ostream* Out) {
  *Out << Row.Name;
}

class InstalledProgramTest : public ::testing::TestWithParam<InstalledRow> {};

TEST_P(InstalledProgramTest, IsTheBuildsPrefixTheSystemsTreesOrAnImage) {
  const InstalledRow& row = GetParam();
  EXPECT_EQ(IsInstalledProgram(row.Executable, row.InstallPrefix, Environment{row.Variables}),
            row.Installed);
}

// Folders match by whole names, so /srv/sw does not hold /srv/sw2 and /usr does not hold
// /usrlocal. Dots are resolved first: /opt/../home/u is /home/u and lies outside /opt. APPIMAGE
// alone marks an image, but APPDIR counts only for a program inside the folder it names.
INSTANTIATE_TEST_SUITE_P(
    Rows, InstalledProgramTest,
    ::testing::Values(
        InstalledRow{"InTheBuildsPrefix", "/srv/sw/bin/StopWatch", "/srv/sw", {}, true},
        InstalledRow{"PrefixWithTrailingSlash", "/srv/sw/bin/StopWatch", "/srv/sw/", {}, true},
        InstalledRow{"PrefixIsAWholeFolderName", "/srv/sw2/bin/StopWatch", "/srv/sw", {}, false},
        InstalledRow{"RelativePrefixNamesNothing", "/home/u/sw/bin/StopWatch", "sw", {}, false},
        InstalledRow{"InUsr", "/usr/bin/StopWatch", "/nowhere", {}, true},
        InstalledRow{"InUsrLocal", "/usr/local/bin/StopWatch", "", {}, true},
        InstalledRow{"InOpt", "/opt/stopwatch-1.05/StopWatch", "", {}, true},
        InstalledRow{"InTheNixStore", "/nix/store/abc-stopwatch-1.05/bin/StopWatch", "", {}, true},
        InstalledRow{"InASnap", "/snap/stopwatch/12/bin/StopWatch", "", {}, true},
        InstalledRow{"NotAWholeFolderName", "/usrlocal/StopWatch", "", {}, false},
        InstalledRow{"DotsDoNotLeadOut", "/opt/../home/u/StopWatch", "", {}, false},
        InstalledRow{"InTheUsersHome", "/home/u/Tools/StopWatch", "/usr/local", {}, false},
        InstalledRow{"InABuildTree", "/tmp/build/src/ui/StopWatch", "/usr/local", {}, false},
        InstalledRow{
            "InAnImagesMount",
            "/tmp/.mount_Stop1a2b/usr/bin/StopWatch",
            "",
            {{"APPDIR", "/tmp/.mount_Stop1a2b"}, {"APPIMAGE", "/home/u/StopWatch.AppImage"}},
            true},
        InstalledRow{"AnImageWithoutItsMountNamed",
                     "/tmp/.mount_Stop1a2b/usr/bin/StopWatch",
                     "",
                     {{"APPIMAGE", "/home/u/StopWatch.AppImage"}},
                     true},
        InstalledRow{"OutsideTheImagesMount",
                     "/home/u/Tools/StopWatch",
                     "",
                     {{"APPDIR", "/tmp/.mount_Stop1a2b"}},
                     false}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(InstalledProgramTest, APrefixReachedThroughALinkHoldsWhatLiesInItsTarget) {
  test_support::ScratchFolder scratch;
  std::filesystem::create_directory(scratch / "real");
  std::filesystem::create_directory_symlink(scratch / "real", scratch / "link");
  // The program is named by its real folder and the prefix by the link, so the prefix must be
  // resolved before comparing. No program file is created; the path alone decides.
  EXPECT_TRUE(IsInstalledProgram(scratch / "real/bin/StopWatch", scratch / "link", Environment{}));
  EXPECT_FALSE(
      IsInstalledProgram(scratch / "other/bin/StopWatch", scratch / "link", Environment{}));
}

constexpr char Options[] = "[Setting]\r\nCountDownM=5\r\nMode=Countdown\r\n";

class LocateOptionsTest : public ::testing::Test {
 protected:
  std::string Prefix() const { return scratch_ / "prefix"; }
  std::string Config() const { return scratch_ / "config/quorbel-stopwatch"; }
  std::string UserOptions() const { return Config() + "/StopWatch.INI"; }
  // Where an earlier version kept the user's copy for the program at Executable.
  std::string OldCopyOf(const std::string& Executable) const {
    // Joined without a separator because the executable's path is absolute and brings its own
    // slash.
    return Config() + "/VirtualStore" + SettingsFileNameFor(Executable);
  }
  void PlantOldCopy(const std::string& Executable, const std::string& Bytes) const {
    // Also creates Config() as a parent, which the test that locks this folder relies on.
    std::filesystem::create_directories(std::filesystem::path(OldCopyOf(Executable)).parent_path());
    test_support::WriteFile(OldCopyOf(Executable), Bytes);
  }
  OptionsPlace Locate(const std::string& Executable) const {
    // The empty environment keeps variables of the machine, such as APPIMAGE, from making a
    // portable path count as installed.
    return LocateOptions(Executable, Prefix(), Config(), Environment{});
  }

  test_support::ScratchFolder scratch_;
};

TEST_F(LocateOptionsTest, EveryInstalledCopyKeepsOneFileInTheUsersFolder) {
  const OptionsPlace first = Locate(Prefix() + "/stopwatch-1.05/bin/StopWatch");
  const OptionsPlace second = Locate(Prefix() + "/stopwatch-1.06/bin/StopWatch");
  EXPECT_EQ(first.SettingsFileName(), UserOptions());
  EXPECT_EQ(second.SettingsFileName(), UserOptions());
  EXPECT_EQ(first.UserCopyFolder, "") << "no copy of a file the program never writes";
  EXPECT_FALSE(test_support::Exists(UserOptions())) << "nothing to take over, nothing written";
}

TEST_F(LocateOptionsTest, APortableCopyKeepsItsFileBesideItselfWithTheUsersCopiesForALockedOne) {
  const OptionsPlace place = Locate(scratch_ / "tools/StopWatch");
  // For a portable program the place names the file of the process that is running, here the test
  // program, and not one beside the path passed in.
  EXPECT_EQ(place.SettingsFileName(), SettingsFileName()) << "the running program's, anew";
  EXPECT_EQ(place.UserCopyFolder, Config() + "/VirtualStore");
  // Even with an old copy present, a portable program takes nothing over into the user's folder.
  PlantOldCopy(scratch_ / "tools/StopWatch", Options);
  Locate(scratch_ / "tools/StopWatch");
  EXPECT_FALSE(test_support::Exists(UserOptions()));
}

TEST_F(LocateOptionsTest, TheCopyAnEarlierVersionKeptIsTakenOverAndKept) {
  const std::string executable = Prefix() + "/bin/StopWatch";
  PlantOldCopy(executable, Options);
  EXPECT_EQ(Locate(executable).SettingsFileName(), UserOptions());
  EXPECT_EQ(test_support::ReadFile(UserOptions()), Options);
  EXPECT_EQ(test_support::ReadFile(OldCopyOf(executable)), Options) << "the old copy stays";
}

TEST_F(LocateOptionsTest, TakenOverOnceThenTheUsersFileWins) {
  const std::string executable = Prefix() + "/bin/StopWatch";
  std::filesystem::create_directories(Config());
  // Written before the first call, so the old copy has come too late and must not overwrite it.
  test_support::WriteFile(UserOptions(), "[Setting]\r\nMode=Normal\r\n");
  PlantOldCopy(executable, Options);
  Locate(executable);
  EXPECT_EQ(test_support::ReadFile(UserOptions()), "[Setting]\r\nMode=Normal\r\n");
}

TEST_F(LocateOptionsTest, OnlyTheCopyOfThisInstallsPathIsTakenOver) {
  // The old copy's place mirrors the full path of version 1.05, so a program started from the 1.06
  // folder does not find it.
  PlantOldCopy(Prefix() + "/stopwatch-1.05/bin/StopWatch", Options);
  Locate(Prefix() + "/stopwatch-1.06/bin/StopWatch");
  EXPECT_FALSE(test_support::Exists(UserOptions()));
}

TEST_F(LocateOptionsTest, AFolderThatRefusesTheTakeOverLeavesTheOldCopyAsItWas) {
  const std::string executable = Prefix() + "/bin/StopWatch";
  PlantOldCopy(executable, Options);
  // Reading and searching stay allowed, so the old copy can be found, but no new file can be made
  // in the folder. The user's file is still named as the place for the options.
  ASSERT_EQ(::chmod(Config().c_str(), 0500), 0);
  EXPECT_EQ(Locate(executable).SettingsFileName(), UserOptions());
  EXPECT_FALSE(test_support::Exists(UserOptions()));
  EXPECT_EQ(test_support::ReadFile(OldCopyOf(executable)), Options);
}

}  // namespace
}  // namespace platform
