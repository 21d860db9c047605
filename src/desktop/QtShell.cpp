// SPDX-License-Identifier: MIT
#include "desktop/QtShell.h"

#include <QCursor>
#include <QGuiApplication>
#include <QWindow>
#include <utility>

#include "desktop/WindowManagerWorkarounds.h"
#include "desktop/WindowRestore.h"

namespace desktop {

using namespace platform;

namespace {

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

// An iconified window that is hidden would be mapped iconified again when shown, and its native
// window, de-iconified, would be mapped at once: a native window made anew, not minimized, asks
// for neither.
void ForgetIconic(QWidget& Window) {
  ForgetIconicRequest(Window);
  Window.setWindowState(Window.windowState() & ~Qt::WindowMinimized);
  // Without a native window the window could not be closed.
  if (QWindow* native = Window.windowHandle()) native->create();
}

}  // namespace

QtShell::QtShell(WindowTable& Windows, QDBusConnection Bus, QObject* Parent)
    : QObject(Parent),
      windows_(Windows),
      messageWindows_(Windows),
      session_(messageWindows_),
      notificationArea_(messageWindows_, exportedMenu_.Exported(), std::move(Bus)) {}

QtShell::~QtShell() = default;

HICON QtShell::RegisterIcon(const QIcon& Icon) {
  return notificationArea_.RegisterIcon(Icon);
}

bool QtShell::Shell_NotifyIconA(DWORD Message, const NOTIFYICONDATAA& Data) {
  return notificationArea_.Notify(Message, Data);
}

HWND QtShell::AllocateHWnd(WindowProcedure WndProc) {
  return messageWindows_.Allocate(std::move(WndProc));
}

void QtShell::DeallocateHWnd(HWND Wnd) {
  messageWindows_.Deallocate(Wnd);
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
  return notificationArea_.HasNotificationArea();
}

void QtShell::ExportTrayMenu(QMenu& Menu, QWidget& Window) {
  exportedMenu_.Export(Menu, Window);
  notificationArea_.WaitForWindow(Window);
}

bool QtShell::ShowWindow(HWND Wnd, int CmdShow) {
  QWidget* widget = windows_.Widget(Wnd);
  if (widget == nullptr) return false;
  const bool wasVisible = widget->isVisible();
  switch (CmdShow) {
    case SW_HIDE:
      // Hidden, not minimized: the window leaves the task bar too.
      widget->hide();
      if (widget->isMinimized()) ForgetIconic(*widget);
      break;
    case SW_SHOWNORMAL:
    case SW_RESTORE:
      ShowRestored(*widget);
      break;
    case SW_SHOWMINNOACTIVE:
      // On the task bar, where the window list brings it back.
      widget->showMinimized();
      break;
    default:
      break;
  }
  return wasVisible;
}

}  // namespace desktop
