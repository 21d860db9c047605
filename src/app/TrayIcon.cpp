// SPDX-License-Identifier: MIT
#include "app/TrayIcon.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <utility>

#include "platform/Exceptions.h"

namespace app {

using namespace platform;

namespace {

// The callable hooked into the application's events. Its type lets the component recognise its
// own hooks later, so that it never unhooks a component constructed after it.
struct ApplicationHook {
  TTrayIcon* Tray;
  void (TTrayIcon::*Method)(TObject*);
  void operator()(TObject* Sender) const { (Tray->*Method)(Sender); }
};

bool IsHookOf(const TNotifyEvent& Event, const TTrayIcon* Tray) {
  // target gives null for an empty event and for a callable of another type, so a handler set by
  // other code never matches.
  const ApplicationHook* hook = Event.target<ApplicationHook>();
  return hook != nullptr && hook->Tray == Tray;
}

bool KeyDown(SHORT State) {
  // GetKeyState reports a held key in the top bit, which makes the SHORT negative; the toggle
  // state in the lowest bit is ignored.
  return State < 0;
}

}  // namespace

TTrayIcon::TTrayIcon(TComponent* OwnerComponent, TApplication& Application, IShell& Shell)
    : TComponent(OwnerComponent), application_(Application), shell_(Shell) {
  icon_ = std::make_unique<TIcon>();
  icon_->SetHandle(application_.IconHandle());
  // While designing there is an icon object but no window, no shell icon and no hooks; the
  // destructor repeats this distinction.
  if (Designing()) return;

  std::memset(&FIconData, 0, sizeof FIconData);
  FIconData.cbSize = sizeof FIconData;
  // The window must exist before NIM_ADD, because the record names it as the receiver of the
  // icon's mouse notifications.
  FIconData.hWnd = shell_.AllocateHWnd([this](TMessage& Message) { WndProc(Message); });
  hasHiddenWindow_ = true;
  FIconData.hIcon = icon_->Handle();
  const std::string title = application_.Title();
  CopyTip(title);
  FIconData.uFlags = NIF_MESSAGE | NIF_ICON;
  if (!title.empty()) FIconData.uFlags |= NIF_TIP;
  FIconData.uCallbackMessage = WM_TRAYNOTIFY;

  if (!shell_.Shell_NotifyIconA(NIM_ADD, FIconData)) {
    // The destructor does not run for a failed construction: release the window here.
    shell_.DeallocateHWnd(FIconData.hWnd);
    throw EOutOfResources("Cannot create shell notification icon");
  }
  // Hooked last, so an icon the shell refuses leaves the application's handlers as they were.
  HookApplication();
}

TTrayIcon::~TTrayIcon() {
  // Unhooked first, so that no minimize or restore reaches a component being taken apart. The
  // window goes last, because the shell finds the icon to delete by the window handle in the
  // record.
  UnhookApplication();
  icon_.reset();
  if (!Designing()) shell_.Shell_NotifyIconA(NIM_DELETE, FIconData);
  if (hasHiddenWindow_) shell_.DeallocateHWnd(FIconData.hWnd);
}

TPopupMenu* TTrayIcon::PopupMenu() const {
  // The raw pointer is used only while the menu's lifetime token is alive. With no menu set the
  // token is empty, which also counts as expired.
  return menuLifetime_.expired() ? nullptr : menu_;
}

void TTrayIcon::SetPopupMenu(TPopupMenu* Value) {
  menu_ = Value;
  menuLifetime_ = Value != nullptr ? Value->Lifetime() : std::weak_ptr<const void>();
}

void TTrayIcon::ChangeHint(const std::string& Value) {
  if (Value == hint_) return;
  hint_ = Value;
  CopyTip(Value);
  if (Value.empty()) {
    FIconData.uFlags &= ~NIF_TIP;
  } else {
    FIconData.uFlags |= NIF_TIP;
  }
  UpdateIcon();
}

void TTrayIcon::ChangeIcon(TIcon* Value) {
  // Icon() hands out icon_ itself, so a caller may pass it back; there is then nothing to assign.
  if (Value == nullptr || Value == icon_.get()) return;
  icon_->Assign(*Value);
  // Read again after Assign, so that the record carries the handle of the new picture.
  FIconData.hIcon = icon_->Handle();
  UpdateIcon();
}

void TTrayIcon::PopupAtCursor() {
  TPopupMenu* menu = PopupMenu();
  if (menu == nullptr) return;
  // The menu belongs to the hidden state: while the application's window is visible, a right press
  // opens nothing.
  if (shell_.IsWindowVisible(application_.Handle())) return;
  const TPoint position = shell_.GetCursorPos();
  menu->Popup(position.X, position.Y);
}

void TTrayIcon::Click() {
  if (OnClick) OnClick(this);
}

void TTrayIcon::DblClick() {
  if (OnDblClick) OnDblClick(this);
}

void TTrayIcon::EndSession() {
  shell_.Shell_NotifyIconA(NIM_DELETE, FIconData);
}

void TTrayIcon::MouseMove(TShiftState Shift, int X, int Y) {
  if (OnMouseMove) OnMouseMove(this, Shift, X, Y);
}

void TTrayIcon::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (OnMouseDown) OnMouseDown(this, Button, Shift, X, Y);
}

