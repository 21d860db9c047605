// SPDX-License-Identifier: MIT
#include "platform/AtomicFile.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <optional>
#include <random>

#include "platform/TextRules.h"

namespace platform {
namespace {

bool HasWriteBit(const struct stat& Status) {
  return (Status.st_mode & 0222) != 0;
}

bool WriteAll(int Descriptor, std::string_view Bytes, off_t At, const FileCalls& Calls) {
  while (!Bytes.empty()) {
    const ssize_t n = Calls.Write(Descriptor, Bytes.data(), Bytes.size(), At);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    Bytes.remove_prefix(static_cast<std::size_t>(n));
    At += n;
  }
  return true;
}

// The kernel's protected_symlinks rule, kept whatever the system's setting: in a sticky folder
// that anyone may write, a link someone else made may be a trap laid for this user's writes.
bool IsPlantedLink(const std::string& Link, const struct stat& LinkStatus) {
  struct stat folder {};
  if (::stat(FolderOf(Link).c_str(), &folder) != 0) return true;
  const bool shared = (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
  return shared && LinkStatus.st_uid != ::geteuid() && LinkStatus.st_uid != folder.st_uid;
}

// Links are followed one at a time, so that the file they name is replaced rather than a link, and
// so that each is checked; nothing when one must not be followed.
std::optional<std::string> ResolvedTarget(std::string Path) {
  for (int hop = 0; hop < 40; ++hop) {
    struct stat status {};
    if (::lstat(Path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return Path;
    if (IsPlantedLink(Path, status)) return std::nullopt;
    std::error_code error;
    const std::filesystem::path target = std::filesystem::read_symlink(Path, error);
    if (error || target.empty()) return std::nullopt;
    Path = target.is_absolute() ? target.string() : FolderOf(Path) + "/" + target.string();
  }
  return std::nullopt;
}

bool IsWritableFile(const std::string& Path) {
  struct stat fileStat {};
  return ::stat(Path.c_str(), &fileStat) == 0 && S_ISREG(fileStat.st_mode) &&
         HasWriteBit(fileStat) && ::access(Path.c_str(), W_OK) == 0;
}

// Hands Piece the file's status with an empty piece, then its bytes a piece at a time, until it
// wants no more. O_NONBLOCK: a FIFO put in place of the file must not hang the reader.
template <class Take>
FileReadResult ReadInPieces(const std::string& Path, Take&& Piece) {
  const int fd = ::open(Path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return errno == ENOENT ? FileReadResult::Missing : FileReadResult::Failed;
  struct stat st {};
  bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && Piece(st, std::string_view());
  char buffer[65536];
  for (ssize_t n = 1; ok && n != 0;) {
    n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) ok = errno == EINTR;
    if (n > 0 && !Piece(st, std::string_view(buffer, static_cast<std::size_t>(n)))) break;
  }
  ::close(fd);
  return ok ? FileReadResult::Read : FileReadResult::Failed;
}

}  // namespace

// A file of another size is not read.
bool FileHolds(const std::string& Path, std::string_view Bytes) {
  const std::size_t size = Bytes.size();
  bool same = true;
  const FileReadResult read =
      ReadInPieces(Path, [&](const struct stat& St, std::string_view Piece) {
        same = same && static_cast<std::size_t>(St.st_size) == size && Bytes.starts_with(Piece);
        Bytes.remove_prefix(same ? Piece.size() : 0);
        return same;
      });
  return read == FileReadResult::Read && same && Bytes.empty();
}

namespace {

bool AllDigits(std::string_view Text) {
  return !Text.empty() && Text.find_first_not_of("0123456789") == Text.npos;
}

// The process that made a temporary file of ours, read from its name "<file>.tmp<pid>-<n>".
std::optional<pid_t> TempFileOwner(std::string_view Name, std::string_view Stem) {
  if (!Name.starts_with(Stem)) return std::nullopt;
  Name.remove_prefix(Stem.size());
  const auto dash = Name.find('-');
  if (dash == Name.npos || dash > 9 || !AllDigits(Name.substr(0, dash)) ||
      !AllDigits(Name.substr(dash + 1)))
    return std::nullopt;
  return static_cast<pid_t>(std::stol(std::string(Name.substr(0, dash))));
}

bool IsRunning(pid_t Pid) {
  return Pid > 0 && (::kill(Pid, 0) == 0 || errno != ESRCH);
}

// A crash between creating the temporary file and renaming it leaves the file behind. Only
// regular files of our own naming whose process is gone are removed; a live writer keeps its own.
void RemoveLeftoverTempFiles(const std::string& Target) {
  namespace fs = std::filesystem;
  const std::string stem = fs::path(Target).filename().string() + ".tmp";
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(FolderOf(Target), error)) {
    const auto owner = TempFileOwner(entry.path().filename().string(), stem);
    if (owner && !IsRunning(*owner) && entry.symlink_status(error).type() == fs::file_type::regular)
      fs::remove(entry.path(), error);
  }
}

void SyncFolder(const std::string& Folder) {
  const int dirFd = ::open(Folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd < 0) return;
  ::fsync(dirFd);
  ::close(dirFd);
}

// A new file "<file>.tmp<pid>-<random>", created with 0666 so that the system applies the umask
// (and any default ACL) as for any new file; O_EXCL makes the name ours alone, the pid lets a
// later save tell a dead writer's leftover from a live one's. -1 when none could be made.
int CreateTempFile(const std::string& Target, std::string& Temp) {
  std::random_device random;
  const std::string stem = Target + ".tmp" + std::to_string(::getpid()) + "-";
  for (int attempt = 0; attempt < 100; ++attempt) {
    Temp = stem + std::to_string(random());
    const int fd = ::open(Temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

bool ReplaceThroughTempFile(const std::string& Target, std::string_view Bytes,
                            const FileCalls& Calls) {
  std::string temp;
  const int fd = CreateTempFile(Target, temp);
  if (fd < 0) return false;
  struct stat oldStat {};
  bool ok = WriteAll(fd, Bytes, 0, Calls);
  if (::stat(Target.c_str(), &oldStat) == 0) ok = ok && ::fchmod(fd, oldStat.st_mode & 07777) == 0;
  ok = ok && Calls.Sync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  if (!ok || Calls.Rename(temp.c_str(), Target.c_str()) != 0) {
    ::unlink(temp.c_str());
    return false;
  }
  SyncFolder(FolderOf(Target));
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
  ok = ::close(fd) == 0 && ok;
  return ok;
}

}  // namespace

// A new file may be made in Path's folder and renamed over Path.
bool IsWritableTarget(const std::string& Path) {
  if (Path.empty()) return false;
  const std::string folder = FolderOf(Path);
  struct stat folderStat {};
  if (::stat(folder.c_str(), &folderStat) != 0 || !S_ISDIR(folderStat.st_mode)) return false;
  if (!HasWriteBit(folderStat) || ::access(folder.c_str(), W_OK) != 0) return false;
  struct stat fileStat {};
  if (::stat(Path.c_str(), &fileStat) != 0) return errno == ENOENT;
  return IsWritableFile(Path);
}

bool WriteFileAtomically(const std::string& Path, std::string_view Bytes, const FileCalls& Calls) {
  const auto target = ResolvedTarget(Path);
  if (!target || !IsWritableTarget(*target)) return false;
  if (!FileHolds(*target, Bytes) && !ReplaceThroughTempFile(*target, Bytes, Calls)) return false;
  RemoveLeftoverTempFiles(*target);
  return true;
}

bool IsWritableAtomicallyOrInPlace(const std::string& Path) {
  const auto target = ResolvedTarget(Path);
  return target && (IsWritableTarget(*target) || IsWritableFile(*target));
}

bool WriteFileAtomicallyOrInPlace(const std::string& Path, std::string_view Bytes,
                                  const FileCalls& Calls) {
  const auto target = ResolvedTarget(Path);
  if (target && IsWritableTarget(*target)) return WriteFileAtomically(*target, Bytes, Calls);
  if (!target || !IsWritableFile(*target)) return false;
  return FileHolds(*target, Bytes) || RewriteInPlace(*target, Bytes, Calls);
}

FileReadResult ReadFileIfExists(const std::string& Path, std::string& Bytes) {
  Bytes.clear();
  // The size known beforehand, the text takes exactly the room it needs.
  const FileReadResult read = ReadInPieces(Path, [&Bytes](const struct stat& St, auto Piece) {
    if (Piece.empty()) Bytes.reserve(static_cast<std::size_t>(St.st_size));
    Bytes.append(Piece);
    return true;
  });
  if (read != FileReadResult::Read) Bytes.clear();
  return read;
}

}  // namespace platform
