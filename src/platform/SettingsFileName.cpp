// SPDX-License-Identifier: MIT
#include "platform/SettingsFileName.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <system_error>
#include <vector>

#include "platform/AtomicFile.h"

namespace platform {

std::string SettingsFileNameFor(std::string_view ExecutablePath) {
  // Guards against a dot in a folder name: in "/opt/a.b/tool" the dot is at 6 and the name begins
  // at 9, so the result is "/opt/a.b/tool.INI", while "/opt/app.exe" gives "/opt/app.INI".
  const std::size_t nameBegin = ExecutablePath.find_last_of('/') + 1;  // npos + 1 == 0
  const std::size_t dot = ExecutablePath.find_last_of('.');
  const bool hasExtension = dot != std::string_view::npos && dot >= nameBegin;
  std::string result(hasExtension ? ExecutablePath.substr(0, dot) : ExecutablePath);
  result += ".INI";
  return result;
}

namespace {

std::string ReadLink(const char* Link) {
  std::vector<char> buffer(256);
  for (;;) {
    const ssize_t n = ::readlink(Link, buffer.data(), buffer.size());
    if (n < 0) return {};
    // readlink adds no NUL and cuts silently, so a result that fills the buffer may be incomplete
    // and is read again with twice the room. Only a shorter one is known to be whole.
    if (static_cast<std::size_t>(n) < buffer.size()) return std::string(buffer.data(), n);
    buffer.resize(buffer.size() * 2);
  }
}

// An executable replaced on disk while it runs (a rebuild) is reported with this suffix; its
// settings still belong to the path it was started from.
std::string WithoutDeletedMark(std::string Path) {
  constexpr std::string_view mark = " (deleted)";
  struct stat st {};
  // The suffix is removed only if no file has the full name, so a program really named that way
  // keeps its path.
  if (Path.ends_with(mark) && ::stat(Path.c_str(), &st) != 0)
    Path.resize(Path.size() - mark.size());
  return Path;
}

}  // namespace

// The path is not cut at any length: a cut path would name another file.
std::string RunningExecutablePath() {
  return WithoutDeletedMark(ReadLink("/proc/self/exe"));
}

std::string SettingsFileName() {
  return SettingsFileNameFor(RunningExecutablePath());
}

namespace {

std::string StripTrailingSlashes(std::string Path) {
  while (Path.size() > 1 && Path.back() == '/') Path.pop_back();
  return Path;
}

}  // namespace

// Only an absolute XdgConfigHome counts; a null, empty or relative one falls back to ".config"
// under Home.
std::string HivePathFrom(const char* XdgConfigHome, const char* Home) {
  std::string base;
  if (XdgConfigHome != nullptr && XdgConfigHome[0] == '/')
    base = StripTrailingSlashes(XdgConfigHome);
  else
    base = StripTrailingSlashes(Home != nullptr ? Home : "") + "/.config";
  return base + "/quorbel-stopwatch/HKEY_CURRENT_USER.reg";
}

std::string DefaultHivePath() {
  const char* home = std::getenv("HOME");
  // An empty HOME is treated like an unset one, and the folder then comes from the user's passwd
  // entry. That can be null too, which HivePathFrom accepts.
  if (home == nullptr || home[0] == '\0') {
    const struct passwd* user = ::getpwuid(::getuid());
    home = user != nullptr ? user->pw_dir : nullptr;
  }
  return HivePathFrom(std::getenv("XDG_CONFIG_HOME"), home);
}

std::string UserConfigFolder() {
  return std::filesystem::path(DefaultHivePath()).parent_path();
}

std::string UserCopyPathFor(const std::string& Folder, const std::string& SettingsFile) {
  std::error_code error;
  std::filesystem::path full = std::filesystem::absolute(SettingsFile, error);
  if (error) full = SettingsFile;
  // Joined as strings because the path operator "/" would drop Folder before an absolute path.
  // Folder "/c/VirtualStore" and file "/srv/x/../app.INI" give "/c/VirtualStore/srv/app.INI".
  return Folder + full.lexically_normal().string();
}

namespace {

constexpr std::string_view ReadOnlyTrees[] = {"/usr", "/opt", "/nix/store", "/snap"};
constexpr char UserOptionsName[] = "StopWatch.INI";
constexpr char UserCopiesName[] = "VirtualStore";

// Whole folder names only: /usr holds /usr/bin, not /usrlocal.
bool LiesIn(const std::filesystem::path& Path, std::filesystem::path Tree) {
  // Without this an empty Tree would match every path, since it has no element that could differ.
  if (!Tree.is_absolute()) return false;
  Tree = Tree.lexically_normal();
  if (!Tree.has_filename()) Tree = Tree.parent_path();  // "/opt/" names /opt
  // Compares element by element; Path lies in Tree when all of Tree's elements were matched. A
  // Path equal to Tree counts as inside.
  const auto [treeEnd, pathAt] = std::mismatch(Tree.begin(), Tree.end(), Path.begin(), Path.end());
  return treeEnd == Tree.end();
}

// A tree reached through a symbolic link (/usr/local -> /srv/local) holds what lies in its target.
bool LiesInOrBelowLink(const std::filesystem::path& Path, std::string_view Tree) {
  if (LiesIn(Path, Tree)) return true;
  std::error_code error;
  // weakly_canonical also accepts a tree that does not exist, or exists only in part; on an error
  // the tree counts as not holding Path.
  const std::filesystem::path target = std::filesystem::weakly_canonical(Tree, error);
  return !error && LiesIn(Path, target);
}

bool Exists(const std::string& Path) {
  struct stat st {};
  // lstat does not follow links, so a symbolic link with a missing target still counts as
  // existing.
  return ::lstat(Path.c_str(), &st) == 0;
}

// Copies the old options only while Options does not exist, so later starts never overwrite newer
// settings. The old copy is left in place, and a failure here is not reported.
void TakeOver(const std::string& OldCopy, const std::string& Options) {
  std::string bytes;
  if (Exists(Options) || ReadFileIfExists(OldCopy, bytes) != FileReadResult::Read) return;
  std::error_code ignored;
  std::filesystem::create_directories(std::filesystem::path(Options).parent_path(), ignored);
  WriteFileAtomically(Options, bytes);
}

}  // namespace

bool IsInstalledProgram(std::string_view ExecutablePath, std::string_view InstallPrefix,
                        const EnvironmentReader& Environment) {
  const std::filesystem::path path = std::filesystem::path(ExecutablePath).lexically_normal();
  const char* appDir = Environment("APPDIR");
  // APPIMAGE alone is enough when APPDIR is unset. When APPDIR is set, the program must lie in
  // that folder or in one of the trees below, so a variable inherited from another program does
  // not decide.
  if (appDir == nullptr && Environment("APPIMAGE") != nullptr) return true;
  if (appDir != nullptr && LiesInOrBelowLink(path, appDir)) return true;
  if (!InstallPrefix.empty() && LiesInOrBelowLink(path, InstallPrefix)) return true;
  return std::any_of(std::begin(ReadOnlyTrees), std::end(ReadOnlyTrees),
                     [&path](std::string_view Tree) { return LiesInOrBelowLink(path, Tree); });
}

// A program that is not installed keeps its settings file beside the executable, with a folder for
// user copies. An installed one gets a fixed file in ConfigFolder and an empty UserCopyFolder.
OptionsPlace LocateOptions(const std::string& ExecutablePath, std::string_view InstallPrefix,
                           const std::string& ConfigFolder, const EnvironmentReader& Environment) {
  const std::string userCopies = ConfigFolder + "/" + UserCopiesName;
  if (!IsInstalledProgram(ExecutablePath, InstallPrefix, Environment))
    return {.SettingsFileName = [] { return SettingsFileName(); }, .UserCopyFolder = userCopies};
  std::string options = ConfigFolder + "/" + UserOptionsName;
  // Runs before the place is returned, so the first read of the options already finds the settings
  // taken over from the earlier user copy.
  TakeOver(UserCopyPathFor(userCopies, SettingsFileNameFor(ExecutablePath)), options);
  // Captured by value because the function outlives this local string.
  return {.SettingsFileName = [options] { return options; }, .UserCopyFolder = {}};
}

}  // namespace platform
