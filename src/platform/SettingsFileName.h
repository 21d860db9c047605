// SPDX-License-Identifier: MIT
// Where the settings file is: beside the executable, or the user's own copy of it.
#pragma once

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

// Where the user's own copies of settings files live when the file beside the executable refuses
// writing (an install in /usr, /opt, an image): "VirtualStore" in the program's folder of the
// user's configuration, ${XDG_CONFIG_HOME:-$HOME/.config}/quorbel-stopwatch.
std::string UserCopyFolderFrom(const char* XdgConfigHome, const char* Home);
std::string UserCopyFolder();

// The user's copy of SettingsFile below Folder: the file's full path mirrored there, so two
// installs in different folders never share their copies.
std::string UserCopyPathFor(const std::string& Folder, const std::string& SettingsFile);

}  // namespace platform
