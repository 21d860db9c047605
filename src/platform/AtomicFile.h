#pragma once

#include <string>
#include <string_view>

namespace platform {

// Whether Path may be replaced: a file or folder without any write bit counts as read-only even for
// root (as a read-only attribute would), beside what the system's own permission check says.
bool IsWritableTarget(const std::string& Path);

// Replaces Path with Bytes through a temporary file in the same folder (flushed, then renamed over
// the old file, keeping its permissions), so a crash never leaves half a file. On failure nothing
// is changed and false is returned.
bool WriteFileAtomically(const std::string& Path, std::string_view Bytes);

// The whole file, or nothing when it cannot be read.
bool ReadWholeFile(const std::string& Path, std::string& Bytes);

}  // namespace platform
