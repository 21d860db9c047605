// SPDX-License-Identifier: MIT
#include "desktop/StatusNotifierItem.h"

#include <QDBusMetaType>
#include <QImage>
#include <QtEndian>
#include <utility>

namespace desktop {

namespace {

// Panels draw their icons at these sizes; a host picks the nearest.
constexpr int PictureSizes[] = {16, 22, 24, 32, 48};

// The rows of a 32-bit image follow each other with no padding.
ItemPixmap PixmapOf(const QIcon& Icon, int Size) {
  // A pixmap may come back smaller than asked for, or larger on a scaled display, so the image is
  // brought to exactly Size by Size; the copy below counts on that many pixels.
  const QImage image =
      Icon.pixmap(Size, Size).toImage().scaled(Size, Size).convertToFormat(QImage::Format_ARGB32);
  ItemPixmap pixmap{Size, Size, QByteArray(image.sizeInBytes(), Qt::Uninitialized)};
  // The count is in 32-bit pixels, not bytes: at size 22 it is 484 values, which fill 1936 bytes.
  // Each is stored with alpha first, then red, green and blue, whatever the machine's byte order.
  qToBigEndian<quint32>(image.constBits(), qsizetype{Size} * Size, pixmap.Pixels.data());
  return pixmap;
}

}  // namespace

// The order of the fields is the wire format, (iiay), and has to match the reading operator below.
QDBusArgument& operator<<(QDBusArgument& Argument, const ItemPixmap& Pixmap) {
  Argument.beginStructure();
  Argument << Pixmap.Width << Pixmap.Height << Pixmap.Pixels;
  Argument.endStructure();
  return Argument;
}

const QDBusArgument& operator>>(const QDBusArgument& Argument, ItemPixmap& Pixmap) {
  Argument.beginStructure();
  Argument >> Pixmap.Width >> Pixmap.Height >> Pixmap.Pixels;
  Argument.endStructure();
  return Argument;
}

// Goes out as (sa(iiay)ss); the nested pictures use the ItemPixmap operator above.
QDBusArgument& operator<<(QDBusArgument& Argument, const ItemToolTip& Tip) {
  Argument.beginStructure();
  Argument << Tip.IconName << Tip.Pixmaps << Tip.Title << Tip.Text;
  Argument.endStructure();
  return Argument;
}

const QDBusArgument& operator>>(const QDBusArgument& Argument, ItemToolTip& Tip) {
  Argument.beginStructure();
  Argument >> Tip.IconName >> Tip.Pixmaps >> Tip.Title >> Tip.Text;
  Argument.endStructure();
  return Argument;
}

// The list needs a registration of its own, because the IconPixmap property hands out the list and
// not a single picture.
void RegisterItemTypes() {
  qDBusRegisterMetaType<ItemPixmap>();
  qDBusRegisterMetaType<ItemPixmaps>();
  qDBusRegisterMetaType<ItemToolTip>();
}

StatusNotifierItem::StatusNotifierItem(QString Title, QDBusObjectPath MenuPath,
                                       Activation OnActivated, std::function<bool()> Heard,
                                       QObject* Parent)
    : QObject(Parent),
      title_(std::move(Title)),
      menuPath_(std::move(MenuPath)),
      onActivated_(std::move(OnActivated)),
      heard_(std::move(Heard)) {}

// A null icon leaves the list empty. Unlike SetToolTip, this compares nothing, so each call
// announces a new icon when somebody may hear it.
void StatusNotifierItem::SetIcon(const QIcon& Icon) {
  pixmaps_.clear();
  if (!Icon.isNull()) {
    for (const int size : PictureSizes) pixmaps_.append(PixmapOf(Icon, size));
  }
  // The signal carries no picture: a host reads IconPixmap again on hearing it, so the new list
  // must be in place first.
  if (heard_()) Q_EMIT NewIcon();
}

void StatusNotifierItem::SetToolTip(const QString& Text) {
  if (Text == tip_) return;
  tip_ = Text;
  if (heard_()) Q_EMIT NewToolTip();
}

void StatusNotifierItem::Activate(int /*X*/, int /*Y*/) {
  onActivated_(QSystemTrayIcon::Trigger);
}

void StatusNotifierItem::SecondaryActivate(int /*X*/, int /*Y*/) {
  onActivated_(QSystemTrayIcon::MiddleClick);
}

void StatusNotifierItem::ContextMenu(int /*X*/, int /*Y*/) {
  onActivated_(QSystemTrayIcon::Context);
}

void StatusNotifierItem::Scroll(int /*Delta*/, const QString& /*Orientation*/) {}

}  // namespace desktop
