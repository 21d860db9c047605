// SPDX-License-Identifier: MIT
#include "desktop/DesktopNotifications.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QGuiApplication>
#include <QImage>
#include <utility>

namespace desktop {

namespace {

// A picture as the notification server's "image-data" hint carries it: width, height, bytes per
// row, alpha, bits per sample, samples per pixel and the RGBA bytes (iiibiiay).
struct NotificationImage {
  QImage Picture;
};

QDBusArgument& operator<<(QDBusArgument& Argument, const NotificationImage& Image) {
  // Converting first makes the constants below (alpha, 8 bits, 4 samples) true for a source of any
  // format. A 48 by 48 picture goes out with 192 bytes per row and 9216 bytes in all.
  const QImage rgba = Image.Picture.convertToFormat(QImage::Format_RGBA8888);
  Argument.beginStructure();
  Argument << rgba.width() << rgba.height() << static_cast<int>(rgba.bytesPerLine()) << true << 8
           << 4
           << QByteArray(reinterpret_cast<const char*>(rgba.constBits()),
                         static_cast<qsizetype>(rgba.sizeInBytes()));
  Argument.endStructure();
  return Argument;
}

// The type system asks for both directions; a picture that is not 8-bit RGBA reads as none.
const QDBusArgument& operator>>(const QDBusArgument& Argument, NotificationImage& Image) {
  int width = 0, height = 0, stride = 0, bits = 0, channels = 0;
  bool alpha = false;
  QByteArray bytes;
  Argument.beginStructure();
  Argument >> width >> height >> stride >> alpha >> bits >> channels >> bytes;
  Argument.endStructure();
  // The bytes must cover every row the header promises, or QImage would read past their end: 48 by
  // 48 with a stride of 192 needs 9216 bytes.
  const bool rgba = bits == 8 && channels == 4 && width > 0 && height > 0 && stride >= width * 4 &&
                    bytes.size() >= qsizetype{stride} * height;
  // A QImage built over foreign memory only points at it; the copy owns its pixels and so outlives
  // the local byte array.
  Image.Picture = rgba ? QImage(reinterpret_cast<const uchar*>(bytes.constData()), width, height,
                                stride, QImage::Format_RGBA8888)
                             .copy()
                       : QImage();
  return Argument;
}

const QString ServerName = QStringLiteral("org.freedesktop.Notifications");
const QString ServerPath = QStringLiteral("/org/freedesktop/Notifications");

constexpr int NotificationIconSize = 48;
constexpr unsigned char NormalUrgency = 1;
constexpr int ServerDefaultTimeout = -1;

}  // namespace

}  // namespace desktop

// The macro specializes a Qt template and has to stand at global scope, so the namespace closes
// and reopens around it. It also has to come before the first use of the type in a QVariant.
Q_DECLARE_METATYPE(desktop::NotificationImage)

namespace desktop {

DesktopNotifications::DesktopNotifications(QString ApplicationName, QIcon Icon, QDBusConnection Bus)
    : applicationName_(std::move(ApplicationName)), icon_(std::move(Icon)), bus_(std::move(Bus)) {
  // Without this the marshaller cannot write the picture that Hints wraps in a variant.
  qDBusRegisterMetaType<NotificationImage>();
  if (!bus_.isConnected()) return;
  bus_.connect(ServerName, ServerPath, ServerName, QStringLiteral("NotificationClosed"), this,
               SLOT(NotificationClosed(uint, uint)));
  auto* server =
      new QDBusServiceWatcher(ServerName, bus_, QDBusServiceWatcher::WatchForOwnerChange, this);
  // Fires when the server goes, comes or is replaced; after each of these the old id means
  // nothing.
  connect(server, &QDBusServiceWatcher::serviceOwnerChanged, this, [this] { openId_ = 0; });
}

void DesktopNotifications::NotificationClosed(uint Id, uint /*Reason*/) {
  // A report about another id, such as one already replaced, must leave the current one alone.
  if (Id == openId_) openId_ = 0;
}

QVariantMap DesktopNotifications::Hints() const {
  QVariantMap hints;
  // The unsigned char makes this a D-Bus byte, the type the hint calls for; a plain int would
  // travel as a 32-bit integer.
  hints.insert(QStringLiteral("urgency"), QVariant::fromValue(NormalUrgency));
  if (!icon_.isNull()) {
    // The icon may give a smaller picture than asked for; the size sent is read from the picture
    // itself.
    const QImage picture = icon_.pixmap(NotificationIconSize, NotificationIconSize).toImage();
    hints.insert(QStringLiteral("image-data"), QVariant::fromValue(NotificationImage{picture}));
  }
  const QString desktopEntry = QGuiApplication::desktopFileName();
  if (!desktopEntry.isEmpty()) hints.insert(QStringLiteral("desktop-entry"), desktopEntry);
  return hints;
}

void DesktopNotifications::Notify(const QString& Summary, const QString& Body) {
  if (!bus_.isConnected()) return;
  QDBusMessage call =
      QDBusMessage::createMethodCall(ServerName, ServerPath, ServerName, QStringLiteral("Notify"));
  // The order is fixed by the server's Notify method. The second argument is the id to replace,
  // where 0 asks for a new notification.
  call << applicationName_ << openId_ << QString() << Summary << Body << QStringList() << Hints()
       << ServerDefaultTimeout;
  // The answer (the id to replace next time) comes later; an error answer is ignored.
  auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* Done) {
    const QDBusPendingReply<std::uint32_t> reply = *Done;
    // After an error openId_ keeps its former value.
    if (reply.isValid()) openId_ = reply.value();
    // The watcher is still emitting its signal here, so it may only be deleted later.
    Done->deleteLater();
  });
}

}  // namespace desktop
