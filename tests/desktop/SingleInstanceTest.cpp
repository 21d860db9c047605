// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QLocalSocket>
#include <QLockFile>
#include <atomic>
#include <cstring>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "desktop/SingleInstance.h"
#include "support/ScratchFolder.h"

namespace {

using desktop::InstanceClaim;
using desktop::SingleInstance;

// Checks how a program start finds out whether another instance already holds its display, and
// what the two tell each other. The path and token tests pass a map in place of the process
// environment. The claim tests build SingleInstance objects on a path in a scratch folder: the
// holder claims on the test's thread, then a LaterStart claims the same path from its own thread.
// Outcome() has to be called for the holder to answer, because it runs the holder's events. Two
// tests work directly on the lock file, which is the same path with ".lock" added.
desktop::EnvironmentFunction EnvironmentOf(const std::map<std::string, std::string>& Values) {
  // The map is captured by reference and the pointers given out point into its strings, so the map
  // must outlive the function and stay unchanged while it is used.
  return [&Values](const char* Name) -> const char* {
    const auto it = Values.find(Name);
    // A missing name gives a null pointer, as getenv does, while a name mapped to "" gives an
    // empty string, so a row can tell unset from empty.
    return it == Values.end() ? nullptr : it->second.c_str();
  };
}

struct SocketPathRow {
  // Becomes the end of the test's name, so GoogleTest needs it to be unique and free of spaces and
  // punctuation.
  const char* Name;
  std::map<std::string, std::string> Environment;
  const char* Platform;
  std::string Expected;
};
// GoogleTest finds this by argument-dependent lookup and prints the row's name in its messages
// instead of the raw bytes.
void PrintTo(const SocketPathRow& Row, std::ostream* Out) {
  *Out << Row.Name;
}

class InstanceSocketPathTest : public ::testing::TestWithParam<SocketPathRow> {};

TEST_P(InstanceSocketPathTest, NamesOneSocketPerDisplayInTheUsersRuntimeFolder) {
  const SocketPathRow& row = GetParam();
  const std::optional<QString> path =
      desktop::InstanceSocketPath(EnvironmentOf(row.Environment), QLatin1String(row.Platform));
  ASSERT_TRUE(path.has_value());
  EXPECT_EQ(path->toStdString(), row.Expected);
}

// The screen number is dropped, so ":0" and ":0.0" share x11_0, while "host.lan:10.0" gives
// x11host.lan_10 with its colon turned into an underscore. On "wayland" the Wayland display
// decides even when DISPLAY is set too. The slashes of "/tmp/w/s" become underscores, since a
// slash left in would point into another folder.
INSTANTIATE_TEST_SUITE_P(
    Displays, InstanceSocketPathTest,
    ::testing::Values(
        SocketPathRow{"AnX11Display",
                      {{"XDG_RUNTIME_DIR", "/run/user/1000"}, {"DISPLAY", ":0"}},
                      "xcb",
                      "/run/user/1000/quorbel-stopwatch-x11_0"},
        SocketPathRow{"TheSameDisplayWithAScreenNumber",
                      {{"XDG_RUNTIME_DIR", "/run/user/1000"}, {"DISPLAY", ":0.0"}},
                      "xcb",
                      "/run/user/1000/quorbel-stopwatch-x11_0"},
        SocketPathRow{"AnotherX11Display",
                      {{"XDG_RUNTIME_DIR", "/run/user/1000"}, {"DISPLAY", "host.lan:10.0"}},
                      "xcb",
                      "/run/user/1000/quorbel-stopwatch-x11host.lan_10"},
        SocketPathRow{"AWaylandDisplay",
                      {{"XDG_RUNTIME_DIR", "/run/user/1000"},
                       {"WAYLAND_DISPLAY", "wayland-1"},
                       {"DISPLAY", ":0"}},
                      "wayland",
                      "/run/user/1000/quorbel-stopwatch-wayland-wayland-1"},
        SocketPathRow{"AWaylandDisplayGivenAsAPath",
                      {{"XDG_RUNTIME_DIR", "/run/user/1000"}, {"WAYLAND_DISPLAY", "/tmp/w/s"}},
                      "wayland",
                      "/run/user/1000/quorbel-stopwatch-wayland-_tmp_w_s"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST(InstanceSocketPath, WithoutARuntimeFolderMakesAPrivateFolderInTheTemporaryFolder) {
  const test_support::ScratchFolder scratch;
  const std::map<std::string, std::string> values = {{"TMPDIR", scratch.Path()}, {"DISPLAY", ":3"}};
  const std::optional<QString> path = desktop::InstanceSocketPath(EnvironmentOf(values), "xcb");
  const std::string folder = scratch / ("quorbel-stopwatch-" + std::to_string(::getuid()));
  ASSERT_TRUE(path.has_value());
  EXPECT_EQ(path->toStdString(), folder + "/quorbel-stopwatch-x11_3");
  struct stat status {};
  ASSERT_EQ(::stat(folder.c_str(), &status), 0);
  // The mask drops the file type bits that st_mode also holds, leaving the permissions: everything
  // for the owner, nothing for others.
  EXPECT_EQ(status.st_mode & 0777, 0700u);
}

TEST(InstanceSocketPath, RefusesAFallbackFolderOthersCanEnter) {
  const test_support::ScratchFolder scratch;
  const std::string folder = scratch / ("quorbel-stopwatch-" + std::to_string(::getuid()));
  ASSERT_EQ(::mkdir(folder.c_str(), 0777), 0);
  // mkdir's mode is cut by the umask, for example 0777 to 0755 under 022, so the open permissions
  // have to be set again with chmod.
  ASSERT_EQ(::chmod(folder.c_str(), 0777), 0);
  const std::map<std::string, std::string> values = {{"TMPDIR", scratch.Path()}};
  EXPECT_FALSE(desktop::InstanceSocketPath(EnvironmentOf(values), "xcb").has_value());
}

struct TokenRow {
  const char* Name;
  std::map<std::string, std::string> Environment;
  const char* Expected;
};

TEST(StartActivationToken, PrefersTheWaylandTokenToTheX11StartupId) {
  // An empty Wayland token counts as none and lets the X11 id through; with neither variable set
  // the result is an empty token.
  const TokenRow rows[] = {
      {"Both", {{"XDG_ACTIVATION_TOKEN", "wl-1"}, {"DESKTOP_STARTUP_ID", "x-1_TIME5"}}, "wl-1"},
      {"X11Only", {{"DESKTOP_STARTUP_ID", "x-1_TIME5"}}, "x-1_TIME5"},
      {"EmptyWaylandToken", {{"XDG_ACTIVATION_TOKEN", ""}, {"DESKTOP_STARTUP_ID", "x"}}, "x"},
      {"None", {}, ""},
  };
  for (const TokenRow& row : rows) {
    EXPECT_EQ(desktop::StartActivationToken(EnvironmentOf(row.Environment)),
              QByteArray(row.Expected))
        << row.Name;
  }
}

// A later start runs on a thread of its own: its claim blocks while the clock that holds the
// display answers on this thread's event loop.
class LaterStart {
 public:
  // The path and the request are captured by value because the thread goes on after the
  // constructor's arguments are gone.
  LaterStart(const QString& Path, desktop::StartRequest Request, int TimeoutMs = 5000)
      : thread_([this, Path, Request = std::move(Request), TimeoutMs] {
          // Built inside the thread, so that the Qt objects it creates belong to the thread that
          // waits on them.
          SingleInstance instance(Path, TimeoutMs);
          claim_ = instance.Claim(Request);
          // Set after claim_: a thread that reads true from this atomic also sees the finished
          // claim.
          done_ = true;
        }) {}
  // The thread writes to this object's members, so it must end before they go; destroying a
  // joinable std::thread would also terminate the program.
  ~LaterStart() { thread_.join(); }

  // Runs this thread's events until the start has its answer.
  InstanceClaim Outcome() {
    // Four times the default claim timeout of 5000 ms, so a claim that merely times out still gets
    // to report its result.
    const QDeadlineTimer guard(20000);
    while (!done_ && !guard.hasExpired())
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(done_) << "the later start never ended";
    return claim_;
  }

 private:
  std::atomic<bool> done_ = false;
  InstanceClaim claim_ = InstanceClaim::NoAnswer;
  // Declared last because members are initialized in order of declaration: the thread may write
  // done_ and claim_ as soon as it starts.
  std::thread thread_;
};

class SingleInstanceTest : public ::testing::Test {
 protected:
  QString Path() const { return QString::fromStdString(scratch_ / "clock"); }

  // GoogleTest builds a new fixture for each test, so no test meets the socket or lock file of
  // another.
  test_support::ScratchFolder scratch_;
};

TEST_F(SingleInstanceTest, TheFirstStartHoldsTheDisplayAndALaterOneHandsItsTokenOver) {
  SingleInstance first(Path());
  ASSERT_EQ(first.Claim({.Token = "unused"}), InstanceClaim::First);
  std::vector<QByteArray> heard;
  first.SetOnActivate([&heard](const QByteArray& Token) { heard.push_back(Token); });

  LaterStart second(Path(), {.Token = "startup_TIME42"});
  EXPECT_EQ(second.Outcome(), InstanceClaim::HandedOver);
  LaterStart third(Path(), {});
  EXPECT_EQ(third.Outcome(), InstanceClaim::HandedOver);
  // The third start's default request still brings the clock back, with an empty token. The first
  // start's own "unused" is not among those heard.
  EXPECT_EQ(heard, (std::vector<QByteArray>{"startup_TIME42", ""}));
}

TEST_F(SingleInstanceTest, AStartThatWasToStayMinimizedIsAnsweredWithoutBringingTheClockBack) {
  SingleInstance first(Path());
  ASSERT_EQ(first.Claim({}), InstanceClaim::First);
  int broughtBack = 0;
  first.SetOnActivate([&broughtBack](const QByteArray&) { ++broughtBack; });
  LaterStart minimized(Path(), {.BringBack = false, .Token = "ignored"});
  EXPECT_EQ(minimized.Outcome(), InstanceClaim::HandedOver);
  EXPECT_EQ(broughtBack, 0);
}

TEST_F(SingleInstanceTest, AStartHeardBeforeTheClockStandsIsAnsweredOnceItDoes) {
  SingleInstance first(Path());
  ASSERT_EQ(first.Claim({}), InstanceClaim::First);
  LaterStart second(Path(), {.Token = "early"});
  const QDeadlineTimer guard(10000);
  // A socket child of the holder shows that the later start has connected. Without this wait the
  // callback could be set before the call came in, and the test would check nothing new.
  while (first.findChildren<QLocalSocket*>().isEmpty() && !guard.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  ASSERT_FALSE(first.findChildren<QLocalSocket*>().isEmpty()) << "the start never called";
  std::vector<QByteArray> heard;
  first.SetOnActivate([&heard](const QByteArray& Token) { heard.push_back(Token); });
  EXPECT_EQ(second.Outcome(), InstanceClaim::HandedOver);
  EXPECT_EQ(heard, std::vector<QByteArray>{"early"});
}

// What a clock killed with SIGKILL leaves: its lock file naming a process that has gone, and a
// socket file nobody listens on.
TEST_F(SingleInstanceTest, TheFilesOfAKilledClockAreTakenOverByTheNextStart) {
  const QByteArray socketName = QFile::encodeName(Path());
  const int leftSocket = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // One byte less than the field is copied into a zeroed address, so the path always ends with a
  // zero.
  std::strncpy(address.sun_path, socketName.constData(), sizeof(address.sun_path) - 1);
  // bind creates the socket file and closing the descriptor does not remove it, which leaves the
  // file behind without a listener.
  ASSERT_EQ(::bind(leftSocket, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
  ::close(leftSocket);

  QByteArray lockText;
  {
    // A real lock supplies the text in Qt's own format. Its destructor unlocks and removes the
    // file at the end of the block, so the stale one is written afresh below.
    QLockFile model(Path() + QStringLiteral(".lock"));
    ASSERT_TRUE(model.lock());
    QFile file(Path() + QStringLiteral(".lock"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    lockText = file.readAll();
  }
  const pid_t gone = ::fork();
  // The child ends at once and is then reaped, so its process id no longer names a running
  // process.
  if (gone == 0) ::_exit(0);
  ::waitpid(gone, nullptr, 0);
  QFile stale(Path() + QStringLiteral(".lock"));
  ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
  // Only the first line, the process id, is replaced: "4321\nrest" with 4400 gone becomes
  // "4400\nrest". The copied part begins at the line end itself.
  stale.write(QByteArray::number(gone) + lockText.mid(lockText.indexOf('\n')));
  stale.close();

  SingleInstance next(Path(), 2000);
  ASSERT_EQ(next.Claim({}), InstanceClaim::First);
  next.SetOnActivate([](const QByteArray&) {});
  LaterStart later(Path(), {.Token = "t"});
  EXPECT_EQ(later.Outcome(), InstanceClaim::HandedOver);
}

TEST_F(SingleInstanceTest, AClockThatHoldsTheDisplayButNeverAnswersLeavesTheStartWithNoAnswer) {
  QLockFile live(Path() + QStringLiteral(".lock"));
  ASSERT_TRUE(live.lock());
  // The lock names this running process, so it is not stale, and nobody listens on the socket. The
  // short timeout of 300 ms keeps the wait for an answer brief.
  SingleInstance start(Path(), 300);
  EXPECT_EQ(start.Claim({}), InstanceClaim::NoAnswer);
}

TEST_F(SingleInstanceTest, TheDisplayIsFreeAgainOnceTheClockEnds) {
  {
    // The block destroys the holder before the next claim is made on the same path.
    SingleInstance first(Path());
    ASSERT_EQ(first.Claim({}), InstanceClaim::First);
  }
  SingleInstance next(Path(), 300);
  EXPECT_EQ(next.Claim({}), InstanceClaim::First);
}

}  // namespace
