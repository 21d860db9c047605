// SPDX-License-Identifier: MIT
// When the clock's timer fires: often while the clock is on show, seldom while it is minimized.
#pragma once

#include <functional>

#include "app/StopWatchEngine.h"
#include "platform/Application.h"
#include "platform/DateTime.h"

class QTimer;

namespace ui {

// Arms the clock's timer for the next tick while a run goes on: every 10 ms while the window is
// on show, just past each whole second of the shown time while the application is minimized.
// Coming back on show, CatchUp runs at once, before the window is drawn, so that the fields are
// never stale.
class ClockTicks {
 public:
  ClockTicks(QTimer& Timer, const platform::TApplication& Application, const app::ClockState& Clock,
             platform::SteadyNowFunction Now, std::function<void()> CatchUp);

  // The timer as the engine sees it: on from Start to Stop, whatever it is armed for.
  void SetRunning(bool Running);
  // Arms the timer anew after a tick or a change of the window's state or the clock's mode.
  void Reschedule();

 private:
  QTimer& timer_;
  const platform::TApplication& application_;
  const app::ClockState& clock_;
  platform::SteadyNowFunction now_;
  std::function<void()> catchUp_;
  bool running_ = false;
  bool armedHidden_ = false;
};

}  // namespace ui
