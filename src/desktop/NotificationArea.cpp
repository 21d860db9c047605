// SPDX-License-Identifier: MIT
#include "desktop/NotificationArea.h"

#include <QEvent>
#include <QTimer>
#include <QWindow>
#include <cstring>

#include "desktop/TrayHost.h"
#include "platform/Mouse.h"

namespace desktop {

using namespace platform;

namespace {

// How long icons wait for a window on its way to the screen.
constexpr int LongestWaitForWindowMs = 1000;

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

NotificationArea::NotificationArea(MessageWindows& Windows, QMenu& DBusMenu, QObject* Parent)
    : QObject(Parent), windows_(Windows), dbusMenu_(DBusMenu) {}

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
      // No notification area yet is no refusal: Qt shows the icon once a host starts.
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
      if (existing->second.Icon != nullptr) {
        existing->second.Icon->hide();
        // The icon may be the one whose click is being handled right now.
        existing->second.Icon->deleteLater();
      }
      trays_.erase(existing);
      return true;
    default:
      return false;
  }
}

void NotificationArea::WaitForWindow(QWidget& Window) {
  if (window_ != nullptr) window_->removeEventFilter(this);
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

// The record may have been deleted, or added again and shown, since the showing was queued.
void NotificationArea::ShowTrayIcon(TrayKey Key) {
  const auto it = trays_.find(Key);
  if (it == trays_.end() || it->second.Icon != nullptr) return;
  Tray& tray = it->second;
  if (!iconsUseDBus_) iconsUseDBus_ = TrayIconsUseDBus();
  tray.OnDBus = *iconsUseDBus_;
  tray.Icon = new QSystemTrayIcon(this);
  // Only D-Bus hosts need the menu itself; an XEmbed icon would pop it up on every right
  // click, even while the window shows.
  if (tray.OnDBus) tray.Icon->setContextMenu(&dbusMenu_);
  connect(tray.Icon, &QSystemTrayIcon::activated, this,
          [this, Key](QSystemTrayIcon::ActivationReason Reason) { Activated(Key, Reason); });
  tray.Icon->setIcon(IconOf(tray.Appearance.Icon));
  tray.Icon->setToolTip(tray.Appearance.ToolTip);
  tray.Icon->show();
}

// An icon not shown yet takes the appearance when it is.
void NotificationArea::Apply(Tray& Target, const TrayAppearance& Appearance) {
  if (Target.Icon != nullptr) {
    if (Appearance.Icon != Target.Appearance.Icon) Target.Icon->setIcon(IconOf(Appearance.Icon));
    if (Appearance.ToolTip != Target.Appearance.ToolTip)
      Target.Icon->setToolTip(Appearance.ToolTip);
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
