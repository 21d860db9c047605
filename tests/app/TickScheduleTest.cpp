// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "app/ClockFace.h"
#include "app/StopWatchEngine.h"
#include "app/TickSchedule.h"
#include "platform/DateTime.h"

namespace app {
namespace {

// Checks the delay until the next clock tick while the window is minimized, first as plain
// arithmetic on a ClockState and then by driving StopWatchEngine through whole runs. A FakeClock
// that moves only when a test sets it supplies the time, and TimedFace stamps tray tips and beeps
// with it. RunMinimized ties them together: it advances the clock by a delay, ticks the engine,
// then asks for the next delay. The schedule tests run this loop twice, with ticks every 10 ms as
// the reference and with hidden ticks, and compare what the face recorded.
constexpr std::int64_t kInt64Max = std::numeric_limits<std::int64_t>::max();

// The steady clock in whole milliseconds, some time after boot.
class FakeClock {
 public:
  std::int64_t ms = 0;
  platform::SteadyTime Now() const { return 3'600'000 + ms; }
};

struct DelayRow {
  const char* Name;
  std::int64_t SpanMs;
  std::int64_t DelayMs;
};

// A stopwatch stopped after SpanMs: the shown span is its running total alone.
ClockState StoppedAfter(std::int64_t SpanMs, const FakeClock& Clock) {
  ClockState state;
  // The start is the present instant, so the current run adds nothing and the span equals
  // AccumulatedMs, provided the caller passes the same unmoved clock time to the delay function.
  state.StartTime = Clock.Now();
  state.AccumulatedMs = SpanMs;
  return state;
}

TEST(HiddenTickDelay, ComesJustAfterTheNextWholeSecondOfTheSpan) {
  // The expected delay is 1000 less the milliseconds already into the second, plus 2, which puts
  // the tick 2 ms after the turn: 61'500 is 500 in and gives 502. Below zero the next whole second
  // is still the one above: -250 lies 250 ms before 0 and gives 252, where a bare % would lead to
  // 1252.
  const DelayRow rows[] = {
      {"at the start of a run", 0, 1002},
      {"one millisecond in", 1, 1001},
      {"halfway through a second", 61'500, 502},
      {"just before a second", 1'999, 3},
      {"on a whole second", 2'000, 1002},
      {"at the saturated span", kInt64Max, 1000 - kInt64Max % 1000 + 2},
      {"on a span that went negative", -250, 252},
  };
  const FakeClock clock;
  for (const DelayRow& row : rows) {
    SCOPED_TRACE(row.Name);
    EXPECT_EQ(HiddenTickDelayMs(StoppedAfter(row.SpanMs, clock), clock.Now()), row.DelayMs);
  }
}

// The span the delay is measured on, seen through the delay to its next whole second.
TEST(HiddenTickDelay, CountingUpAddsEarlierRunsAndCountingDownDoesNot) {
  FakeClock clock;
  ClockState state;
  state.StartTime = clock.Now();
  state.AccumulatedMs = 4'321;
  state.CountdownMinutes = 10;
  // Counting up gives 4'321 + 1'234 = 5'555, hence 447; counting down leaves the earlier total out
  // and gives 768.
  clock.ms = 1'234;

  state.ClockMode = TClockMode::cmNormal;
  EXPECT_EQ(HiddenTickDelayMs(state, clock.Now()), 1000 - 555 + 2) << "a span of 5'555 ms";
  state.ClockMode = TClockMode::cmCountdown;
  EXPECT_EQ(HiddenTickDelayMs(state, clock.Now()), 1000 - 234 + 2) << "a span of 1'234 ms";

  state.ClockMode = TClockMode::cmNormal;
  // Adding 1'234 here would pass the 64-bit limit, so the sum must stop at kInt64Max. That ends in
  // 807, which makes the delay 195.
  state.AccumulatedMs = kInt64Max - 10;
  EXPECT_EQ(HiddenTickDelayMs(state, clock.Now()), 1000 - kInt64Max % 1000 + 2)
      << "the sum saturates as the tick's does";
}

TEST(HiddenTickDelay, ACountdownThatMissedItsEndTicksAsOnShowUntilItEnds) {
  FakeClock clock;
  ClockState state;
  state.ClockMode = TClockMode::cmCountdown;
  state.StartTime = clock.Now();
  state.CountdownSeconds = 3;
  // The countdown's 3 s passed 119 ms ago, the last millisecond of the end window, so the delay
  // still aims at the next whole second. One millisecond later the window is missed and the short
  // delay takes over.
  clock.ms = 3'119;
  EXPECT_EQ(HiddenTickDelayMs(state, clock.Now()), 1000 - 119 + 2) << "still in the end window";
  clock.ms = 3'120;
  EXPECT_EQ(HiddenTickDelayMs(state, clock.Now()), ShownTickMs) << "just past it";
  clock.ms = 2'500;
  EXPECT_EQ(HiddenTickDelayMs(state, clock.Now()), 502) << "time left: the next whole second";
}

// The window as the scheduling sees it: what the tray tip and the bell do, and when.
class TimedFace : public IClockFace {
 public:
  explicit TimedFace(const FakeClock& Clock) : clock_(Clock) {}

  struct Change {
    std::int64_t AtMs;
    std::string Tip;
  };
  std::vector<Change> tips;
  std::vector<std::int64_t> beeps;
  bool ticking = false;

  void SetFieldText(TimeField Field, const std::string& Text) override {
    // The enum value serves as the index, so the fields must number from 0 to 3 to stay inside the
    // array.
    fields_[static_cast<std::size_t>(Field)] = Text;
  }
  std::string FieldText(TimeField Field) const override {
    return fields_[static_cast<std::size_t>(Field)];
  }
  std::string RunCaption() const override { return caption_; }
  void SetRunCaption(const std::string& Caption) override { caption_ = Caption; }
  void SetTimerEnabled(bool Enabled) override { ticking = Enabled; }
  void SetTrayTip(const std::string& Tip) override {
    // A repeated text is dropped, so AtMs is when a tip first appeared. Without this the 10 ms run
    // would record far more entries than the hidden one and the two lists could not be compared.
    if (tips.empty() || tips.back().Tip != Tip) tips.push_back({clock_.ms, Tip});
  }
  bool AlwaysOnTopChecked() const override { return false; }
  void SetStayOnTop(bool) override {}
  void RestoreApplication() override {}
  void MessageBeep(unsigned) override { beeps.push_back(clock_.ms); }
  void AnnounceCountdownEnd() override {}
  void ProcessMessages() override {}

 private:
  // Held by reference so that later moves of the clock show in the stamps; the clock must outlive
  // the face.
  const FakeClock& clock_;
  std::array<std::string, 4> fields_{"00", "00", "00", "00"};
  std::string caption_ = "Start";
};

// One run of the clock: Start on show, the first tick 10 ms later, then minimized, its ticks coming
// either every 10 ms still or as the hidden schedule asks, each hidden one LateMs late.
struct ClockRun {
  std::vector<TimedFace::Change> Tips;
  std::vector<std::int64_t> Beeps;
  int Ticks = 0;
};

ClockRun RunMinimized(TClockMode Mode, std::int32_t CountdownSeconds, std::int64_t StartAtMs,
                      bool HiddenSchedule, std::int64_t LateMs, std::int64_t ForMs) {
  FakeClock clock;
  TimedFace face(clock);
  ClockState state;
  state.ClockMode = Mode;
  state.PresetSeconds = CountdownSeconds;
  state.CountdownSeconds = CountdownSeconds;
  StopWatchEngine engine(state, face, [&clock] { return clock.Now(); });
  engine.ApplySettings();
  // The clock moves after the settings are applied and before Start, so StartAtMs sets where
  // within a second the run begins.
  clock.ms = StartAtMs;
  engine.StartPanelClick();
  std::int64_t delay = ShownTickMs;
  ClockRun run;
  // Ends when the engine switches the timer off or ForMs has passed. The limit is tested before
  // each step, so the last tick may fall beyond it.
  while (face.ticking && clock.ms < StartAtMs + ForMs) {
    clock.ms += delay;
    engine.Timer1Timer();
    ++run.Ticks;
    // Asked after the tick, since the tick may change the state the delay depends on. LateMs is
    // added to hidden delays only; the first tick is on time in both kinds of run.
    delay = HiddenSchedule ? HiddenTickDelayMs(state, clock.Now()) + LateMs : ShownTickMs;
  }
  run.Tips = face.tips;
  run.Beeps = face.beeps;
  return run;
}

struct ScheduleRow {
  const char* Name;
  TClockMode Mode;
  std::int32_t CountdownSeconds;
  std::int64_t StartAtMs;
  std::int64_t LateMs;
};

TEST(HiddenSchedule, TipAndCountdownEndComeWithin10MsOfTheSecondAsWithTicksEvery10Ms) {
  // A hidden tick lands 2 + LateMs into its second, and the next delay subtracts that offset
  // again, so lateness does not build up: with 6 ms it stays at 8. Lateness up to 7 therefore
  // keeps within the 10 ms limit.
  const ScheduleRow rows[] = {
      {"stopwatch", TClockMode::cmNormal, 0, 0, 0},
      {"stopwatch started within a second, timer late", TClockMode::cmNormal, 0, 437, 6},
      {"countdown of 5 s", TClockMode::cmCountdown, 5, 0, 0},
      {"countdown of 5 s, timer late", TClockMode::cmCountdown, 5, 991, 7},
      {"countdown of 1 s ends at the first tick", TClockMode::cmCountdown, 1, 250, 0},
  };
  constexpr std::int64_t kRunMs = 8'000;
  for (const ScheduleRow& row : rows) {
    SCOPED_TRACE(row.Name);
    const ClockRun everyTenMs =
        RunMinimized(row.Mode, row.CountdownSeconds, row.StartAtMs, false, 0, kRunMs);
    const ClockRun hidden =
        RunMinimized(row.Mode, row.CountdownSeconds, row.StartAtMs, true, row.LateMs, kRunMs);

    ASSERT_EQ(hidden.Tips.size(), everyTenMs.Tips.size());
    for (std::size_t i = 0; i < hidden.Tips.size(); ++i) {
      SCOPED_TRACE(hidden.Tips[i].Tip);
      EXPECT_EQ(hidden.Tips[i].Tip, everyTenMs.Tips[i].Tip);
      // The shown seconds turn over at whole seconds after Start, in both modes.
      if (i > 0) {
        // The first entry is skipped because it is recorded whatever its text, so its time need
        // not mark a turn of the second.
        EXPECT_LE((hidden.Tips[i].AtMs - row.StartAtMs) % 1000, 10);
      }
    }
    ASSERT_EQ(hidden.Beeps.size(), everyTenMs.Beeps.size());
    for (std::size_t i = 0; i < hidden.Beeps.size(); ++i) {
      EXPECT_LE(hidden.Beeps[i] - everyTenMs.Beeps[i], 10);
      EXPECT_GE(hidden.Beeps[i] - everyTenMs.Beeps[i], -10);
      EXPECT_LT((hidden.Beeps[i] - row.StartAtMs) % 1000, 120);
    }
    // The punctual stopwatch ticks at 10 ms, then at 1'002 and so on to 8'002, nine in all against
    // a limit of ten.
    EXPECT_LE(hidden.Ticks, 2 + kRunMs / 1000) << "one tick a second";
  }
}

struct LateRow {
  const char* Name;
  std::int64_t StartAtMs;
  std::int64_t LateMs;
};

// A loaded machine, a slow clock read: a hidden tick that comes after the first 120 ms of the
// second in which the countdown ends used to be followed by one a second later, as late, forever.
TEST(HiddenSchedule, TicksLateEveryTimeStillEndAMinimizedCountdownWithinTwoSeconds) {
  // Each LateMs puts the regular hidden ticks at or past 120 ms into the second: 118 gives 120,
  // the first millisecond outside the window. After the missed end the steps are 10 + LateMs, here
  // 128, so the ticks move through the second from 120 to 888 and then reach 1'016, which is 16 ms
  // into the next one and inside a window again. Steps of 510 get there at once, from 502 to
  // 1'012.
  const LateRow rows[] = {
      {"ticks just too late for the end window", 0, 118},
      {"ticks 130 ms late", 0, 130},
      {"ticks 130 ms late, started within a second", 613, 130},
      {"ticks a quarter of a second late", 0, 250},
      {"ticks half a second late", 0, 500},
  };
  constexpr std::int64_t kRunMs = 12'000;
  for (const LateRow& row : rows) {
    SCOPED_TRACE(row.Name);
    const ClockRun everyTenMs =
        RunMinimized(TClockMode::cmCountdown, 5, row.StartAtMs, false, 0, kRunMs);
    const ClockRun hidden =
        RunMinimized(TClockMode::cmCountdown, 5, row.StartAtMs, true, row.LateMs, kRunMs);
    ASSERT_EQ(everyTenMs.Beeps.size(), 1U);
    ASSERT_EQ(hidden.Beeps.size(), 1U) << "the countdown never ended";
    // Being late may delay the end but must not bring it forward.
    EXPECT_GE(hidden.Beeps[0], everyTenMs.Beeps[0]);
    EXPECT_LT(hidden.Beeps[0] - everyTenMs.Beeps[0], 2'000);
    EXPECT_LT((hidden.Beeps[0] - row.StartAtMs) % 1000, 120) << "ended inside the end window";
    EXPECT_EQ(hidden.Tips.back().Tip, "00:00:00");
  }
}

}  // namespace
}  // namespace app
