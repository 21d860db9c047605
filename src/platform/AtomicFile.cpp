#include "AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <iterator>

namespace platform {
namespace {

std::string FolderOf(const std::string& Path) {
  const auto slash = Path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return Path.substr(0, slash);
}

bool HasWriteBit(const struct stat& st) { return (st.st_mode & 0222) != 0; }

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace

bool IsWritableTarget(const std::string& Path) {
  const std::string folder = FolderOf(Path);
  struct stat folderStat {};
  if (::stat(folder.c_str(), &folderStat) != 0 || !S_ISDIR(folderStat.st_mode)) return false;
  if (!HasWriteBit(folderStat) || ::access(folder.c_str(), W_OK) != 0) return false;
  struct stat fileStat {};
  if (::stat(Path.c_str(), &fileStat) == 0) {
    if (!S_ISREG(fileStat.st_mode)) return false;
    if (!HasWriteBit(fileStat) || ::access(Path.c_str(), W_OK) != 0) return false;
  }
  return true;
}

bool WriteFileAtomically(const std::string& Path, std::string_view Bytes) {
  if (!IsWritableTarget(Path)) return false;

  mode_t mode = 0644;
  struct stat fileStat {};
  const bool existed = ::stat(Path.c_str(), &fileStat) == 0;
  if (existed) mode = fileStat.st_mode & 07777;

  std::string temp = Path + ".XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return false;
  bool ok = WriteAll(fd, Bytes) && ::fchmod(fd, existed ? mode : (mode & ~[] {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
  }())) == 0;
  ok = ::fsync(fd) == 0 && ok;
  ok = ::close(fd) == 0 && ok;
  if (ok) ok = ::rename(temp.c_str(), Path.c_str()) == 0;
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  // Make the rename itself durable.
  const int dirFd = ::open(FolderOf(Path).c_str(), O_RDONLY | O_DIRECTORY);
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
  return true;
}

bool ReadWholeFile(const std::string& Path, std::string& Bytes) {
  std::ifstream in(Path, std::ios::binary);
  if (!in) return false;
  Bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

}  // namespace platform
