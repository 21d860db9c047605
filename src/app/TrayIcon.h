// SPDX-License-Identifier: MIT
// The tray icon component: one icon with a tip in the notification area, its mouse events and
// minimize-to-tray.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/Application.h"
#include "platform/Icon.h"
#include "platform/Mouse.h"
#include "platform/Object.h"
#include "platform/PopupMenu.h"
#include "platform/ShellApi.h"

namespace app {

// The callback message the shell sends to the hidden window for mouse activity on the icon.
constexpr platform::UINT WM_TRAYNOTIFY = platform::WM_USER + 1;

// The longest tip the notification record holds, without its terminating zero.
constexpr std::size_t MaxTipLength = 127;

// Keeps one icon with a tip in the notification area for as long as it exists, turns the shell's
// mouse notifications into events, and takes over the application's minimize and restore so that
// a minimized application leaves only the icon behind. While the desktop has no notification
// area, minimizing leaves the window minimized the ordinary way instead of hiding it; when the
// last notification area goes while the window is hidden in it, the window is minimized the
// ordinary way, and hidden again once a notification area is back while it is still minimized.
class TTrayIcon : public platform::TComponent {
 public:
  // Adds the icon. Throws platform::EOutOfResources when the shell refuses it.
  TTrayIcon(platform::TComponent* OwnerComponent, platform::TApplication& Application,
            platform::IShell& Shell);
  ~TTrayIcon() override;

  // Published properties.
  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& Value) { ChangeHint(Value); }
  platform::TIcon* Icon() const { return icon_.get(); }
  void SetIcon(platform::TIcon* Value) { ChangeIcon(Value); }
  // Null once the menu has been destroyed.
  platform::TPopupMenu* PopupMenu() const;
  void SetPopupMenu(platform::TPopupMenu* Value);

  platform::TNotifyEvent OnClick;
  platform::TNotifyEvent OnDblClick;
  platform::TNotifyEvent OnMinimize;
  platform::TMouseMoveEvent OnMouseMove;
  platform::TMouseEvent OnMouseDown;
  platform::TMouseEvent OnMouseUp;
  platform::TNotifyEvent OnRestore;

  // Hooked into the application's minimize and restore events.
  void ApplicationMinimize(platform::TObject* Sender);
  void ApplicationRestore(platform::TObject* Sender);

 protected:
  virtual void ChangeHint(const std::string& Value);
  // A null icon object changes nothing: there is no picture to copy.
  virtual void ChangeIcon(platform::TIcon* Value);
  virtual void PopupAtCursor();
  virtual void Click();
  virtual void DblClick();
  virtual void EndSession();
  virtual void MouseMove(platform::TShiftState Shift, int X, int Y);
  virtual void MouseDown(platform::TMouseButton Button, platform::TShiftState Shift, int X, int Y);
  virtual void MouseUp(platform::TMouseButton Button, platform::TShiftState Shift, int X, int Y);
  virtual void WndProc(platform::TMessage& Message);
  virtual void UpdateIcon();
  virtual void DoMinimize();
  virtual void DoRestore();

 private:
  // Tests read the record as last sent to the shell (or as it would be sent while designing).
  friend struct TrayIconTestAccess;

  // Keeps a minimized window reachable as notification areas come and go.
  void FollowNotificationArea();
  // Runs the handler of one of the shell's mouse notifications; others are ignored.
  void HandleNotification(std::intptr_t Notification);
  void PointerMoved();
  void LeftButtonDown();
  void LeftButtonUp();
  void RightButtonDown();
  void RightButtonUp();
  void MiddleButtonDown();
  void MiddleButtonUp();
  // Reports a press or release with the button among the keys held.
  void ReportButtonDown(platform::TMouseButton Button, platform::TShiftStateMember Held);
  void ReportButtonUp(platform::TMouseButton Button, platform::TShiftStateMember Held);
  platform::TShiftState KeyState();
  // The keys (plus the pressed button, if any), then the cursor position, read in that order.
  struct PointerState {
    platform::TShiftState Shift;
    platform::TPoint Position;
  };
  PointerState ReadPointer(std::optional<platform::TShiftStateMember> Button = std::nullopt);
  void HookApplication();
  void UnhookApplication();
  void CopyTip(const std::string& Text);

  // The fields named F... are the ones the component is described by (the notification record, the
  // click not yet reported); the rest are this implementation's own and follow the naming rule.
  platform::NOTIFYICONDATAA FIconData{};
  std::unique_ptr<platform::TIcon> icon_;
  std::string hint_;
  platform::TPopupMenu* menu_ = nullptr;
  std::weak_ptr<const void> menuLifetime_;
  bool FClickPending = false;

  platform::TApplication& application_;
  platform::IShell& shell_;
  bool hasHiddenWindow_ = false;
};

}  // namespace app
