// SPDX-License-Identifier: MIT
// The Start/Stop panel's caption between the engine's English words and the user's language.
#pragma once

#include <QString>
#include <string>

namespace ui {

// The caption the panel shows for the engine's "Start" or "Stop", in the installed language; any
// other text as it is.
QString ShownRunCaption(const std::string& EngineCaption);

// The engine's "Start" or "Stop" for the caption the panel shows; any other text as it is.
std::string EngineRunCaption(const QString& Shown);

}  // namespace ui
