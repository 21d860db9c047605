// SPDX-License-Identifier: MIT
#include "ui/CountdownNotice.h"

namespace ui {

namespace {

QString TwoDigits(std::int32_t Value) {
  return QString::fromStdString(app::StopWatchEngine::TwoDigits(Value));
}

}  // namespace

QString CountdownEndSummary() {
  return QStringLiteral("Countdown finished");
}

QString CountdownEndBody(const app::ClockState& Clock) {
  return TwoDigits(Clock.PresetHours) + QLatin1Char(':') + TwoDigits(Clock.PresetMinutes) +
         QLatin1Char(':') + TwoDigits(Clock.PresetSeconds) + QStringLiteral(" is up");
}

}  // namespace ui
