// SPDX-License-Identifier: MIT
#include "ui/CountdownNotice.h"

#include <QCoreApplication>

namespace ui {

namespace {

QString TwoDigits(std::int32_t Value) {
  return QString::fromStdString(app::StopWatchEngine::TwoDigits(Value));
}

}  // namespace

QString CountdownEndSummary() {
  return QCoreApplication::translate("ui::TStopWatchFrm", "Countdown finished");
}

QString CountdownEndBody(const app::ClockState& Clock) {
  return QCoreApplication::translate("ui::TStopWatchFrm", "%1 is up")
      .arg(TwoDigits(Clock.PresetHours) + QLatin1Char(':') + TwoDigits(Clock.PresetMinutes) +
           QLatin1Char(':') + TwoDigits(Clock.PresetSeconds));
}

}  // namespace ui
