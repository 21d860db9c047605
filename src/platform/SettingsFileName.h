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

}  // namespace platform
