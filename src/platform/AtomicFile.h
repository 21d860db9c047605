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
// Whether Path is a readable file that holds exactly Bytes; a file of another size is not read.
bool FileHolds(const std::string& Path, std::string_view Bytes);

// Replaces Path with Bytes through a temporary file "<file>.tmp<pid>-<n>" beside it, synced and
// renamed over it (keeping its permissions; a new file gets 0666 less the umask), so a crash never
// leaves half a file. A file that already holds Bytes is not written. Refuses, changing nothing: a
// file or folder without any write bit, even for root (as a read-only attribute would), and a
// symbolic link in a sticky folder that anyone may write, owned by neither this user nor the
// folder's owner (other links are followed). After a success, the temporary files of processes no
// longer running are removed from beside the file.
bool WriteFileAtomically(const std::string& Path, std::string_view Bytes,
                         const FileCalls& Calls = {});

// As WriteFileAtomically where the folder allows it. A writable file in a folder that refuses new
// files (a program folder prepared for its users) is rewritten in place instead, in steps that
// each leave a file reading as the old text or the new one followed by blank lines: grown with
// blank lines to the new length, written over with the new text and blank lines up to the old
// length, synced, cut to size, synced.
bool WriteFileAtomicallyOrInPlace(const std::string& Path, std::string_view Bytes,
                                  const FileCalls& Calls = {});
bool IsWritableAtomicallyOrInPlace(const std::string& Path);

}  // namespace platform
