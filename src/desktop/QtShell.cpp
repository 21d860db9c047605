// SPDX-License-Identifier: MIT
#include "desktop/QtShell.h"

#include <QCursor>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVariant>
#include <QEvent>
#include <QGuiApplication>
#include <QSessionManager>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstring>
#include <utility>

#include "platform/Mouse.h"

namespace desktop {

using namespace platform;

namespace {

// How long icons wait for a window on its way to the screen.
constexpr int LongestWaitForWindowMs = 1000;

// GetKeyState reports a held key with the high bit set.
constexpr SHORT KeyIsDown = static_cast<SHORT>(0xFF80);

Qt::KeyboardModifier ModifierOf(int VirtualKey) {
  switch (VirtualKey) {
    case VK_SHIFT:
      return Qt::ShiftModifier;
    case VK_CONTROL:
      return Qt::ControlModifier;
    case VK_MENU:
      return Qt::AltModifier;
    default:
      return Qt::NoModifier;
  }
}

// The tip is 8-bit text in the system's code page, terminated within its 128 bytes.
QString TipOf(const NOTIFYICONDATAA& Data) {
  const std::size_t length = strnlen(Data.szTip, sizeof Data.szTip);
  return QString::fromLocal8Bit(Data.szTip, static_cast<qsizetype>(length));
}

// Qt shows its icons through a StatusNotifierItem host when, as the first icon is made, a
// watcher on the session bus reports a registered host, and always off X11; otherwise it docks
// them by XEmbed, for the rest of the run.
bool TrayIconsUseDBus() {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return true;
  const QString watcher = QStringLiteral("org.kde.StatusNotifierWatcher");
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected() || !bus.interface()->isServiceRegistered(watcher)) return false;
  QDBusMessage get = QDBusMessage::createMethodCall(
      watcher, QStringLiteral("/StatusNotifierWatcher"),
      QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
  get << watcher << QStringLiteral("IsStatusNotifierHostRegistered");
  const QDBusReply<QDBusVariant> reply = bus.call(get);
  return reply.isValid() && reply.value().variant().toBool();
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

QtShell::QtShell(WindowTable& Windows, QObject* Parent)
    : QObject(Parent), windows_(Windows), exportedMenu_(std::make_unique<QMenu>()) {
  if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    connect(application, &QGuiApplication::commitDataRequest, this, &QtShell::SaveSession,
            Qt::DirectConnection);
  }
}

QtShell::~QtShell() = default;

HICON QtShell::RegisterIcon(const QIcon& Icon) {
  const HICON handle = nextIcon_++;
  icons_[handle] = Icon;
  return handle;
}

QIcon QtShell::IconOf(HICON Handle) const {
  const auto it = icons_.find(Handle);
  return it == icons_.end() ? QIcon() : it->second;
}

bool QtShell::Shell_NotifyIconA(DWORD Message, const NOTIFYICONDATAA& Data) {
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

void QtShell::ShowTrayIconAfterWindow(TrayKey Key) {
  if (!WindowOnItsWay()) return ShowTrayIcon(Key);
  iconsAfterWindow_.push_back(Key);
  // A window shown minimized may never be exposed.
  if (iconsAfterWindow_.size() == 1)
    QTimer::singleShot(LongestWaitForWindowMs, this, &QtShell::ShowIconsAfterWindow);
}

bool QtShell::WindowOnItsWay() const {
  if (trayMenuWindow_ == nullptr || !trayMenuWindow_->isVisible()) return false;
  const QWindow* native = trayMenuWindow_->windowHandle();
  return native != nullptr && !native->isExposed();
}

void QtShell::ShowIconsAfterWindow() {
  for (const TrayKey& key : std::exchange(iconsAfterWindow_, {})) ShowTrayIcon(key);
}

// The record may have been deleted, or added again and shown, since the showing was queued.
void QtShell::ShowTrayIcon(TrayKey Key) {
  const auto it = trays_.find(Key);
  if (it == trays_.end() || it->second.Icon != nullptr) return;
  Tray& tray = it->second;
  if (!iconsUseDBus_) iconsUseDBus_ = TrayIconsUseDBus();
  tray.OnDBus = *iconsUseDBus_;
  tray.Icon = new QSystemTrayIcon(this);
  // Only D-Bus hosts need the menu itself; an XEmbed icon would pop it up on every right
  // click, even while the window shows.
  if (tray.OnDBus) tray.Icon->setContextMenu(exportedMenu_.get());
  connect(tray.Icon, &QSystemTrayIcon::activated, this,
          [this, Key](QSystemTrayIcon::ActivationReason Reason) { Activated(Key, Reason); });
  tray.Icon->setIcon(IconOf(tray.Appearance.Icon));
  tray.Icon->setToolTip(tray.Appearance.ToolTip);
  tray.Icon->show();
}

// An icon not shown yet takes the appearance when it is.
void QtShell::Apply(Tray& Target, const TrayAppearance& Appearance) {
  if (Target.Icon != nullptr) {
    if (Appearance.Icon != Target.Appearance.Icon) Target.Icon->setIcon(IconOf(Appearance.Icon));
    if (Appearance.ToolTip != Target.Appearance.ToolTip)
      Target.Icon->setToolTip(Appearance.ToolTip);
  }
  Target.Appearance = Appearance;
}

void QtShell::Activated(TrayKey Key, QSystemTrayIcon::ActivationReason Reason) {
  const auto it = trays_.find(Key);
  if (it == trays_.end() || !it->second.Appearance.Notifies) return;
  const UINT callback = it->second.Appearance.CallbackMessage;
  for (const UINT notification : NotificationsFor(Reason)) {
    PostMessage(Key.first, callback, Key.second, static_cast<std::intptr_t>(notification));
  }
}

HWND QtShell::AllocateHWnd(WindowProcedure WndProc) {
  const HWND handle = windows_.NewHandle();
  hiddenWindows_[handle] = std::make_shared<WindowProcedure>(std::move(WndProc));
  return handle;
}

void QtShell::DeallocateHWnd(HWND Wnd) {
  hiddenWindows_.erase(Wnd);
}

SHORT QtShell::GetKeyState(int VirtualKey) {
  const Qt::KeyboardModifier modifier = ModifierOf(VirtualKey);
  if (modifier == Qt::NoModifier) return 0;
  return QGuiApplication::queryKeyboardModifiers().testFlag(modifier) ? KeyIsDown : 0;
}

TPoint QtShell::GetCursorPos() {
  const QPoint position = QCursor::pos();
  return TPoint{position.x(), position.y()};
}

bool QtShell::IsWindowVisible(HWND Wnd) {
  const QWidget* widget = windows_.Widget(Wnd);
  return widget != nullptr && widget->isVisible();
}

bool QtShell::HasNotificationArea() {
  return QSystemTrayIcon::isSystemTrayAvailable();
}

void QtShell::ExportTrayMenu(QMenu& Menu, QWidget& Window) {
  if (trayMenuWindow_ != nullptr) trayMenuWindow_->removeEventFilter(this);
  OfferTrayMenu(false);
  trayMenu_ = &Menu;
  trayMenuWindow_ = &Window;
  Window.installEventFilter(this);
  OfferTrayMenu(!Window.isVisible());
}

// The exported menu shares the tray menu's actions, so a host's click runs the same command.
void QtShell::OfferTrayMenu(bool Offered) {
  for (QAction* action : exportedMenu_->actions()) exportedMenu_->removeAction(action);
  if (Offered && trayMenu_ != nullptr) exportedMenu_->addActions(trayMenu_->actions());
}

bool QtShell::eventFilter(QObject* Watched, QEvent* Event) {
  if (Watched == trayMenuWindow_ &&
      (Event->type() == QEvent::Show || Event->type() == QEvent::Hide)) {
    // A window minimized the ordinary way gets a hide event too, yet counts as visible.
    OfferTrayMenu(!trayMenuWindow_->isVisible());
  }
  // Its first paint is on its way to the screen; the icons wait for the loop's next turn.
  if (Watched == trayMenuWindow_ && !iconsAfterWindow_.empty() &&
      (Event->type() == QEvent::Paint || Event->type() == QEvent::Hide)) {
    QMetaObject::invokeMethod(this, &QtShell::ShowIconsAfterWindow, Qt::QueuedConnection);
  }
  return QObject::eventFilter(Watched, Event);
}

bool QtShell::ShowWindow(HWND Wnd, int CmdShow) {
  QWidget* widget = windows_.Widget(Wnd);
  if (widget == nullptr) return false;
  const bool wasVisible = widget->isVisible();
  switch (CmdShow) {
    case SW_HIDE:
      // Hidden, not minimized: the window leaves the task bar too.
      widget->hide();
      break;
    case SW_SHOWNORMAL:
    case SW_RESTORE:
      widget->showNormal();
      widget->raise();
      widget->activateWindow();
      break;
    default:
      break;
  }
  return wasVisible;
}

void QtShell::PostMessage(HWND Wnd, UINT Msg, std::uintptr_t WParam, std::intptr_t LParam) {
  QMetaObject::invokeMethod(
      this, [this, Wnd, Msg, WParam, LParam] { SendMessage(Wnd, Msg, WParam, LParam); },
      Qt::QueuedConnection);
}

std::intptr_t QtShell::SendMessage(HWND Wnd, UINT Msg, std::uintptr_t WParam,
                                   std::intptr_t LParam) {
  const auto it = hiddenWindows_.find(Wnd);
  if (it == hiddenWindows_.end()) return 0;
  // Keeps the procedure alive if the window is released while it runs.
  const std::shared_ptr<WindowProcedure> procedure = it->second;
  TMessage message{Msg, WParam, LParam, 0};
  (*procedure)(message);
  return message.Result;
}

bool QtShell::QueryEndSession() {
  bool mayEnd = true;
  for (const HWND window : HiddenWindows()) {
    if (SendMessage(window, WM_QUERYENDSESSION, 0, 0) == 0) mayEnd = false;
  }
  return mayEnd;
}

void QtShell::EndSession(bool Ending) {
  for (const HWND window : HiddenWindows()) SendMessage(window, WM_ENDSESSION, Ending ? 1 : 0, 0);
}

std::vector<HWND> QtShell::HiddenWindows() const {
  std::vector<HWND> windows;
  windows.reserve(hiddenWindows_.size());
  for (const auto& [handle, procedure] : hiddenWindows_) windows.push_back(handle);
  return windows;
}

bool QtShell::AnswerSessionSave(const std::function<bool()>& AllowsInteraction) {
  return !QueryEndSession() && AllowsInteraction();
}

void QtShell::SaveSession(QSessionManager& Manager) {
  if (AnswerSessionSave([&Manager] { return Manager.allowsInteraction(); })) Manager.cancel();
}

QSystemTrayIcon* QtShell::TrayIconOf(HWND Wnd, UINT ID) const {
  const auto it = trays_.find(TrayKey{Wnd, ID});
  return it == trays_.end() ? nullptr : it->second.Icon.data();
}

}  // namespace desktop
