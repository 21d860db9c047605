// SPDX-License-Identifier: MIT
// The clock's own words in the user's language: the Start/Stop caption and the countdown's notice.
#pragma once

#include <QString>
#include <string>

#include "app/StopWatchEngine.h"

namespace ui {

// The caption the panel shows for the engine's "Start" or "Stop", in the installed language; any
// other text as it is.
QString ShownRunCaption(const std::string& EngineCaption);

// The engine's "Start" or "Stop" for the caption the panel shows; any other text as it is.
std::string EngineRunCaption(const QString& Shown);

// The summary of the notification at the end of a countdown.
QString CountdownEndSummary();

// "00:05:00 is up": the preset, since the fields already show it again.
QString CountdownEndBody(const app::ClockState& Clock);

}  // namespace ui
