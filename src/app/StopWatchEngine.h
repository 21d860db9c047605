// SPDX-License-Identifier: MIT
// The clock engine: start, stop, reset and the tick that turns elapsed time into the shown fields.
#pragma once

#include <cstdint>
#include <string>

#include "app/ClockFace.h"
#include "platform/DateTime.h"

namespace app {

// Counting up ("Timer" in the dialog, "Normal" in the settings file) or counting down.
enum class TClockMode : std::uint8_t { cmNormal = 0, cmCountdown = 1 };

// The clock's numbers. The clock window owns one; the settings command and the window's create and
// destroy handlers read and write it directly.
struct ClockState {
  TClockMode ClockMode = TClockMode::cmNormal;
  // The instant the current run counts from, on the steady clock.
  platform::SteadyTime StartTime = 0;
  std::int64_t AccumulatedMs = 0;
  std::int32_t PresetHours = 0;
  std::int32_t PresetMinutes = 0;
  std::int32_t PresetSeconds = 0;
  std::int32_t CountdownHours = 0;
  std::int32_t CountdownMinutes = 0;
  std::int32_t CountdownSeconds = 0;
  // 64 bits: a run of centuries, or a hand-edited preset of billions of hours and minutes, still
  // shows its true number of hours.
  std::int64_t DisplayHours = 0;
  std::int64_t DisplayMinutes = 0;
  std::int64_t DisplaySeconds = 0;
};

// Whether a countdown tick SpanMs into its run may end it: only one within the first 120 ms of a
// second does.
bool InEndWindow(std::int64_t SpanMs);

// The countdown's whole seconds left once ElapsedSeconds have gone; none is left at 0 or below.
std::int64_t SecondsLeft(const ClockState& State, std::int64_t ElapsedSeconds);

// Start/Stop, Reset, the 10 ms tick and ApplySettings, working on a ClockState through a clock
// face. Every span is measured on the steady clock that Now reads, so setting the wall clock never
// moves the time shown.
class StopWatchEngine {
 public:
  StopWatchEngine(ClockState& State, IClockFace& Face, platform::SteadyNowFunction Now);

  // In countdown mode a Start reads the start point from the shown hours, minutes and seconds; when
  // one of them is not a 32-bit integer it raises EConvertError and leaves the clock as it was.
  void StartPanelClick();
  void ResetPanelClick();
  void Timer1Timer();
  void ApplySettings();

  // The text of a time field: at least two digits; a negative number (a countdown past zero, a
  // negative preset) shows as "00", since no time is left.
  static std::string TwoDigits(std::int64_t Value);

 private:
  void StartRun();
  void StopRun();
  void StopwatchTick();
  void CountdownTick();
  void CountdownFinished();
  void SplitSeconds(std::int64_t Seconds);
  void ShowTime();
  void ShowFields(std::int64_t Hours, std::int64_t Minutes, std::int64_t Seconds);

  ClockState& state_;
  IClockFace& face_;
  platform::SteadyNowFunction now_;
};

}  // namespace app
