// SPDX-License-Identifier: MIT
#include "ui/CountdownNotice.h"

#include <QCoreApplication>
#include <string>

namespace ui {

// Builds the notice's two texts from the clock's preset, both looked up in the window class's
// translation context.
QString CountdownEndSummary() {
  return QCoreApplication::translate("ui::TStopWatchFrm", "Countdown finished");
}

QString CountdownEndBody(const app::ClockState& Clock) {
  using app::StopWatchEngine;
  const std::string preset = StopWatchEngine::TwoDigits(Clock.PresetHours) + ':' +
                             StopWatchEngine::TwoDigits(Clock.PresetMinutes) + ':' +
                             StopWatchEngine::TwoDigits(Clock.PresetSeconds);
  // The time goes in after the lookup, so one translation serves every preset and can place %1
  // where its language needs it.
  return QCoreApplication::translate("ui::TStopWatchFrm", "%1 is up")
      .arg(QString::fromStdString(preset));
}

}  // namespace ui
