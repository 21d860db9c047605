// SPDX-License-Identifier: MIT
// Whole-file reads and writes that never leave a half-written file behind.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <string_view>

namespace platform {

// The system calls a write goes through, so that a test can make one fail or stop there.
struct FileCalls {
  std::function<ssize_t(int, const void*, std::size_t, off_t)> Write = ::pwrite;
  std::function<int(int)> Sync = ::fsync;
  std::function<int(int, off_t)> Truncate = ::ftruncate;
  std::function<int(const char*, const char*)> Rename = ::rename;
};

enum class FileReadResult { Read, Missing, Failed };

// The whole file in Bytes (Read); Missing when there is no file at Path; Failed when something is
// there that cannot be read as a file (a folder, a FIFO: never waited for). Bytes is empty unless
// Read.
FileReadResult ReadFileIfExists(const std::string& Path, std::string& Bytes);

// Whether Path is a readable file that holds exactly Bytes, compared a piece at a time so that no
// second copy of a large file is made.
bool FileHolds(const std::string& Path, std::string_view Bytes);

// Replaces Path with Bytes through a temporary file "<file>.tmp<pid>-<n>" in the same folder
// (synced, then renamed over the old file, keeping its permissions), so a crash never leaves half
// a file; a new file gets 0666 less the umask. A file or folder without any write bit refuses even
// root, as a read-only attribute would. A file that already holds Bytes is neither written, renamed
// nor synced. A symbolic link is followed, unless it lies in a sticky folder that anyone may write
// and neither this user nor the folder's owner owns it. On failure nothing is changed and false is
// returned. After a success, the temporary files beside Path of processes no longer running are
// removed; every other file is left alone.
bool WriteFileAtomically(const std::string& Path, std::string_view Bytes,
                         const FileCalls& Calls = {});

// As WriteFileAtomically where the folder allows it. A writable file in a folder that refuses new
// files (a program folder prepared for its users) is rewritten in place instead, in steps that
// each leave a file reading as the old text or the new one followed by blank lines: grown with
// blank lines to the new length, written over with the new text and blank lines up to the old
// length, synced, cut to size, synced.
bool WriteFileAtomicallyOrInPlace(const std::string& Path, std::string_view Bytes,
                                  const FileCalls& Calls = {});

// Whether WriteFileAtomicallyOrInPlace may write Path.
bool IsWritableAtomicallyOrInPlace(const std::string& Path);

}  // namespace platform
