// SPDX-License-Identifier: MIT
// Hidden windows: handles with a message procedure, and the messages sent and posted to them.
#pragma once

#include <QObject>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "desktop/WindowTable.h"
#include "platform/ShellApi.h"

namespace desktop {

// Hidden windows as handles of the window table with a message procedure. Posted messages wait in
// the event loop's queue; a message to a window that is gone by then is dropped.
class MessageWindows : public QObject {
 public:
  explicit MessageWindows(WindowTable& Windows, QObject* Parent = nullptr);

  platform::HWND Allocate(platform::WindowProcedure WndProc);
  void Deallocate(platform::HWND Wnd);

  // Queues a message for a hidden window; it is dropped if the window is gone by then.
  void Post(platform::HWND Wnd, platform::UINT Msg, std::uintptr_t WParam, std::intptr_t LParam);
  // Delivers a message to a hidden window now and returns its result (0 for unknown windows).
  std::intptr_t Send(platform::HWND Wnd, platform::UINT Msg, std::uintptr_t WParam,
                     std::intptr_t LParam);

  // The hidden windows there are now, in the order of their handles.
  std::vector<platform::HWND> Handles() const;

 private:
  WindowTable& windows_;
  std::map<platform::HWND, std::shared_ptr<platform::WindowProcedure>> procedures_;
};

}  // namespace desktop
