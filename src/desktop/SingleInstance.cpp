// SPDX-License-Identifier: MIT
#include "desktop/SingleInstance.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QLocalSocket>
#include <QThread>
#include <cstdio>

namespace desktop {

namespace {

// Between two tries while the clock that holds the display is not listening yet.
constexpr unsigned long RetryMs = 50;

const QByteArray RequestVerb = "activate ";
const QByteArray StayLine = "stay";
const QByteArray AnswerLine = "shown\n";

// An unset variable reads as empty.
QString FromEnvironment(const EnvironmentFunction& Environment, const char* Name) {
  return QString::fromLocal8Bit(Environment(Name));
}

// Only characters that are safe in a file name; the rest become '_'.
QString FileNamePart(QString Text) {
  for (QChar& character : Text) {
    const bool safe = (character.isLetterOrNumber() && character.unicode() < 0x80) ||
                      character == QLatin1Char('-') || character == QLatin1Char('.');
    if (!safe) character = QLatin1Char('_');
  }
  return Text;
}

// ":0" and ":0.0" are one display: the screen number after the display's is dropped.
QString X11DisplayName(QString Display) {
  const qsizetype colon = Display.lastIndexOf(QLatin1Char(':'));
  const qsizetype dot = Display.lastIndexOf(QLatin1Char('.'));
  if (colon >= 0 && dot > colon) Display.truncate(dot);
  return Display;
}

QString DisplayKey(const EnvironmentFunction& Environment, const QString& PlatformName) {
  if (PlatformName == QLatin1String("xcb")) {
    return QStringLiteral("x11") +
           FileNamePart(X11DisplayName(FromEnvironment(Environment, "DISPLAY")));
  }
  if (PlatformName == QLatin1String("wayland")) {
    const QString display = FromEnvironment(Environment, "WAYLAND_DISPLAY");
    return QStringLiteral("wayland-") +
           FileNamePart(display.isEmpty() ? QStringLiteral("wayland-0") : display);
  }
  return FileNamePart(PlatformName);
}

// A folder only this user can enter, made if missing; refused when it is anybody else's.
bool IsPrivateFolder(const QByteArray& Path) {
  ::mkdir(Path.constData(), 0700);
  struct stat status {};
  if (::lstat(Path.constData(), &status) != 0) return false;
  return S_ISDIR(status.st_mode) && status.st_uid == ::getuid() && (status.st_mode & 077) == 0;
}

std::optional<QString> PrivateFolder(const EnvironmentFunction& Environment) {
  const QString runtime = FromEnvironment(Environment, "XDG_RUNTIME_DIR");
  if (runtime.startsWith(QLatin1Char('/'))) return runtime;
  QString temporary = FromEnvironment(Environment, "TMPDIR");
  if (!temporary.startsWith(QLatin1Char('/'))) temporary = QStringLiteral("/tmp");
  const QString folder = temporary + QStringLiteral("/quorbel-stopwatch-%1").arg(::getuid());
  if (!IsPrivateFolder(QFile::encodeName(folder))) return std::nullopt;
  return folder;
}

}  // namespace

std::optional<QString> InstanceSocketPath(const EnvironmentFunction& Environment,
                                          const QString& PlatformName) {
  const std::optional<QString> folder = PrivateFolder(Environment);
  if (!folder) return std::nullopt;
  return *folder + QStringLiteral("/quorbel-stopwatch-") + DisplayKey(Environment, PlatformName);
}

QByteArray StartActivationToken(const EnvironmentFunction& Environment) {
  for (const char* name : {"XDG_ACTIVATION_TOKEN", "DESKTOP_STARTUP_ID"}) {
    const char* value = Environment(name);
    if (value != nullptr && *value != '\0') return QByteArray(value);
  }
  return {};
}

// A lock whose process has gone is stale whatever its age; a live clock's lock never is.
SingleInstance::SingleInstance(QString SocketPath, int HandOverTimeoutMs)
    : socketPath_(std::move(SocketPath)),
      handOverTimeoutMs_(HandOverTimeoutMs),
      lock_(socketPath_ + QStringLiteral(".lock")) {
  lock_.setStaleLockTime(0);
}

InstanceClaim SingleInstance::Claim(const StartRequest& Request) {
  const QDeadlineTimer deadline(handOverTimeoutMs_);
  while (true) {
    if (lock_.tryLock(0)) {
      if (!Listen()) {
        std::fprintf(stderr, "Later starts cannot reach this clock: %s\n",
                     qPrintable(server_->errorString()));
      }
      return InstanceClaim::First;
    }
    const InstanceClaim claim = HandOver(Request, deadline);
    if (claim == InstanceClaim::HandedOver) return claim;
    if (deadline.hasExpired()) return InstanceClaim::NoAnswer;
    // The clock that holds the lock is still starting, or has just ended and releases it.
    QThread::msleep(RetryMs);
  }
}

// Holding the lock, any socket at the path was left by a clock that no longer runs.
bool SingleInstance::Listen() {
  QLocalServer::removeServer(socketPath_);
  server_ = std::make_unique<QLocalServer>();
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  connect(server_.get(), &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
      socket->setParent(this);
      connect(socket, &QLocalSocket::readyRead, this, [this] { Answer(); });
      connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    }
  });
  return server_->listen(socketPath_);
}

// One try: NoAnswer when the clock is not listening (yet) or went away before answering.
InstanceClaim SingleInstance::HandOver(const StartRequest& Request,
                                       const QDeadlineTimer& Deadline) {
  QLocalSocket socket;
  socket.connectToServer(socketPath_);
  const auto left = [&Deadline] { return static_cast<int>(Deadline.remainingTime()); };
  if (!socket.waitForConnected(left())) return InstanceClaim::NoAnswer;
  socket.write((Request.BringBack ? RequestVerb + Request.Token.toBase64() : StayLine) + '\n');
  if (!socket.waitForBytesWritten(left())) return InstanceClaim::NoAnswer;
  while (!socket.canReadLine()) {
    if (!socket.waitForReadyRead(left())) return InstanceClaim::NoAnswer;
  }
  return socket.readLine() == AnswerLine ? InstanceClaim::HandedOver : InstanceClaim::NoAnswer;
}

void SingleInstance::SetOnActivate(std::function<void(const QByteArray& Token)> OnActivate) {
  onActivate_ = std::move(OnActivate);
  Answer();
}

// Each waiting start that has sent its whole line is answered once the clock has come back.
void SingleInstance::Answer() {
  if (!onActivate_) return;
  for (QLocalSocket* socket : findChildren<QLocalSocket*>(Qt::FindDirectChildrenOnly)) {
    if (!socket->canReadLine()) continue;
    const QByteArray line = socket->readLine().trimmed();
    if (line.startsWith(RequestVerb.trimmed())) {
      onActivate_(QByteArray::fromBase64(line.mid(RequestVerb.size())));
    } else if (line != StayLine) {
      socket->disconnectFromServer();
      continue;
    }
    socket->write(AnswerLine);
    socket->flush();
    socket->disconnectFromServer();
  }
}

}  // namespace desktop
