#pragma once

#include <cstdint>

#include "app/ClockFace.h"
#include "app/ClockMode.h"
#include "platform/DateTime.h"

namespace app {

// The clock's numbers. The clock window owns one; the settings command and the window's create and
// destroy handlers read and write it directly.
struct ClockState {
  TClockMode ClockMode = TClockMode::cmNormal;
  platform::TDateTime StartTime = 0;
  std::int64_t AccumulatedMs = 0;
  std::int32_t PresetHours = 0;
  std::int32_t PresetMinutes = 0;
  std::int32_t PresetSeconds = 0;
  std::int32_t CountdownHours = 0;
  std::int32_t CountdownMinutes = 0;
  std::int32_t CountdownSeconds = 0;
  std::int32_t DisplayHours = 0;
  std::int32_t DisplayMinutes = 0;
  std::int32_t DisplaySeconds = 0;
};

// Start/Stop, Reset, the 10 ms tick and ApplySettings, working on a ClockState through a clock face.
class StopWatchEngine {
 public:
  StopWatchEngine(ClockState& State, IClockFace& Face, platform::NowFunction Now);

  void StartPanelClick();
  void ResetPanelClick();
  void Timer1Timer();
  void ApplySettings();

 private:
  void StopwatchTick();
  void CountdownTick();
  void CountdownFinished();

  ClockState& state_;
  IClockFace& face_;
  platform::NowFunction now_;
};

}  // namespace app
