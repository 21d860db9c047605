// SPDX-License-Identifier: MIT
#include "desktop/StatusNotifierItem.h"

#include <QDBusMetaType>
#include <QImage>
#include <QtEndian>
#include <cstring>
#include <utility>

namespace desktop {

namespace {

// Panels draw their icons at these sizes; a host picks the nearest.
constexpr int PictureSizes[] = {16, 22, 24, 32, 48};

ItemPixmap PixmapOf(const QIcon& Icon, int Size) {
  const QImage image =
      Icon.pixmap(Size, Size).toImage().convertToFormat(QImage::Format_ARGB32).scaled(Size, Size);
  ItemPixmap pixmap{image.width(), image.height(), {}};
  pixmap.Pixels.resize(static_cast<qsizetype>(image.width()) * image.height() * 4);
  auto* out = reinterpret_cast<quint32*>(pixmap.Pixels.data());
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const quint32*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) *out++ = qToBigEndian(row[x]);
  }
  return pixmap;
}

}  // namespace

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

ItemPixmaps PixmapsOf(const QIcon& Icon) {
  ItemPixmaps pixmaps;
  if (Icon.isNull()) return pixmaps;
  for (const int size : PictureSizes) pixmaps.append(PixmapOf(Icon, size));
  return pixmaps;
}

void RegisterItemTypes() {
  qDBusRegisterMetaType<ItemPixmap>();
  qDBusRegisterMetaType<ItemPixmaps>();
  qDBusRegisterMetaType<ItemToolTip>();
}

StatusNotifierItem::StatusNotifierItem(QString Title, QDBusObjectPath MenuPath,
                                       Activation OnActivated, QObject* Parent)
    : QObject(Parent),
      title_(std::move(Title)),
      menuPath_(std::move(MenuPath)),
      onActivated_(std::move(OnActivated)) {}

void StatusNotifierItem::SetIcon(const QIcon& Icon) {
  pixmaps_ = PixmapsOf(Icon);
  Q_EMIT NewIcon();
}

void StatusNotifierItem::SetToolTip(const QString& Text) {
  if (Text == tip_) return;
  tip_ = Text;
  Q_EMIT NewToolTip();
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
