// SPDX-License-Identifier: MIT
// Where the options are kept: beside a portable executable, in the user's folder for an installed
// one.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

// The settings file of an executable: its path with the extension replaced by ".INI". The
// extension is the text from the last "." of the file name (after the last "/"); a name without
// one gets ".INI" appended.
std::string SettingsFileNameFor(std::string_view ExecutablePath);

// The full path of the running executable, or the empty text when the system cannot tell.
std::string RunningExecutablePath();

// The settings file of the running executable, computed anew on every call.
std::string SettingsFileName();

// ${XDG_CONFIG_HOME:-$HOME/.config}/quorbel-stopwatch/HKEY_CURRENT_USER.reg, the hive's file. A
// relative or empty XDG_CONFIG_HOME is ignored, as the base-directory convention asks.
std::string HivePathFrom(const char* XdgConfigHome, const char* Home);
// The hive's file of this user ($HOME, else the user's home folder).
std::string DefaultHivePath();

// The program's folder of the user's configuration, where the hive lives:
// ${XDG_CONFIG_HOME:-$HOME/.config}/quorbel-stopwatch.
std::string UserConfigFolder();

// The user's copy of SettingsFile below Folder: the file's full path mirrored there, so two
// installs in different folders never share their copies.
std::string UserCopyPathFor(const std::string& Folder, const std::string& SettingsFile);

// The value of an environment variable, or null when it is not set.
using EnvironmentReader = std::function<const char*(const char* Name)>;

// Whether the executable is installed, so that its tree is never written, whoever runs it: it lies
// in InstallPrefix (where the build installs; a relative or empty one names nothing), in one of
// the system's read-only trees (/usr, /opt, /nix/store, /snap) or in an AppImage's mount ($APPDIR;
// $APPIMAGE without $APPDIR counts the program as run from one). Anything else is a portable copy.
bool IsInstalledProgram(std::string_view ExecutablePath, std::string_view InstallPrefix,
                        const EnvironmentReader& Environment);

// Where the options are read and written.
struct OptionsPlace {
  // The settings file, asked for anew by every operation.
  std::function<std::string()> SettingsFileName;
  // Where the user's own copies of a settings file that refuses writing are made; empty: none are.
  std::string UserCopyFolder;
};

// The options of the executable at ExecutablePath, ConfigFolder being UserConfigFolder().
// A portable copy keeps them beside the running executable, or, where that refuses writing, in the
// user's copy of it below ConfigFolder/VirtualStore. An installed program keeps them in
// ConfigFolder/StopWatch.INI, one file for every install and version. Before that file exists,
// the user's copy that an earlier version kept for this install's path is taken over (read, then
// written there; the old copy stays as it was); nothing is taken over when that write fails.
OptionsPlace LocateOptions(const std::string& ExecutablePath, std::string_view InstallPrefix,
                           const std::string& ConfigFolder, const EnvironmentReader& Environment);

}  // namespace platform
