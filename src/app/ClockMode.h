// SPDX-License-Identifier: MIT
// The clock's two modes: counting up and counting down.
#pragma once

#include <cstdint>

namespace app {

// Counting up ("Timer" in the dialog, "Normal" in the settings file) or counting down.
enum class TClockMode : std::uint8_t { cmNormal = 0, cmCountdown = 1 };

}  // namespace app
