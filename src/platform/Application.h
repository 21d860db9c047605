// SPDX-License-Identifier: MIT
// The application seam: what the program's parts ask of the application object.
#pragma once

#include <string>

#include "platform/Object.h"
#include "platform/WinTypes.h"

namespace platform {

// The application object as the program's parts see it. The desktop layer implements it on Qt;
// tests use a recording fake.
class TApplication : public TObject {
 public:
  virtual std::string Title() const = 0;
  virtual void SetTitle(const std::string& NewTitle) = 0;
  // The application's main icon, as a handle the shell seam understands.
  virtual HICON IconHandle() const = 0;
  // The window that carries the task-bar button.
  virtual HWND Handle() const = 0;

  // Raise OnMinimize / OnRestore only on a real change of state.
  virtual void Minimize() = 0;
  virtual void Restore() = 0;
  virtual bool Minimized() const = 0;

  // Called where the engine lets pending messages run, in the middle of a tick. It need not run
  // them there: the Qt application leaves them to the event loop, which runs them as soon as
  // the caller returns, so that no dialog a queued command opens runs nested inside a tick.
  virtual void ProcessMessages() = 0;

  // Shows an escaped error the way the default exception handler does; the program goes on.
  virtual void ShowException(const std::exception& E) = 0;

  TNotifyEvent OnMinimize;
  TNotifyEvent OnRestore;
};

}  // namespace platform
