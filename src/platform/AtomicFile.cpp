// SPDX-License-Identifier: MIT
#include "platform/AtomicFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/TextRules.h"

namespace platform {
namespace {

bool HasWriteBit(const struct stat& Status) {
  return (Status.st_mode & 0222) != 0;
}

bool WriteAll(int Descriptor, std::string_view Bytes) {
  while (!Bytes.empty()) {
    const ssize_t n = ::write(Descriptor, Bytes.data(), Bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    Bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// A link is followed so that the file it names is replaced, not the link itself.
std::string ResolvedTarget(const std::string& Path) {
  struct stat linkStat {};
  if (::lstat(Path.c_str(), &linkStat) != 0 || !S_ISLNK(linkStat.st_mode)) return Path;
  const std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(Path.c_str(), nullptr),
                                                             &std::free);
  return resolved ? std::string(resolved.get()) : Path;
}

struct TempFile {
  std::string Path;
  int Descriptor = -1;
};

// Created with 0666 so that the system applies the umask (and any default ACL) as for any new
// file; O_EXCL makes the name ours alone.
TempFile CreateTempBeside(const std::string& Path) {
  static std::atomic<unsigned> counter{0};
  const std::string stem = Path + ".tmp" + std::to_string(::getpid()) + "-";
  for (int attempt = 0; attempt < 100; ++attempt) {
    TempFile temp{stem + std::to_string(counter++), -1};
    temp.Descriptor = ::open(temp.Path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (temp.Descriptor >= 0 || errno != EEXIST) return temp;
  }
  return {};
}

bool IsWritableFile(const std::string& Path) {
  struct stat fileStat {};
  return ::stat(Path.c_str(), &fileStat) == 0 && S_ISREG(fileStat.st_mode) &&
         HasWriteBit(fileStat) && ::access(Path.c_str(), W_OK) == 0;
}

// Whether a new file may be made in Path's folder and renamed over Path.
bool CanReplace(const std::string& Path) {
  const std::string folder = FolderOf(Path);
  struct stat folderStat {};
  if (::stat(folder.c_str(), &folderStat) != 0 || !S_ISDIR(folderStat.st_mode)) return false;
  if (!HasWriteBit(folderStat) || ::access(folder.c_str(), W_OK) != 0) return false;
  struct stat fileStat {};
  if (::stat(Path.c_str(), &fileStat) != 0) return errno == ENOENT;
  return IsWritableFile(Path);
}

// The new bytes go over the old ones before the file is cut to size, so a failure part way keeps
// the old file's length rather than leaving it empty.
bool RewriteInPlace(const std::string& Target, std::string_view Bytes) {
  const int fd = ::open(Target.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return false;
  bool ok = WriteAll(fd, Bytes);
  ok = ok && ::ftruncate(fd, static_cast<off_t>(Bytes.size())) == 0;
  ok = ok && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  return ok;
}

void SyncFolder(const std::string& Folder) {
  const int dirFd = ::open(Folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd < 0) return;
  ::fsync(dirFd);
  ::close(dirFd);
}

std::string BaseNameOf(const std::string& Path) {
  const auto slash = Path.find_last_of('/');
  return slash == std::string::npos ? Path : Path.substr(slash + 1);
}

bool AllDigits(std::string_view Text) {
  return !Text.empty() && Text.find_first_not_of("0123456789") == Text.npos;
}

// The process that made a temporary file of ours, read from its name "<file>.tmp<pid>-<n>".
std::optional<pid_t> TempFileOwner(std::string_view Name, std::string_view Stem) {
  if (!Name.starts_with(Stem)) return std::nullopt;
  Name.remove_prefix(Stem.size());
  const auto dash = Name.find('-');
  if (dash == Name.npos || !AllDigits(Name.substr(0, dash)) || !AllDigits(Name.substr(dash + 1)))
    return std::nullopt;
  const std::string_view digits = Name.substr(0, dash);
  if (digits.size() > 9) return std::nullopt;
  pid_t pid = 0;
  for (const char c : digits) pid = pid * 10 + (c - '0');
  return pid;
}

bool IsRunning(pid_t Pid) {
  return Pid > 0 && (::kill(Pid, 0) == 0 || errno != ESRCH);
}

// A crash between creating the temporary file and renaming it leaves the file behind. Only
// regular files of our own naming whose process is gone are removed; a live writer keeps its own.
void RemoveLeftoverTempFiles(const std::string& Target) {
  const std::string folder = FolderOf(Target);
  const std::string stem = BaseNameOf(Target) + ".tmp";
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return;
  while (const dirent* entry = ::readdir(dir)) {
    const auto owner = TempFileOwner(entry->d_name, stem);
    if (!owner || IsRunning(*owner)) continue;
    struct stat st {};
    const std::string path = folder + "/" + entry->d_name;
    if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(path.c_str());
  }
  ::closedir(dir);
}

// Gathers small pieces into writes of a useful size; after a failed write the rest is dropped.
class BufferedWriter {
 public:
  explicit BufferedWriter(int Descriptor) : fd_(Descriptor) {}
  void Add(std::string_view Piece) {
    if (!ok_) return;
    if (buffer_.size() + Piece.size() > Capacity) Flush();
    if (Piece.size() >= Capacity)
      ok_ = ok_ && WriteAll(fd_, Piece);
    else
      buffer_.append(Piece);
  }
  bool Finish() {
    Flush();
    return ok_;
  }

 private:
  static constexpr std::size_t Capacity = 65536;
  void Flush() {
    ok_ = ok_ && WriteAll(fd_, buffer_);
    buffer_.clear();
  }
  int fd_;
  bool ok_ = true;
  std::string buffer_;
};

bool ReplaceThroughTempFile(const std::string& Target,
                            const std::function<void(const ByteSink&)>& Produce) {
  struct stat oldStat {};
  const bool existed = ::stat(Target.c_str(), &oldStat) == 0;

  TempFile temp = CreateTempBeside(Target);
  if (temp.Descriptor < 0) return false;
  BufferedWriter writer(temp.Descriptor);
  Produce([&writer](std::string_view Piece) { writer.Add(Piece); });
  bool ok = writer.Finish();
  if (existed) ok = ok && ::fchmod(temp.Descriptor, oldStat.st_mode & 07777) == 0;
  ok = ::fsync(temp.Descriptor) == 0 && ok;
  ok = ::close(temp.Descriptor) == 0 && ok;
  if (ok) ok = ::rename(temp.Path.c_str(), Target.c_str()) == 0;
  if (!ok) {
    ::unlink(temp.Path.c_str());
    return false;
  }
  SyncFolder(FolderOf(Target));
  RemoveLeftoverTempFiles(Target);
  return true;
}

bool ReplaceThroughTempFile(const std::string& Target, std::string_view Bytes) {
  return ReplaceThroughTempFile(Target, [Bytes](const ByteSink& Sink) { Sink(Bytes); });
}

}  // namespace

bool IsWritableTarget(const std::string& Path) {
  return !Path.empty() && CanReplace(Path);
}

bool WriteFileAtomically(const std::string& Path, std::string_view Bytes) {
  const std::string target = ResolvedTarget(Path);
  return IsWritableTarget(target) && ReplaceThroughTempFile(target, Bytes);
}

bool WriteFileAtomically(const std::string& Path,
                         const std::function<void(const ByteSink&)>& Produce) {
  const std::string target = ResolvedTarget(Path);
  return IsWritableTarget(target) && ReplaceThroughTempFile(target, Produce);
}

bool IsWritableAtomicallyOrInPlace(const std::string& Path) {
  const std::string target = ResolvedTarget(Path);
  return IsWritableTarget(target) || IsWritableFile(target);
}

bool WriteFileAtomicallyOrInPlace(const std::string& Path, std::string_view Bytes) {
  const std::string target = ResolvedTarget(Path);
  if (IsWritableTarget(target)) return ReplaceThroughTempFile(target, Bytes);
  return IsWritableFile(target) && RewriteInPlace(target, Bytes);
}

FileReadResult ReadFileInPieces(const std::string& Path, const PieceReader& Reader) {
  // O_NONBLOCK: a FIFO put in place of the file must not hang the reader.
  const int fd = ::open(Path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return errno == ENOENT ? FileReadResult::Missing : FileReadResult::Failed;
  struct stat st {};
  bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  char buffer[65536];
  while (ok) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      ok = errno == EINTR;
      continue;
    }
    if (!Reader(std::string_view(buffer, static_cast<std::size_t>(n)))) break;
  }
  ::close(fd);
  return ok ? FileReadResult::Read : FileReadResult::Failed;
}

FileReadResult ReadFileIfExists(const std::string& Path, std::string& Bytes) {
  Bytes.clear();
  // The size known beforehand, the text takes exactly the room it needs.
  struct stat st {};
  if (::stat(Path.c_str(), &st) == 0 && S_ISREG(st.st_mode))
    Bytes.reserve(static_cast<std::size_t>(st.st_size));
  const FileReadResult read = ReadFileInPieces(Path, [&Bytes](std::string_view Piece) {
    Bytes.append(Piece);
    return true;
  });
  if (read != FileReadResult::Read) Bytes.clear();
  return read;
}

}  // namespace platform
