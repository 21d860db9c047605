// SPDX-License-Identifier: MIT
// The clock's options between runs: the countdown preset and the mode, in the settings file.
#pragma once

#include "app/SettingsStore.h"
#include "app/StopWatchEngine.h"

namespace app {

// Reads the preset (hours, minutes, seconds; a missing one is 0) into the clock, starts the
// countdown from it, then reads the mode, which stays as it was unless stored as "Normal" or
// "Countdown". Throws platform::EConvertError at the first preset that is not a number, with
// the presets before it already read.
void LoadClockOptions(TFrmSettings& Settings, ClockState& Clock);

// Writes the preset and the mode, in the order LoadClockOptions reads them.
void SaveClockOptions(TFrmSettings& Settings, const ClockState& Clock);

}  // namespace app
