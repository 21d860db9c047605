// SPDX-License-Identifier: MIT
#include "ui/ClockTicks.h"

#include <QTimer>
#include <utility>

#include "app/TickSchedule.h"

namespace ui {

ClockTicks::ClockTicks(QTimer& Timer, const platform::TApplication& Application,
                       const app::ClockState& Clock, platform::SteadyNowFunction Now,
                       std::function<void()> CatchUp)
    : timer_(Timer),
      application_(Application),
      clock_(Clock),
      now_(std::move(Now)),
      catchUp_(std::move(CatchUp)) {}

void ClockTicks::SetRunning(bool Running) {
  running_ = Running;
  Reschedule();
}

void ClockTicks::Reschedule() {
  const bool hidden = application_.Minimized();
  if (running_ && !hidden && armedHidden_) {
    armedHidden_ = false;
    // The catch-up tick may end a countdown, which stops the ticks.
    catchUp_();
  }
  if (!running_) {
    timer_.stop();
    armedHidden_ = false;
    return;
  }
  armedHidden_ = hidden;
  if (hidden) {
    timer_.setSingleShot(true);
    timer_.start(static_cast<int>(app::HiddenTickDelayMs(clock_, now_())));
  } else if (!timer_.isActive() || timer_.isSingleShot()) {
    // Restarting a running 10 ms timer at every tick would only shift its phase.
    timer_.setSingleShot(false);
    timer_.start(static_cast<int>(app::ShownTickMs));
  }
}

}  // namespace ui
