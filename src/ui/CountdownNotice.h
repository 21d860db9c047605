// SPDX-License-Identifier: MIT
// The desktop notification at the end of a countdown.
#pragma once

#include <QString>

#include "app/StopWatchEngine.h"

namespace ui {

// The notification's summary.
QString CountdownEndSummary();

// "00:05:00 is up": the preset, since the fields already show it again.
QString CountdownEndBody(const app::ClockState& Clock);

}  // namespace ui
