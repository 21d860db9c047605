// SPDX-License-Identifier: MIT
#include "platform/SettingsFileName.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/RegistryHive.h"

namespace platform {

std::string SettingsFileNameFor(std::string_view ExecutablePath) {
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
    if (static_cast<std::size_t>(n) < buffer.size()) return std::string(buffer.data(), n);
    buffer.resize(buffer.size() * 2);
  }
}

// An executable replaced on disk while it runs (a rebuild) is reported with this suffix; its
// settings still belong to the path it was started from.
std::string WithoutDeletedMark(std::string Path) {
  constexpr std::string_view mark = " (deleted)";
  struct stat st {};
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

// Beside the registry hive, so that everything the program keeps for a user is in one folder.
std::string UserCopyFolderFrom(const char* XdgConfigHome, const char* Home) {
  return std::filesystem::path(HivePathFrom(XdgConfigHome, Home)).parent_path() / "VirtualStore";
}

std::string UserCopyFolder() {
  return std::filesystem::path(DefaultHivePath()).parent_path() / "VirtualStore";
}

std::string UserCopyPathFor(const std::string& Folder, const std::string& SettingsFile) {
  std::error_code error;
  std::filesystem::path full = std::filesystem::absolute(SettingsFile, error);
  if (error) full = SettingsFile;
  return Folder + full.lexically_normal().string();
}

}  // namespace platform
