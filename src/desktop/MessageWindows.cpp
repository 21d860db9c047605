// SPDX-License-Identifier: MIT
#include "desktop/MessageWindows.h"

#include <utility>

namespace desktop {

using namespace platform;

// Keeps one message procedure per hidden window, in a map under the window's handle. Send looks
// the procedure up and runs it at once, while Post only queues a call to Send, so both treat an
// unknown handle alike.
MessageWindows::MessageWindows(WindowTable& Windows, QObject* Parent)
    : QObject(Parent), windows_(Windows) {}

HWND MessageWindows::Allocate(WindowProcedure WndProc) {
  const HWND handle = windows_.NewHandle();
  procedures_[handle] = std::make_shared<WindowProcedure>(std::move(WndProc));
  return handle;
}

void MessageWindows::Deallocate(HWND Wnd) {
  procedures_.erase(Wnd);
}

void MessageWindows::Post(HWND Wnd, UINT Msg, std::uintptr_t WParam, std::intptr_t LParam) {
  // Captures the handle, not the procedure: the lookup happens at delivery, so a Deallocate in
  // between drops the message.
  QMetaObject::invokeMethod(
      this, [this, Wnd, Msg, WParam, LParam] { Send(Wnd, Msg, WParam, LParam); },
      Qt::QueuedConnection);
}

std::intptr_t MessageWindows::Send(HWND Wnd, UINT Msg, std::uintptr_t WParam,
                                   std::intptr_t LParam) {
  const auto it = procedures_.find(Wnd);
  if (it == procedures_.end()) return 0;
  // Keeps the procedure alive if the window is released while it runs.
  const std::shared_ptr<WindowProcedure> procedure = it->second;
  TMessage message{Msg, WParam, LParam, 0};
  (*procedure)(message);
  return message.Result;
}

// The list is a copy, so windows allocated or released while a caller walks it do not disturb the
// loop.
std::vector<HWND> MessageWindows::Handles() const {
  std::vector<HWND> handles;
  handles.reserve(procedures_.size());
  for (const auto& [handle, procedure] : procedures_) handles.push_back(handle);
  return handles;
}

}  // namespace desktop