void TTrayIcon::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (OnMouseUp) OnMouseUp(this, Button, Shift, X, Y);
}

void TTrayIcon::WndProc(TMessage& Message) {
  Message.Result = 0;
  switch (Message.Msg) {
    case WM_QUERYENDSESSION:
      // A nonzero answer agrees to the end of the session; the icon stays until WM_ENDSESSION
      // confirms it.
      Message.Result = 1;
      break;
    case WM_ENDSESSION:
      // A zero WParam means that the session goes on after all, so the icon is kept.
      if (Message.WParam != 0) EndSession();
      break;
    case WM_TRAYNOTIFY:
      HandleNotification(Message.LParam);
      break;
    case NotificationAreaChanged:
      FollowNotificationArea();
      break;
    default:
      break;
  }
}

// A hidden window with no icon left to bring it back would be lost: it goes to the task bar,
// and leaves it again for the icon of a notification area that is back.
void TTrayIcon::FollowNotificationArea() {
  if (!application_.Minimized()) return;
  const HWND window = application_.Handle();
  const bool shown = shell_.IsWindowVisible(window);
  if (shell_.HasNotificationArea()) {
    // Visible although minimized means that the window was left on the task bar for want of a
    // notification area.
    if (shown) shell_.ShowWindow(window, SW_HIDE);
  } else if (!shown) {
    // Shows the window minimized without activating it, so the user's current window keeps the
    // focus.
    shell_.ShowWindow(window, SW_SHOWMINNOACTIVE);
  }
}

void TTrayIcon::HandleNotification(std::intptr_t Notification) {
  using Handler = void (TTrayIcon::*)();
  // A double click arrives in place of the second press: down, up, double click, up. The left
  // button then reports one Click and one DblClick, since the double click leaves FClickPending
  // unset and the last release gives only MouseUp. DblClick is virtual, so the pointer to it
  // reaches an override.
  static constexpr std::pair<std::intptr_t, Handler> Handlers[] = {
      {WM_MOUSEMOVE, &TTrayIcon::PointerMoved},   {WM_LBUTTONDOWN, &TTrayIcon::LeftButtonDown},
      {WM_LBUTTONUP, &TTrayIcon::LeftButtonUp},   {WM_RBUTTONDOWN, &TTrayIcon::RightButtonDown},
      {WM_RBUTTONUP, &TTrayIcon::RightButtonUp},  {WM_MBUTTONDOWN, &TTrayIcon::MiddleButtonDown},
      {WM_MBUTTONUP, &TTrayIcon::MiddleButtonUp}, {WM_LBUTTONDBLCLK, &TTrayIcon::DblClick},
      {WM_RBUTTONDBLCLK, &TTrayIcon::DblClick},   {WM_MBUTTONDBLCLK, &TTrayIcon::DblClick},
  };
  const auto* row =
      std::find_if(std::begin(Handlers), std::end(Handlers),
                   [Notification](const auto& Row) { return Row.first == Notification; });
  if (row != std::end(Handlers)) (this->*row->second)();
}

void TTrayIcon::PointerMoved() {
  const PointerState pointer = ReadPointer();
  MouseMove(pointer.Shift, pointer.Position.X, pointer.Position.Y);
}

// A press followed by its release is a click, reported before the release.
void TTrayIcon::LeftButtonDown() {
  ReportButtonDown(mbLeft, ssLeft);
  FClickPending = true;
}

