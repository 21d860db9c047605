// SPDX-License-Identifier: MIT
// Whole-file reads and writes that never leave a half-written file behind.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

// Whether Path may be replaced: a file or folder without any write bit counts as read-only even for
// root (as a read-only attribute would), beside what the system's own permission check says.
bool IsWritableTarget(const std::string& Path);

// Replaces Path with Bytes through a temporary file in the same folder (flushed, then renamed over
// the old file, keeping its permissions), so a crash never leaves half a file. A new file gets
// 0666 less the umask. When Path is a symbolic link, the file it points to is replaced. On failure
// nothing is changed and false is returned. After a success, temporary files of this naming
// ("<file>.tmp<pid>-<n>") that a crashed writer left beside the file are removed; those of a
// process that still runs, and every other file, are left alone.
bool WriteFileAtomically(const std::string& Path, std::string_view Bytes);

// Takes the bytes of a file in order, a piece at a time.
using ByteSink = std::function<void(std::string_view Piece)>;

// As WriteFileAtomically, with the bytes handed to the sink by Produce piece by piece, so that a
// large file is written without ever being whole in memory.
bool WriteFileAtomically(const std::string& Path,
                         const std::function<void(const ByteSink&)>& Produce);

// Whether WriteFileAtomicallyOrInPlace may write Path.
bool IsWritableAtomicallyOrInPlace(const std::string& Path);

// As WriteFileAtomically where the folder allows it. A writable file in a folder that refuses new
// files (a program folder prepared for its users) is rewritten in place instead: written over, cut
// to size and synced. That is not proof against a crash, but it is the only write the system
// allows. Returns false when the system refuses the write.
bool WriteFileAtomicallyOrInPlace(const std::string& Path, std::string_view Bytes);

enum class FileReadResult { Read, Missing, Failed };

// The whole file in Bytes (Read); Missing when there is no file at Path; Failed when something is
// there that cannot be read as a file. Bytes is empty unless Read.
FileReadResult ReadFileIfExists(const std::string& Path, std::string& Bytes);

// Takes the bytes of a file in order, a piece at a time, and says whether it wants more.
using PieceReader = std::function<bool(std::string_view Piece)>;

// As ReadFileIfExists, with the bytes handed to Reader piece by piece as they are read, until the
// file ends (Read) or Reader wants no more (Read as well). After Failed, the pieces already handed
// over are not the whole file.
FileReadResult ReadFileInPieces(const std::string& Path, const PieceReader& Reader);

}  // namespace platform
