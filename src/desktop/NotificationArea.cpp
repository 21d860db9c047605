// SPDX-License-Identifier: MIT
#include "desktop/NotificationArea.h"

#include <QCoreApplication>
#include <QDBusObjectPath>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>
#include <cstring>

#include "platform/Mouse.h"

namespace desktop {

using namespace platform;

namespace {

// How long icons wait for a window on its way to the screen.
constexpr int LongestWaitForWindowMs = 1000;

// Where the first item and the menu are, as hosts look for them by default.
const QString FirstItemPath = QStringLiteral("/StatusNotifierItem");
const QString MenuPath = QStringLiteral("/MenuBar");

// The tip is 8-bit text in the system's code page, terminated within its 128 bytes.
QString TipOf(const NOTIFYICONDATAA& Data) {
  const std::size_t length = strnlen(Data.szTip, sizeof Data.szTip);
  return QString::fromLocal8Bit(Data.szTip, static_cast<qsizetype>(length));
}

}  // namespace

TrayAppearance AppearanceOf(const NOTIFYICONDATAA& Data) {
  TrayAppearance appearance;
  if ((Data.uFlags & NIF_TIP) != 0) appearance.ToolTip = TipOf(Data);
  if ((Data.uFlags & NIF_ICON) != 0) appearance.Icon = Data.hIcon;
  appearance.Notifies = (Data.uFlags & NIF_MESSAGE) != 0;
  if (appearance.Notifies) appearance.CallbackMessage = Data.uCallbackMessage;
  return appearance;
}

std::vector<UINT> NotificationsFor(QSystemTrayIcon::ActivationReason Reason) {
  switch (Reason) {
    case QSystemTrayIcon::Trigger:
      return {WM_LBUTTONDOWN, WM_LBUTTONUP};
    case QSystemTrayIcon::DoubleClick:
      // The first click of the pair has already come as a Trigger.
      return {WM_LBUTTONDBLCLK, WM_LBUTTONUP};
    case QSystemTrayIcon::Context:
      return {WM_RBUTTONDOWN, WM_RBUTTONUP};
    case QSystemTrayIcon::MiddleClick:
      return {WM_MBUTTONDOWN, WM_MBUTTONUP};
    default:
      return {};
  }
}

NotificationArea::NotificationArea(MessageWindows& Windows, QDBusConnection Bus, QObject* Parent)
    : QObject(Parent),
      windows_(Windows),
      bus_(std::move(Bus)),
      hosts_(bus_, [this] { AreasChanged(); }),
      xembed_([this] { AreasChanged(); }) {
  RegisterItemTypes();
  RegisterMenuTypes();
}

NotificationArea::~NotificationArea() {
  for (auto& [key, tray] : trays_) Remove(tray);
  if (menuExported_) bus_.unregisterObject(MenuPath);
}

HICON NotificationArea::RegisterIcon(const QIcon& Icon) {
  const HICON handle = nextIcon_++;
  icons_[handle] = Icon;
  return handle;
}

QIcon NotificationArea::IconOf(HICON Handle) const {
  const auto it = icons_.find(Handle);
  return it == icons_.end() ? QIcon() : it->second;
}

bool NotificationArea::Notify(DWORD Message, const NOTIFYICONDATAA& Data) {
  if (Data.cbSize != sizeof(NOTIFYICONDATAA)) return false;
  const TrayKey key{Data.hWnd, Data.uID};
  const auto existing = trays_.find(key);
  switch (Message) {
    case NIM_ADD: {
      // No notification area yet is no refusal: the icon shows once a host or tray starts.
      if (existing != trays_.end()) return false;
      trays_[key].Appearance = AppearanceOf(Data);
      // Docking an icon takes round trips to the X server and the session bus, and makes the
      // tray host resize and the window manager rearrange the desktop: the window being built
      // at start reaches the screen first.
      QMetaObject::invokeMethod(
          this, [this, key] { ShowTrayIconAfterWindow(key); }, Qt::QueuedConnection);
      return true;
    }
    case NIM_MODIFY:
      if (existing == trays_.end()) return false;
      Apply(existing->second, AppearanceOf(Data));
      return true;
    case NIM_DELETE:
      if (existing == trays_.end()) return false;
      Remove(existing->second);
      trays_.erase(existing);
      return true;
    default:
      return false;
  }
}

void NotificationArea::ExportTrayMenu(QMenu& Menu, QWidget& Window) {
  menu_.Export(Menu, Window);
  window_ = &Window;
  Window.installEventFilter(this);
}

void NotificationArea::ShowTrayIconAfterWindow(TrayKey Key) {
  if (!WindowOnItsWay()) return ShowTrayIcon(Key);
  iconsAfterWindow_.push_back(Key);
  // A window shown minimized may never be exposed.
  if (iconsAfterWindow_.size() == 1)
    QTimer::singleShot(LongestWaitForWindowMs, this, &NotificationArea::ShowIconsAfterWindow);
}

bool NotificationArea::WindowOnItsWay() const {
  if (window_ == nullptr || !window_->isVisible()) return false;
  const QWindow* native = window_->windowHandle();
  return native != nullptr && !native->isExposed();
}

void NotificationArea::ShowIconsAfterWindow() {
  for (const TrayKey& key : std::exchange(iconsAfterWindow_, {})) ShowTrayIcon(key);
}

bool NotificationArea::HasNotificationArea() {
  return hosts_.Hosted() || (xembed_.Runs() && QtIconsDock());
}

// The record may have been deleted, or added again and shown, since the showing was queued.
void NotificationArea::ShowTrayIcon(TrayKey Key) {
  const auto it = trays_.find(Key);
  if (it == trays_.end() || it->second.Shown) return;
  Tray& tray = it->second;
  tray.Shown = true;
  if (bus_.isConnected()) ExportItem(Key, tray);
  if (!hosts_.Hosted()) Dock(Key, tray);
  toldArea_ = HasNotificationArea();
}

void NotificationArea::ExportItem(TrayKey Key, Tray& Target) {
  if (!menuExported_) {
    menuExported_ = bus_.registerObject(MenuPath, &menu_, QDBusConnection::ExportAllContents);
  }
  const int number = nextItem_++;
  Target.ItemPath =
      number == 1 ? FirstItemPath : FirstItemPath + QLatin1Char('/') + QString::number(number);
  Target.Item = new StatusNotifierItem(
      QCoreApplication::applicationName(), QDBusObjectPath(MenuPath),
      [this, Key](QSystemTrayIcon::ActivationReason Reason) { Activated(Key, Reason); },
      [this] { return hosts_.WatcherRuns(); }, this);
  Target.Item->SetIcon(IconOf(Target.Appearance.Icon));
  Target.Item->SetToolTip(Target.Appearance.ToolTip);
  if (!bus_.registerObject(Target.ItemPath, Target.Item, QDBusConnection::ExportAllContents)) {
    return;
  }
  // Hosts find the first item at its usual path under the connection's name, any other by path.
  hosts_.Register(number == 1 ? bus_.baseService() : Target.ItemPath);
}

// An XEmbed icon reports its clicks; it offers no menu itself, which would pop up on every right
// click, even while the window shows.
void NotificationArea::Dock(TrayKey Key, Tray& Target) {
  if (Target.Docked != nullptr || !QtIconsDock()) return;
  Target.Docked = new QSystemTrayIcon(this);
  connect(Target.Docked, &QSystemTrayIcon::activated, this,
          [this, Key](QSystemTrayIcon::ActivationReason Reason) { Activated(Key, Reason); });
  Target.Docked->setIcon(IconOf(Target.Appearance.Icon));
  Target.Docked->setToolTip(Target.Appearance.ToolTip);
  Target.Docked->show();
}

// Qt settles at its first tray icon (or question) whether its icons go by D-Bus, for the whole
// run, by whether a watcher (or its host) is there. Asked only while none is, it settles for
// XEmbed; a watcher that took its name meanwhile would have made it a second item.
bool NotificationArea::QtIconsDock() {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return false;
  if (!qtIconsDock_) {
    if (hosts_.WatcherRuns()) return false;
    QSystemTrayIcon::isSystemTrayAvailable();
    qtIconsDock_ = !hosts_.WatcherRuns();
  }
  return *qtIconsDock_;
}

// The XEmbed icon stands in only while no StatusNotifierItem host shows the item.
void NotificationArea::AreasChanged() {
  const bool hosted = hosts_.Hosted();
  for (auto& [key, tray] : trays_) {
    if (!tray.Shown) continue;
    if (hosted) {
      Undock(tray);
    } else {
      Dock(key, tray);
    }
  }
  const bool area = HasNotificationArea();
  if (toldArea_ == area) return;
  toldArea_ = area;
  for (const HWND window : windows_.Handles()) windows_.Post(window, NotificationAreaChanged, 0, 0);
}

void NotificationArea::Undock(Tray& Target) {
  if (Target.Docked == nullptr) return;
  Target.Docked->hide();
  // The icon may be the one whose click is being handled right now.
  Target.Docked->deleteLater();
  Target.Docked = nullptr;
}

void NotificationArea::Remove(Tray& Target) {
  Undock(Target);
  if (Target.Item != nullptr) {
    bus_.unregisterObject(Target.ItemPath);
    Target.Item->deleteLater();
    Target.Item = nullptr;
  }
}

// An icon not shown yet takes the appearance when it is.
void NotificationArea::Apply(Tray& Target, const TrayAppearance& Appearance) {
  const bool newIcon = Appearance.Icon != Target.Appearance.Icon;
  const bool newTip = Appearance.ToolTip != Target.Appearance.ToolTip;
  if (Target.Docked != nullptr) {
    if (newIcon) Target.Docked->setIcon(IconOf(Appearance.Icon));
    if (newTip) Target.Docked->setToolTip(Appearance.ToolTip);
  }
  if (Target.Item != nullptr) {
    if (newIcon) Target.Item->SetIcon(IconOf(Appearance.Icon));
    if (newTip) Target.Item->SetToolTip(Appearance.ToolTip);
  }
  Target.Appearance = Appearance;
}

void NotificationArea::Activated(TrayKey Key, QSystemTrayIcon::ActivationReason Reason) {
  const auto it = trays_.find(Key);
  if (it == trays_.end() || !it->second.Appearance.Notifies) return;
  const UINT callback = it->second.Appearance.CallbackMessage;
  for (const UINT notification : NotificationsFor(Reason)) {
    windows_.Post(Key.first, callback, Key.second, static_cast<std::intptr_t>(notification));
  }
}

// Its first paint is on its way to the screen; the icons wait for the loop's next turn.
bool NotificationArea::eventFilter(QObject* Watched, QEvent* Event) {
  if (Watched == window_ && !iconsAfterWindow_.empty() &&
      (Event->type() == QEvent::Paint || Event->type() == QEvent::Hide)) {
    QMetaObject::invokeMethod(this, &NotificationArea::ShowIconsAfterWindow, Qt::QueuedConnection);
  }
  return QObject::eventFilter(Watched, Event);
}

}  // namespace desktop