void TTrayIcon::LeftButtonUp() {
  // Read before Click runs, so MouseUp reports the keys and position of the release even if the
  // click handler takes long.
  const PointerState pointer = ReadPointer(ssLeft);
  if (FClickPending) {
    // Cleared before the handler runs, so a release handled during it cannot report the same press
    // again.
    FClickPending = false;
    Click();
  }
  MouseUp(mbLeft, pointer.Shift, pointer.Position.X, pointer.Position.Y);
}

void TTrayIcon::RightButtonDown() {
  ReportButtonDown(mbRight, ssRight);
  // The menu opens on the press, after OnMouseDown has been reported, not on the release.
  PopupAtCursor();
}

void TTrayIcon::RightButtonUp() {
  ReportButtonUp(mbRight, ssRight);
}

void TTrayIcon::MiddleButtonDown() {
  ReportButtonDown(mbMiddle, ssMiddle);
}

void TTrayIcon::MiddleButtonUp() {
  ReportButtonUp(mbMiddle, ssMiddle);
}

void TTrayIcon::ReportButtonDown(TMouseButton Button, TShiftStateMember Held) {
  const PointerState pointer = ReadPointer(Held);
  MouseDown(Button, pointer.Shift, pointer.Position.X, pointer.Position.Y);
}

void TTrayIcon::ReportButtonUp(TMouseButton Button, TShiftStateMember Held) {
  const PointerState pointer = ReadPointer(Held);
  MouseUp(Button, pointer.Shift, pointer.Position.X, pointer.Position.Y);
}

TTrayIcon::PointerState TTrayIcon::ReadPointer(std::optional<TShiftStateMember> Button) {
  TShiftState shift = KeyState();
  // KeyState covers only Shift, Ctrl and Alt, so the button is added by hand, for a release as
  // well as for a press.
  if (Button) shift = shift + *Button;
  return {shift, shell_.GetCursorPos()};
}

TShiftState TTrayIcon::KeyState() {
  TShiftState keys;
  if (KeyDown(shell_.GetKeyState(VK_SHIFT))) keys = keys + ssShift;
  if (KeyDown(shell_.GetKeyState(VK_CONTROL))) keys = keys + ssCtrl;
  if (KeyDown(shell_.GetKeyState(VK_MENU))) keys = keys + ssAlt;
  return keys;
}

void TTrayIcon::UpdateIcon() {
  // While designing, changes reach the record but not the shell, which has no icon to modify.
  if (!Designing()) shell_.Shell_NotifyIconA(NIM_MODIFY, FIconData);
}

void TTrayIcon::DoMinimize() {
  // Hidden without a notification area, the window could never be brought back: it stays
  // minimized the ordinary way, reachable from the task bar.
  if (shell_.HasNotificationArea()) shell_.ShowWindow(application_.Handle(), SW_HIDE);
  // Reported whether or not the window was hidden.
  if (OnMinimize) OnMinimize(this);
}

void TTrayIcon::DoRestore() {
  // SW_RESTORE both shows a hidden window and undoes the minimizing, before OnRestore is reported.
  shell_.ShowWindow(application_.Handle(), SW_RESTORE);
  if (OnRestore) OnRestore(this);
}

void TTrayIcon::ApplicationMinimize(TObject* /*Sender*/) {
  // The hook ends in a virtual call, so a derived class changes what minimizing does without
  // hooking anything itself.
  DoMinimize();
}

void TTrayIcon::ApplicationRestore(TObject* /*Sender*/) {
  DoRestore();
}

void TTrayIcon::HookApplication() {
  // Assignment replaces the handler that was there; it is neither called nor put back later.
  application_.OnMinimize = ApplicationHook{this, &TTrayIcon::ApplicationMinimize};
  application_.OnRestore = ApplicationHook{this, &TTrayIcon::ApplicationRestore};
}

void TTrayIcon::UnhookApplication() {
  // Each event is checked by itself: one that has since been given another handler keeps it.
  if (IsHookOf(application_.OnMinimize, this)) application_.OnMinimize = nullptr;
  if (IsHookOf(application_.OnRestore, this)) application_.OnRestore = nullptr;
}

void TTrayIcon::CopyTip(const std::string& Text) {
  // A longer text is cut: 200 bytes become the first 127.
  const std::size_t length = std::min(Text.size(), MaxTipLength);
  // Clearing the whole field removes the rest of a longer earlier tip and leaves the terminating
  // zero that memcpy does not write.
  std::memset(FIconData.szTip, 0, sizeof FIconData.szTip);
  std::memcpy(FIconData.szTip, Text.data(), length);
}

}  // namespace app
