// SPDX-License-Identifier: MIT
#include "app/StopWatchEngine.h"

#include <cstdint>
#include <utility>

#include "app/TimeArithmetic.h"
#include "platform/IntegerText.h"

namespace app {
namespace {

// Runs the stopwatch and the countdown behind the clock window. A click on the start panel starts
// or stops a run, and while the timer is enabled each tick works out the time afresh from
// StartTime, so late or lost ticks add no drift. The stopwatch adds the spans of earlier runs,
// kept in AccumulatedMs; the countdown instead takes its length from the window's fields at each
// start. ClockState is shared with the caller and holds mode, preset and times, while the caption
// alone tells whether a run is on.
constexpr char StartCaption[] = "Start";
constexpr char StopCaption[] = "Stop";
constexpr unsigned DefaultBeep = 0;
// The countdown ends only at a tick within the first 120 ms of a second.
constexpr std::int64_t LastFinishingHundredths = 11;

}  // namespace

// The division drops the last digit: 119 ms gives 11 and passes, 120 ms gives 12 and does not.
bool InEndWindow(std::int64_t SpanMs) {
  return (SpanMs % MillisecondsPerSecond) / 10 <= LastFinishingHundredths;
}

// The countdown's length in 64 bits, so that no preset can overflow.
std::int64_t SecondsLeft(const ClockState& State, std::int64_t ElapsedSeconds) {
  // Each factor is widened before it is multiplied. For 1 h 2 min 3 s the total is 3600 + 120 + 3
  // = 3723; the result goes below zero once more time than that has passed.
  const std::int64_t total = std::int64_t{State.CountdownHours} * 3600 +
                             std::int64_t{State.CountdownMinutes} * 60 + State.CountdownSeconds;
  return SaturatingSubtract(total, ElapsedSeconds);
}

StopWatchEngine::StopWatchEngine(ClockState& State, IClockFace& Face,
                                 platform::SteadyNowFunction Now)
    : state_(State), face_(Face), now_(std::move(Now)) {}

void StopWatchEngine::StartPanelClick() {
  if (face_.RunCaption() == StartCaption) {
    StartRun();
  } else {
    StopRun();
  }
}

void StopWatchEngine::StartRun() {
  const bool countdown = state_.ClockMode == TClockMode::cmCountdown;
  std::int32_t seconds = 0;
  std::int32_t minutes = 0;
  std::int32_t hours = 0;
  // Read before anything changes: a field that holds no integer must not leave a half-started run.
  if (countdown) {
    // The fields still show what was left when the last run stopped, so a new start goes on from
    // there; after a reset they show the preset.
    seconds = platform::StrToInt(face_.FieldText(TimeField::Seconds));
    minutes = platform::StrToInt(face_.FieldText(TimeField::Minutes));
    hours = platform::StrToInt(face_.FieldText(TimeField::Hours));
  }
  face_.SetRunCaption(StopCaption);
  face_.SetTimerEnabled(true);
  state_.StartTime = now_();
  if (countdown) {
    // One second early, so that the first tick already shows the first second gone.
    state_.StartTime = ShiftSeconds(state_.StartTime, -1);
    state_.CountdownSeconds = seconds;
    state_.CountdownMinutes = minutes;
    state_.CountdownHours = hours;
  }
}

void StopWatchEngine::StopRun() {
  // Banks this run's span so that the next stopwatch run continues from it; ResetPanelClick clears
  // the sum.
  state_.AccumulatedMs =
      SaturatingAdd(state_.AccumulatedMs, WholeMillisecondsBetween(now_(), state_.StartTime));
  face_.SetRunCaption(StartCaption);
  face_.SetTimerEnabled(false);
}

void StopWatchEngine::ResetPanelClick() {
  state_.DisplaySeconds = 0;
  state_.DisplayMinutes = 0;
  state_.DisplayHours = 0;
  face_.SetFieldText(TimeField::Hundredths, "00");
  if (state_.ClockMode == TClockMode::cmCountdown) {
    ApplySettings();
  } else {
    ShowFields(0, 0, 0);
  }
  state_.CountdownSeconds = state_.PresetSeconds;
  state_.CountdownMinutes = state_.PresetMinutes;
  state_.CountdownHours = state_.PresetHours;
  state_.AccumulatedMs = 0;
}

void StopWatchEngine::Timer1Timer() {
  if (state_.ClockMode == TClockMode::cmNormal) {
    StopwatchTick();
  } else if (state_.ClockMode == TClockMode::cmCountdown) {
    CountdownTick();
  }
}

// Writes the fields without ShowTime, so the tray tip keeps its last text.
void StopWatchEngine::ApplySettings() {
  face_.SetStayOnTop(face_.AlwaysOnTopChecked());
  if (state_.ClockMode == TClockMode::cmCountdown) {
    ShowFields(state_.PresetHours, state_.PresetMinutes, state_.PresetSeconds);
  } else {
    ShowFields(0, 0, 0);
  }
  face_.SetFieldText(TimeField::Hundredths, "00");
}

void StopWatchEngine::StopwatchTick() {
  const std::int64_t totalMs =
      SaturatingAdd(WholeMillisecondsBetween(now_(), state_.StartTime), state_.AccumulatedMs);
  // For 83456 ms this shows 45, and the 83 whole seconds left over split into 0 h 1 min 23 s.
  face_.SetFieldText(TimeField::Hundredths, TwoDigits((totalMs % MillisecondsPerSecond) / 10));
  SplitSeconds(totalMs / MillisecondsPerSecond);
  ShowTime();
  face_.ProcessMessages();
}

void StopWatchEngine::CountdownTick() {
  const std::int64_t ms = WholeMillisecondsBetween(now_(), state_.StartTime);
  const std::int64_t hundredths = (ms % MillisecondsPerSecond) / 10;
  face_.SetFieldText(TimeField::Hundredths, TwoDigits(hundredths));
  const std::int64_t elapsed = WholeSecondsBetween(now_(), state_.StartTime);
  const std::int64_t remaining = SecondsLeft(state_, elapsed);
  SplitSeconds(remaining);
  // Zero or less, not just zero, because ticks can miss the window. If the first tick at zero
  // comes 130 ms into the second, the fields stay at 00 and a tick early in a later second ends
  // the run.
  if (remaining <= 0 && InEndWindow(ms)) {
    CountdownFinished();
    // Going on to ShowTime would overwrite the preset that ApplySettings has just put back in the
    // fields.
    return;
  }
  ShowTime();
  face_.ProcessMessages();
}

void StopWatchEngine::CountdownFinished() {
  face_.SetTimerEnabled(false);
  face_.SetRunCaption(StartCaption);
  // Puts the preset back in the fields, which is where the next StartRun reads its length.
  ApplySettings();
  face_.RestoreApplication();
  face_.MessageBeep(DefaultBeep);
  face_.AnnounceCountdownEnd();
  face_.ProcessMessages();
}

// A negative count gives parts that are zero or negative, such as 0, 0 and -1 for -1, and
// TwoDigits shows them as 00.
void StopWatchEngine::SplitSeconds(std::int64_t Seconds) {
  state_.DisplayHours = Seconds / 3600;
  state_.DisplayMinutes = Seconds % 3600 / 60;
  state_.DisplaySeconds = Seconds % 60;
}

void StopWatchEngine::ShowTime() {
  ShowFields(state_.DisplayHours, state_.DisplayMinutes, state_.DisplaySeconds);
  // Read back from the fields so that the tip has the same padded text as the window.
  face_.SetTrayTip(face_.FieldText(TimeField::Hours) + ":" + face_.FieldText(TimeField::Minutes) +
                   ":" + face_.FieldText(TimeField::Seconds));
}

std::string StopWatchEngine::TwoDigits(std::int64_t Value) {
  if (Value < 0) return "00";
  if (Value < 10) return "0" + platform::IntToStr(Value);
  // Nothing is cut to two digits: 100 hours shows as 100.
  return platform::IntToStr(Value);
}

// Values are not carried over: a preset of 75 minutes shows as 75, and turns into hours and
// minutes at the first tick.
void StopWatchEngine::ShowFields(std::int64_t Hours, std::int64_t Minutes, std::int64_t Seconds) {
  face_.SetFieldText(TimeField::Seconds, TwoDigits(Seconds));
  face_.SetFieldText(TimeField::Minutes, TwoDigits(Minutes));
  face_.SetFieldText(TimeField::Hours, TwoDigits(Hours));
}

}  // namespace app
