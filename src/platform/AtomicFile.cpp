// SPDX-License-Identifier: MIT
#include "platform/AtomicFile.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <optional>
#include <random>
#include <regex>

#include "platform/TextRules.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Hands Take the file's size with an empty piece, then its bytes a piece at a time while it wants
// more. O_NONBLOCK: a FIFO put in place of the file must not hang the reader.
template <class Take>
FileReadResult ReadInPieces(const std::string& Path, Take&& Piece) {
  const int fd = ::open(Path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return errno == ENOENT ? FileReadResult::Missing : FileReadResult::Failed;
  struct stat st {};
  bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
            Piece(static_cast<std::size_t>(st.st_size), std::string_view());
  char buffer[65536];
  for (ssize_t n = 1; ok && n != 0;) {
    n = ::read(fd, buffer, sizeof buffer);
    ok = n < 0 ? errno == EINTR
               : n == 0 || Piece(static_cast<std::size_t>(st.st_size),
                                 std::string_view(buffer, static_cast<std::size_t>(n)));
  }
  ::close(fd);
  return ok ? FileReadResult::Read : FileReadResult::Failed;
}

bool WriteAll(int Fd, std::string_view Bytes, off_t At, const FileCalls& Calls) {
  while (!Bytes.empty()) {
    const ssize_t n = Calls.Write(Fd, Bytes.data(), Bytes.size(), At);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    Bytes.remove_prefix(static_cast<std::size_t>(n));
    At += n;
  }
  return true;
}

// A file or folder (Type) with a write bit that the system lets this user write.
bool IsWritable(const std::string& Path, mode_t Type) {
  struct stat st {};
  return ::stat(Path.c_str(), &st) == 0 && (st.st_mode & S_IFMT) == Type &&
         (st.st_mode & 0222) != 0 && ::access(Path.c_str(), W_OK) == 0;
}

// A new file may be made in Path's folder and renamed over Path.
bool IsReplaceable(const std::string& Path) {
  struct stat st {};
  const bool missing = ::stat(Path.c_str(), &st) != 0 && errno == ENOENT;
  return !Path.empty() && IsWritable(FolderOf(Path), S_IFDIR) &&
         (missing || IsWritable(Path, S_IFREG));
}

// Links are followed one at a time, so that the file they name is replaced rather than a link, and
// so that each is checked by the kernel's protected_symlinks rule, kept whatever the system's
// setting: in a sticky folder that anyone may write, a link someone else made may be a trap laid
// for this user's writes. Nothing when a link must not be followed.
std::optional<std::string> ResolvedTarget(std::string Path) {
  for (int hop = 0; hop < 40; ++hop) {
    struct stat link {};
    struct stat folder {};
    if (::lstat(Path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return Path;
    if (::stat(FolderOf(Path).c_str(), &folder) != 0) return std::nullopt;
    const bool shared = (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
    if (shared && link.st_uid != ::geteuid() && link.st_uid != folder.st_uid) return std::nullopt;
    std::error_code error;
    const fs::path target = fs::read_symlink(Path, error);
    if (error || target.empty()) return std::nullopt;
    Path = target.is_absolute() ? target.string() : FolderOf(Path) + "/" + target.string();
  }
  return std::nullopt;
}

// A crash between creating a temporary file and renaming it leaves the file behind; a live writer
// keeps its own.
void RemoveLeftoverTempFiles(const std::string& Target) {
  const std::string stem = fs::path(Target).filename().string() + ".tmp";
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(FolderOf(Target), error)) {
    const std::string name = entry.path().filename();
    const std::string rest = name.substr(std::min(name.size(), stem.size()));
    std::smatch pid;  // the pattern is made only for a name that may be ours: it costs
    if (name.starts_with(stem) &&
        std::regex_match(rest, pid, std::regex("([1-9][0-9]{0,8})-[0-9]+")) &&
        ::kill(std::stoi(pid[1]), 0) != 0 && errno == ESRCH &&
        entry.symlink_status(error).type() == fs::file_type::regular)
      fs::remove(entry.path(), error);
  }
}

// 0666: the system applies the umask (and any default ACL) as for any new file. O_EXCL makes the
// name ours alone; the pid in it tells a later save a dead writer's leftover from a live one's.
bool ReplaceThroughTempFile(const std::string& Target, std::string_view Bytes,
                            const FileCalls& Calls) {
  std::random_device random;
  std::string temp;
  int fd = -1;
  for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
    temp = Target + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(random());
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) return false;
  }
  if (fd < 0) return false;
  struct stat old {};
  bool ok = WriteAll(fd, Bytes, 0, Calls);
  if (ok && ::stat(Target.c_str(), &old) == 0) ok = ::fchmod(fd, old.st_mode & 07777) == 0;
  ok = ok && Calls.Sync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  if (!ok || Calls.Rename(temp.c_str(), Target.c_str()) != 0) {
    ::unlink(temp.c_str());
    return false;
  }
  if (const int folder = ::open(FolderOf(Target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
  return true;
}

bool RewriteInPlace(const std::string& Target, std::string_view Bytes, const FileCalls& Calls) {
  const int fd = ::open(Target.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return false;
  struct stat st {};
  bool ok = ::fstat(fd, &st) == 0;
  const auto oldSize = static_cast<std::size_t>(st.st_size);
  if (ok && Bytes.size() > oldSize &&
      !WriteAll(fd, std::string(Bytes.size() - oldSize, '\n'), st.st_size, Calls)) {
    Calls.Truncate(fd, st.st_size);
    ok = false;
  }
  std::string padded(Bytes);
  padded.resize(std::max(oldSize, Bytes.size()), '\n');
  ok = ok && WriteAll(fd, padded, 0, Calls) && Calls.Sync(fd) == 0;
  ok = ok && Calls.Truncate(fd, static_cast<off_t>(Bytes.size())) == 0 && Calls.Sync(fd) == 0;
  return ::close(fd) == 0 && ok;
}

}  // namespace

FileReadResult ReadFileIfExists(const std::string& Path, std::string& Bytes) {
  Bytes.clear();
  const FileReadResult read =
      ReadInPieces(Path, [&Bytes](std::size_t Size, std::string_view Piece) {
        if (Piece.empty()) Bytes.reserve(Size);  // the room it needs, once
        Bytes.append(Piece);
        return true;
      });
  if (read != FileReadResult::Read) Bytes.clear();
  return read;
}

// Compared as it is read: a large file is not held twice.
bool FileHolds(const std::string& Path, std::string_view Bytes) {
  const auto same = [&Bytes](std::size_t Size, std::string_view Piece) {
    if (Piece.empty()) return Size == Bytes.size();
    if (!Bytes.starts_with(Piece)) return false;
    Bytes.remove_prefix(Piece.size());
    return true;
  };
  return ReadInPieces(Path, same) == FileReadResult::Read && Bytes.empty();
}

bool WriteFileAtomically(const std::string& Path, std::string_view Bytes, const FileCalls& Calls) {
  const auto target = ResolvedTarget(Path);
  if (!target || !IsReplaceable(*target)) return false;
  if (!FileHolds(*target, Bytes) && !ReplaceThroughTempFile(*target, Bytes, Calls)) return false;
  RemoveLeftoverTempFiles(*target);
  return true;
}

bool WriteFileAtomicallyOrInPlace(const std::string& Path, std::string_view Bytes,
                                  const FileCalls& Calls) {
  const auto target = ResolvedTarget(Path);
  if (target && IsReplaceable(*target)) return WriteFileAtomically(*target, Bytes, Calls);
  if (!target || !IsWritable(*target, S_IFREG)) return false;
  return FileHolds(*target, Bytes) || RewriteInPlace(*target, Bytes, Calls);
}

bool IsWritableAtomicallyOrInPlace(const std::string& Path) {
  const auto target = ResolvedTarget(Path);
  return target && (IsReplaceable(*target) || IsWritable(*target, S_IFREG));
}

}  // namespace platform
