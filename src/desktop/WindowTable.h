// SPDX-License-Identifier: MIT
// Stand-in window handles and the Qt widgets they stand for.
#pragma once

#include <QPointer>
#include <QWidget>
#include <unordered_map>

#include "platform/WinTypes.h"

namespace desktop {

// Hands out the stand-in window handles and maps them back to Qt widgets. Hidden message windows
// get a handle without a widget.
class WindowTable {
 public:
  platform::HWND NewHandle() { return next_++; }
  platform::HWND Register(QWidget* Window) {
    const platform::HWND handle = NewHandle();
    widgets_[handle] = Window;
    return handle;
  }
  void Unregister(platform::HWND Handle) { widgets_.erase(Handle); }
  // Null for unknown handles and for widgets that have gone.
  QWidget* Widget(platform::HWND Handle) const {
    const auto it = widgets_.find(Handle);
    return it == widgets_.end() ? nullptr : it->second.data();
  }

 private:
  platform::HWND next_ = 1;
  std::unordered_map<platform::HWND, QPointer<QWidget>> widgets_;
};

}  // namespace desktop
