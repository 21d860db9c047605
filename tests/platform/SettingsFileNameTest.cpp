// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/SettingsFileName.h"

namespace platform {
namespace {

struct NameRow {
  const char* Name;
  std::string Executable;
  std::string Expected;
};

void PrintTo(const NameRow& Row, std::ostream* Out) {
  *Out << Row.Name;
}

class SettingsFileNameTest : public ::testing::TestWithParam<NameRow> {};

TEST_P(SettingsFileNameTest, ReplacesTheExtensionWithIni) {
  EXPECT_EQ(SettingsFileNameFor(GetParam().Executable), GetParam().Expected);
}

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
  EXPECT_NE(path.find("platform_tests"), std::string::npos) << path;
  EXPECT_EQ(SettingsFileName(), SettingsFileNameFor(path));
}

TEST(UserCopyPathTest, MirrorsTheFullPathSoTwoInstallsNeverShare) {
  const std::string folder = "/home/u/.config/quorbel-stopwatch/VirtualStore";
  EXPECT_EQ(UserCopyPathFor(folder, "/usr/bin/StopWatch.INI"), folder + "/usr/bin/StopWatch.INI");
  EXPECT_EQ(UserCopyPathFor(folder, "/opt/sw/../sw2/./StopWatch.INI"),
            folder + "/opt/sw2/StopWatch.INI");
  EXPECT_NE(UserCopyPathFor(folder, "/opt/a/StopWatch.INI"),
            UserCopyPathFor(folder, "/opt/b/StopWatch.INI"));
  char* cwd = ::getcwd(nullptr, 0);
  ASSERT_NE(cwd, nullptr);
  EXPECT_EQ(UserCopyPathFor(folder, "StopWatch.INI"),
            folder + std::string(cwd == std::string("/") ? "" : cwd) + "/StopWatch.INI");
  std::free(cwd);
}

TEST(UserCopyPathTest, FolderFollowsTheUsersConfigurationFolder) {
  EXPECT_EQ(UserCopyFolderFrom("/xdg", "/home/u"), "/xdg/quorbel-stopwatch/VirtualStore");
  EXPECT_EQ(UserCopyFolderFrom(nullptr, "/home/u"),
            "/home/u/.config/quorbel-stopwatch/VirtualStore");
  EXPECT_EQ(UserCopyFolderFrom("relative", "/home/u"),
            "/home/u/.config/quorbel-stopwatch/VirtualStore");
}

}  // namespace
}  // namespace platform
