// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/AtomicFile.h"
#include "platform/IniFile.h"
#include "support/ScratchFolder.h"

namespace platform {
namespace {

using test_support::EntryCount;
using test_support::Exists;
using test_support::ReadFile;
using test_support::ScratchFolder;
using test_support::WriteFile;

// The whole file, or false when it cannot be read.
bool ReadWholeFile(const std::string& Path, std::string& Bytes) {
  // Folds a missing file and a failed read into one false; tests that need to tell them apart call
  // ReadFileIfExists directly.
  return ReadFileIfExists(Path, Bytes) == FileReadResult::Read;
}

// Drops the file type from st_mode and keeps the permission bits with setuid, setgid and sticky. A
// failed stat is reported and yields 0, as the structure starts zeroed.
mode_t ModeOf(const std::string& Path) {
  struct stat st {};
  EXPECT_EQ(::stat(Path.c_str(), &st), 0) << Path;
  return st.st_mode & 07777;
}

// The system's calls, each named in Calls as it is made.
FileCalls RecordingCalls(std::vector<std::string>& Calls) {
  FileCalls calls;
  calls.Write = [&Calls](int Fd, const void* Bytes, std::size_t Size, off_t At) {
    Calls.push_back("write");
    return ::pwrite(Fd, Bytes, Size, At);
  };
  calls.Sync = [&Calls](int Fd) {
    Calls.push_back("sync");
    return ::fsync(Fd);
  };
  calls.Truncate = [&Calls](int Fd, off_t Size) {
    Calls.push_back("truncate");
    return ::ftruncate(Fd, Size);
  };
  calls.Rename = [&Calls](const char* From, const char* To) {
    Calls.push_back("rename");
    return ::rename(From, To);
  };
  return calls;
}

class AtomicFileTest : public ::testing::Test {
 protected:
  // Must stay above file_, whose initializer uses it.
  ScratchFolder folder_;
  std::string file_ = folder_ / "data.txt";
};

TEST_F(AtomicFileTest, CreatesAndReplacesWithoutLeavingTemporaries) {
  // The explicit length of 7 keeps the zero byte and what follows; built from the literal alone,
  // the string would end after "one".
  ASSERT_TRUE(WriteFileAtomically(file_, std::string("one\0two", 7)));
  EXPECT_EQ(ReadFile(file_), std::string("one\0two", 7));
  ASSERT_TRUE(WriteFileAtomically(file_, ""));
  EXPECT_EQ(ReadFile(file_), "");
  EXPECT_EQ(EntryCount(folder_.Path()), 1u);
}

TEST_F(AtomicFileTest, NewFileGetsTheUmasksMode) {
  // The umask belongs to the whole process, so it is put back before any assertion can leave the
  // test. 0666 without the bits of 027 gives the expected 0640.
  const mode_t previous = ::umask(027);
  const bool written = WriteFileAtomically(file_, "x");
  ::umask(previous);
  ASSERT_TRUE(written);
  EXPECT_EQ(ModeOf(file_), 0640u);
}

TEST_F(AtomicFileTest, ReplacedFileKeepsItsMode) {
  WriteFile(file_, "old");
  // An unusual mode on purpose: a new file under the common umask 022 would get 0644, so 0604 can
  // only come from the old file.
  ASSERT_EQ(::chmod(file_.c_str(), 0604), 0);
  ASSERT_TRUE(WriteFileAtomically(file_, "new"));
  EXPECT_EQ(ModeOf(file_), 0604u);
}

// Returns the ID of a process that has ended. Waiting for the child matters, since an unreaped one
// would still count as existing; _exit keeps it from running the test program's exit handlers.
pid_t FinishedProcess() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

// Every crash in the middle of a save left a temporary file behind for good.
TEST_F(AtomicFileTest, SaveRemovesOnlyLeftoversOfFinishedWriters) {
  const std::string dead = std::to_string(FinishedProcess());
  const std::string live = std::to_string(::getpid());
  // A leftover is named after the target, then ".tmp", the writer's process ID, a dash and a
  // number. Only this exact form with a finished process may be deleted.
  const std::string removed[] = {file_ + ".tmp" + dead + "-0", file_ + ".tmp" + dead + "-17"};
  const std::string kept[] = {
      file_ + ".tmp" + live + "-900",             // a writer that still runs
      file_ + ".tmp" + dead + "-x",               // not our naming
      file_ + ".tmp" + dead,                      // not our naming
      file_ + ".tmp-" + dead + "-0",              // not our naming
      folder_ / ("other.txt.tmp" + dead + "-0"),  // beside another file
      file_ + ".damaged",
  };
  for (const auto& path : removed) WriteFile(path, "half");
  for (const auto& path : kept) WriteFile(path, "keep");
  // A folder whose name fits the pattern in every part; the clean-up must pass over it, and the
  // save must still succeed.
  const std::string folderLeftover = file_ + ".tmp" + dead + "-5";
  ASSERT_EQ(::mkdir(folderLeftover.c_str(), 0755), 0);

  ASSERT_TRUE(WriteFileAtomically(file_, "new"));
  for (const auto& path : removed) EXPECT_FALSE(Exists(path)) << path;
  for (const auto& path : kept) EXPECT_EQ(ReadFile(path), "keep") << path;
  EXPECT_TRUE(Exists(folderLeftover));
  EXPECT_EQ(ReadFile(file_), "new");
}

// Every close saved the same values again: five files rewritten, renamed and synced each time.
TEST_F(AtomicFileTest, AFileThatAlreadyHoldsTheBytesIsNotWrittenButLeftoversGo) {
  const std::string leftover = file_ + ".tmp" + std::to_string(FinishedProcess()) + "-0";
  WriteFile(file_, "same");
  WriteFile(leftover, "half");
  struct stat before {};
  ASSERT_EQ(::stat(file_.c_str(), &before), 0);
  std::vector<std::string> calls;
  ASSERT_TRUE(WriteFileAtomically(file_, "same", RecordingCalls(calls)));
  ASSERT_TRUE(WriteFileAtomicallyOrInPlace(file_, "same", RecordingCalls(calls)));
  EXPECT_EQ(calls, std::vector<std::string>{});
  struct stat after {};
  ASSERT_EQ(::stat(file_.c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
  EXPECT_FALSE(Exists(leftover));
  ASSERT_TRUE(WriteFileAtomically(file_, "other", RecordingCalls(calls)));
  EXPECT_EQ(calls, (std::vector<std::string>{"write", "sync", "rename"}));
}

// Only the first piece read was compared with the file's size left to go: a saved hive larger
// than one read was rewritten, and parsed again, every time.
TEST_F(AtomicFileTest, ALargeFileIsComparedWholeBeforeItIsWritten) {
  const std::string large(1 << 20, 'x');
  WriteFile(file_, large);
  std::vector<std::string> calls;
  EXPECT_TRUE(FileHolds(file_, large));
  ASSERT_TRUE(WriteFileAtomically(file_, large, RecordingCalls(calls)));
  EXPECT_EQ(calls, std::vector<std::string>{});
  const std::string lastByteChanged = large.substr(0, large.size() - 1) + "y";
  EXPECT_FALSE(FileHolds(file_, lastByteChanged));
  ASSERT_TRUE(WriteFileAtomically(file_, lastByteChanged, RecordingCalls(calls)));
  EXPECT_EQ(calls, (std::vector<std::string>{"write", "sync", "rename"}));
  EXPECT_EQ(ReadFile(file_), lastByteChanged);
}

TEST_F(AtomicFileTest, FailedSaveLeavesLeftoversAlone) {
  const std::string leftover = file_ + ".tmp" + std::to_string(FinishedProcess()) + "-0";
  WriteFile(file_, "old");
  WriteFile(leftover, "half");
  // Makes the save fail by refusal. Cleaning up belongs to a successful save, so the leftover must
  // survive.
  ASSERT_EQ(::chmod(file_.c_str(), 0444), 0);
  EXPECT_FALSE(WriteFileAtomically(file_, "new"));
  EXPECT_TRUE(Exists(leftover));
}

// Everything in a folder, by relative path: what each entry is and, for files, its bytes.
std::map<std::string, std::string> Snapshot(const std::string& Folder) {
  std::map<std::string, std::string> entries;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(Folder))
    entries[std::filesystem::relative(entry.path(), Folder)] =
        entry.is_regular_file() ? "file: " + ReadFile(entry.path()) : "other";
  return entries;
}

struct RefusalRow {
  const char* Label;
  // Prepares the scratch folder and gives the path to write.
  std::function<std::string(const ScratchFolder&)> Prepare;
};

// Root passes the system's permission check, so the write bits are what refuse.
TEST_F(AtomicFileTest, WritesThatCannotBeMadeRefuseAndChangeNothing) {
  const RefusalRow rows[] = {
      {"a file without write bits, even for root",
       [](const ScratchFolder& Folder) {
         WriteFile(Folder / "data.txt", "old");
         ::chmod((Folder / "data.txt").c_str(), 0444);
         return Folder / "data.txt";
       }},
      {"a folder without write bits, even for root",
       [](const ScratchFolder& Folder) {
         ::chmod(Folder.Path().c_str(), 0555);
         return Folder / "data.txt";
       }},
      {"a missing folder", [](const ScratchFolder& Folder) { return Folder / "missing/data.txt"; }},
      {"an empty path", [](const ScratchFolder&) { return std::string(); }},
      {"a folder in place of the file",
       [](const ScratchFolder& Folder) {
         ::mkdir((Folder / "data.txt").c_str(), 0755);
         return Folder / "data.txt";
       }},
  };
  for (const RefusalRow& row : rows) {
    const ScratchFolder folder;
    const std::string path = row.Prepare(folder);
    const auto before = Snapshot(folder.Path());
    EXPECT_FALSE(IsWritableAtomicallyOrInPlace(path)) << row.Label;
    EXPECT_FALSE(WriteFileAtomically(path, "new")) << row.Label;
    EXPECT_FALSE(WriteFileAtomicallyOrInPlace(path, "new")) << row.Label;
    EXPECT_EQ(Snapshot(folder.Path()), before) << row.Label;
  }
}

// The system's writes as on a disk that fills up: the first takes half its bytes, the rest fail.
FileCalls DiskFulling() {
  FileCalls calls;
  calls.Write = [made = 0](int Fd, const void* Bytes, std::size_t Size, off_t At) mutable {
    if (made++ == 0) return ::pwrite(Fd, Bytes, Size / 2, At);
    errno = ENOSPC;
    return ssize_t{-1};
  };
  return calls;
}

// A disk that fills up in the middle of a save leaves the old file as it was and nothing beside.
TEST_F(AtomicFileTest, AWriteThatFailsPartWayLeavesTheOldFileWhole) {
  WriteFile(file_, "old");
  EXPECT_FALSE(WriteFileAtomically(file_, std::string(100000, 'n'), DiskFulling()));
  EXPECT_EQ(ReadFile(file_), "old");
  EXPECT_EQ(EntryCount(folder_.Path()), 1u);
}

// Writes Bytes under a limit on a file's size of Limit bytes, in a child process that exits with
// 0 when the write was refused.
void WriteUnderSizeLimit(const std::string& Path, const std::string& Bytes, rlim_t Limit) {
  ::signal(SIGXFSZ, SIG_IGN);
  const rlimit limit{Limit, Limit};
  ::setrlimit(RLIMIT_FSIZE, &limit);
  ::_exit(WriteFileAtomically(Path, Bytes) ? 1 : 0);
}

// The same with the system's own limit on a file's size, which cuts a write short for real.
TEST_F(AtomicFileTest, AWriteCutShortByTheFileSizeLimitLeavesTheOldFileWhole) {
  WriteFile(file_, "old");
  EXPECT_EXIT(WriteUnderSizeLimit(file_, std::string(100000, 'n'), 4096),
              ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(ReadFile(file_), "old");
  EXPECT_EQ(EntryCount(folder_.Path()), 1u);
}

// A settings file kept elsewhere and linked in stays linked.
TEST_F(AtomicFileTest, SymbolicLinkIsFollowed) {
  const std::string real = folder_ / "real.txt";
  WriteFile(real, "old");
  // The target is relative and is resolved from the link's own folder, not from the working
  // directory of the test.
  ASSERT_EQ(::symlink("real.txt", file_.c_str()), 0);
  ASSERT_TRUE(WriteFileAtomically(file_, "new"));
  struct stat st {};
  // lstat looks at the link itself. Had the save renamed its new file over the link, this would
  // find a regular file.
  ASSERT_EQ(::lstat(file_.c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  EXPECT_EQ(ReadFile(real), "new");
}

// Identifies the file behind a path: a rewrite in place keeps the number, a replacement brings a
// new one.
ino_t InodeOf(const std::string& Path) {
  struct stat st {};
  EXPECT_EQ(::stat(Path.c_str(), &st), 0) << Path;
  return st.st_ino;
}

// A program folder prepared for its users: the file may be written, the folder takes no new file.
TEST_F(AtomicFileTest, WritableFileInALockedFolderIsRewrittenInPlace) {
  WriteFile(file_, "a longer old text");
  const ino_t inode = InodeOf(file_);
  ASSERT_EQ(::chmod(folder_.Path().c_str(), 0555), 0);
  // The purely atomic save needs to create a file in the folder and so refuses; only the variant
  // with the fallback may go on.
  EXPECT_FALSE(WriteFileAtomically(file_, "new"));
  EXPECT_TRUE(IsWritableAtomicallyOrInPlace(file_));
  // Shorter than the old text, so the file has to be cut as well. Without that it would read
  // "shortger old text".
  ASSERT_TRUE(WriteFileAtomicallyOrInPlace(file_, "short"));
  EXPECT_EQ(ReadFile(file_), "short");
  ASSERT_TRUE(WriteFileAtomicallyOrInPlace(file_, "grown past the old length"));
  EXPECT_EQ(ReadFile(file_), "grown past the old length");
  EXPECT_EQ(InodeOf(file_), inode);
  EXPECT_EQ(EntryCount(folder_.Path()), 1u);
}

TEST_F(AtomicFileTest, WritableFolderStillReplacesAtomically) {
  WriteFile(file_, "old");
  const ino_t inode = InodeOf(file_);
  ASSERT_TRUE(WriteFileAtomicallyOrInPlace(file_, "new"));
  EXPECT_EQ(ReadFile(file_), "new");
  // The fallback must not be the first choice: where the folder accepts a new file, the old one is
  // replaced as a whole.
  EXPECT_NE(InodeOf(file_), inode);
  EXPECT_EQ(EntryCount(folder_.Path()), 1u);
}

TEST_F(AtomicFileTest, LockedFolderRefusesANewOrReadOnlyFile) {
  const std::string readOnly = folder_ / "readonly.txt";
  WriteFile(readOnly, "old");
  ASSERT_EQ(::chmod(readOnly.c_str(), 0444), 0);
  ASSERT_EQ(::chmod(folder_.Path().c_str(), 0555), 0);
  // Three grounds for refusal: a file that would have to be created, an existing one without write
  // bits, and an empty path. The advance check must agree with the save each time.
  for (const std::string& path : {file_, readOnly, std::string()}) {
    EXPECT_FALSE(IsWritableAtomicallyOrInPlace(path)) << path;
    EXPECT_FALSE(WriteFileAtomicallyOrInPlace(path, "new")) << path;
  }
  EXPECT_FALSE(Exists(file_));
  EXPECT_EQ(ReadFile(readOnly), "old");
}

// The system's calls until the one numbered Stop (from 0): it fails, and so does every later one
// when the process is taken as killed there, or only that one when it is an error it gets back.
enum class Stop { Killed, Failed };

FileCalls StoppingAt(std::size_t At, Stop How, std::size_t& Made) {
  const auto go = [At, How, &Made] {
    const std::size_t call = Made++;
    errno = ENOSPC;
    return How == Stop::Killed ? call < At : call != At;
  };
  FileCalls calls;
  calls.Write = [go](int Fd, const void* Bytes, std::size_t Size, off_t Where) {
    return go() ? ::pwrite(Fd, Bytes, Size, Where) : -1;
  };
  calls.Sync = [go](int Fd) { return go() ? ::fsync(Fd) : -1; };
  calls.Truncate = [go](int Fd, off_t Size) { return go() ? ::ftruncate(Fd, Size) : -1; };
  calls.Rename = [go](const char* From, const char* To) { return go() ? ::rename(From, To) : -1; };
  return calls;
}

// Every entry of both texts as the profile rules read it from Text.
std::vector<std::string> ProfileReading(const std::string& Text) {
  const ScratchFolder folder;  // the file's own folder refuses new files here
  const std::string file = folder / "read.INI";
  WriteFile(file, Text);
  std::vector<std::string> read;
  for (const char* key : {"Mode", "CountDownM", "CountDownS"})
    read.push_back(GetPrivateProfileString("Setting", key, "(none)", file));
  return read;
}

struct RewriteRow {
  const char* Label;
  std::string Old;
  std::string New;
};

// Killed between writing and cutting to size, a shorter new text was followed by the old tail.
TEST_F(AtomicFileTest, InPlaceRewriteStoppedAtAnyStepLeavesTheOldOrTheNewSettings) {
  const RewriteRow rows[] = {
      {"shorter", "[Setting]\r\nMode=Countdown\r\nCountDownM=5\r\nCountDownS=30\r\n",
       "[Setting]\r\nMode=Normal\r\n"},
      {"longer", "[Setting]\r\nMode=Normal\r\n",
       "[Setting]\r\nMode=Countdown\r\nCountDownM=5\r\nCountDownS=30\r\n"},
      {"old without a last line end", "[Setting]\r\nMode=Normal",
       "[Setting]\r\nMode=Countdown\r\nCountDownM=5\r\n"},
      {"same length", "[Setting]\r\nMode=Normal\r\n", "[Setting]\r\nMode=Yearly\r\n"},
  };
  ASSERT_EQ(::chmod(folder_.Path().c_str(), 0555), 0);
  for (const RewriteRow& row : rows) {
    std::size_t steps = 0;
    WriteFile(file_, row.Old);
    ASSERT_TRUE(
        WriteFileAtomicallyOrInPlace(file_, row.New, StoppingAt(SIZE_MAX, Stop::Killed, steps)));
    ASSERT_EQ(ReadFile(file_), row.New) << row.Label;
    for (const Stop how : {Stop::Killed, Stop::Failed})
      for (std::size_t at = 0; at < steps; ++at) {
        WriteFile(file_, row.Old);
        std::size_t made = 0;
        EXPECT_FALSE(WriteFileAtomicallyOrInPlace(file_, row.New, StoppingAt(at, how, made)));
        const std::vector<std::string> read = ProfileReading(ReadFile(file_));
        EXPECT_TRUE(read == ProfileReading(row.Old) || read == ProfileReading(row.New))
            << row.Label << ", " << (how == Stop::Killed ? "killed" : "failed") << " at step " << at
            << ": " << ReadFile(file_);
      }
  }
}

struct PlantedLinkRow {
  const char* Label;
  mode_t FolderMode;
  uid_t FolderOwner;
  uid_t LinkOwner;
  bool Followed;
};

constexpr uid_t Nobody = 65534;
constexpr uid_t SomeoneElse = 65533;

// Run from a folder anyone may write, the program followed a link another user had planted there
// and wrote its settings into that user's file, whatever fs.protected_symlinks said.
TEST_F(AtomicFileTest, InAStickyFolderAnyoneMayWriteOnlyLinksOfTheUserOrTheFolderOwnerAreFollowed) {
  if (::geteuid() != 0) GTEST_SKIP() << "planting another user's link takes root";
  const PlantedLinkRow rows[] = {
      {"planted by another user", 01777, 0, Nobody, false},
      {"planted by another user, folder of a third", 01777, SomeoneElse, Nobody, false},
      {"the user's own", 01777, SomeoneElse, 0, true},
      {"the folder owner's", 01777, SomeoneElse, SomeoneElse, true},
      {"in a folder anyone may write, not sticky", 0777, 0, Nobody, true},
      {"in a sticky folder only its owner may write", 01755, 0, Nobody, true},
  };
  const std::string victim = folder_ / "victim.txt";
  for (const PlantedLinkRow& row : rows) {
    WriteFile(victim, "the victim's");
    ScratchFolder shared;
    ASSERT_EQ(::chown(shared.Path().c_str(), row.FolderOwner, 0), 0);
    ASSERT_EQ(::chmod(shared.Path().c_str(), row.FolderMode), 0);
    const std::string link = shared / "StopWatch.INI";
    ASSERT_EQ(::symlink(victim.c_str(), link.c_str()), 0);
    ASSERT_EQ(::lchown(link.c_str(), row.LinkOwner, 0), 0);
    EXPECT_EQ(IsWritableAtomicallyOrInPlace(link), row.Followed) << row.Label;
    EXPECT_EQ(WriteFileAtomically(link, "new"), row.Followed) << row.Label;
    EXPECT_EQ(WriteFileAtomicallyOrInPlace(link, "newer"), row.Followed) << row.Label;
    EXPECT_EQ(ReadFile(victim), row.Followed ? "newer" : "the victim's") << row.Label;
    struct stat st {};
    ASSERT_EQ(::lstat(link.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode)) << row.Label;
    EXPECT_EQ(EntryCount(shared.Path()), 1u) << row.Label;
  }
}

TEST_F(AtomicFileTest, LinkToAFileInALockedFolderRewritesTheFile) {
  // Here only the target's folder is locked while the link's folder stays writable, so the choice
  // of method has to follow the resolved path.
  ScratchFolder locked;
  const std::string real = locked / "real.txt";
  WriteFile(real, "old");
  ASSERT_EQ(::chmod(locked.Path().c_str(), 0555), 0);
  ASSERT_EQ(::symlink(real.c_str(), file_.c_str()), 0);
  ASSERT_TRUE(WriteFileAtomicallyOrInPlace(file_, "new"));
  EXPECT_EQ(ReadFile(real), "new");
  struct stat st {};
  ASSERT_EQ(::lstat(file_.c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
}

TEST_F(AtomicFileTest, ReadTellsMissingFromUnreadable) {
  // Starts with old content to show that the buffer is emptied even when nothing is read.
  std::string bytes = "stale";
  EXPECT_EQ(ReadFileIfExists(file_, bytes), FileReadResult::Missing);
  EXPECT_EQ(bytes, "");
  WriteFile(file_, "abc");
  EXPECT_EQ(ReadFileIfExists(file_, bytes), FileReadResult::Read);
  EXPECT_EQ(bytes, "abc");
  // The path exists but has no bytes to read, so the answer is Failed and not Missing.
  EXPECT_EQ(ReadFileIfExists(folder_.Path(), bytes), FileReadResult::Failed);
  EXPECT_EQ(bytes, "");
  EXPECT_FALSE(ReadWholeFile(folder_.Path(), bytes));
  EXPECT_TRUE(ReadWholeFile(file_, bytes));
}

TEST_F(AtomicFileTest, ReadsALargeFileWhole) {
  std::string big(300000, 'a');
  // Puts varying marks into the uniform text, such as 244 at offset 997, so that a lost, repeated
  // or misplaced block changes the result. The first mark is a zero byte.
  for (std::size_t i = 0; i < big.size(); i += 997) big[i] = static_cast<char>(i % 251);
  ASSERT_TRUE(WriteFileAtomically(file_, big));
  std::string bytes;
  ASSERT_TRUE(ReadWholeFile(file_, bytes));
  EXPECT_EQ(bytes, big);
}

}  // namespace
}  // namespace platform
