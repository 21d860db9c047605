// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "app/StopWatchEngine.h"
#include "app/TimeArithmetic.h"
#include "platform/DateTime.h"
#include "platform/Exceptions.h"

namespace app {
namespace {

using platform::SteadyTime;

// Drives StopWatchEngine with a hand-set clock and a recording window, so hours of running time
// pass without waiting. Time moves when a test sets it, and the engine acts when a test clicks
// Start/Stop or Reset, applies settings or sends a tick. The engine shares ClockState with the
// fixture and reads the window's caption and time fields back as input, so tests check state,
// shown text and the order of calls. A countdown starts one second in the past, which explains
// many expected values: five seconds show 4 at once and end after four.
constexpr std::int64_t kSecond = 1000;
constexpr std::int64_t kMinute = 60 * kSecond;
constexpr std::int64_t kHour = 60 * kMinute;
constexpr std::int32_t kInt32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kInt64Max = std::numeric_limits<std::int64_t>::max();

// The machine's clocks: the boot clock that keeps time, and a wall clock that can be set anywhere
// without moving the boot clock. The engine reads them as the program does.
class FakeClock {
 public:
  // Milliseconds of boot time; the wall clock moves along.
  void Set(std::int64_t Ms) { ms_ = Ms; }
  std::int64_t Ms() const { return ms_; }
  // The wall clock set forward or back by hand, by NTP or at a change of daylight-saving time.
  void SetWallClockBy(std::int64_t Ms) { wallOffsetMs_ += Ms; }

  // Splits milliseconds into seconds and nanoseconds: 1500 ms becomes 1 s and 500000000 ns. Just
  // CLOCK_REALTIME follows the wall offset; other clock ids get the boot time.
  timespec Read(clockid_t Clock) const {
    const std::int64_t ms = Clock == CLOCK_REALTIME ? kWallAtBootMs + ms_ + wallOffsetMs_ : ms_;
    return timespec{static_cast<time_t>(ms / kSecond), static_cast<long>(ms % kSecond) * 1000000};
  }
  SteadyTime Now() const {
    // Passes the clock reader to the program's own SteadyNow(), so its choice of clock is tested
    // too. If it asked for the wall clock, the steps made by SetWallClockBy() would show in the
    // results.
    return platform::SteadyNow([this](clockid_t Clock) { return Read(Clock); });
  }

 private:
  // 15 December 2026, 00:00 UTC.
  static constexpr std::int64_t kWallAtBootMs = 1797292800000;
  // Boot time starts at ten hours, so a start point one second earlier is still positive.
  std::int64_t ms_ = 10 * kHour;
  std::int64_t wallOffsetMs_ = 0;
};

// The clock window as far as the engine sees it; keeps every call in order.
class RecordingFace : public IClockFace {
 public:
  std::map<TimeField, std::string> fields{{TimeField::Hours, "00"},
                                          {TimeField::Minutes, "00"},
                                          {TimeField::Seconds, "00"},
                                          {TimeField::Hundredths, "00"}};
  std::string caption = "Start";
  bool timerEnabled = false;
  std::string tip = "Quorbel StopWatch";
  bool alwaysOnTopChecked = false;
  bool stayOnTop = false;
  int restores = 0;
  std::vector<unsigned> beeps;
  int messageRuns = 0;
  std::vector<std::string> log;
  // Lets a test run code in the middle of a tick, as a click handled during message processing
  // would.
  std::function<void()> onProcessMessages;

  // hh:mm:ss:cc as the window shows it.
  std::string Shown() const {
    return fields.at(TimeField::Hours) + ":" + fields.at(TimeField::Minutes) + ":" +
           fields.at(TimeField::Seconds) + ":" + fields.at(TimeField::Hundredths);
  }

  void SetFieldText(TimeField Field, const std::string& Text) override {
    fields[Field] = Text;
    log.push_back("field " + FieldName(Field) + " " + Text);
  }
  std::string FieldText(TimeField Field) const override { return fields.at(Field); }
  std::string RunCaption() const override { return caption; }
  void SetRunCaption(const std::string& Caption) override {
    caption = Caption;
    log.push_back("caption " + Caption);
  }
  void SetTimerEnabled(bool Enabled) override {
    timerEnabled = Enabled;
    log.push_back(Enabled ? "timer on" : "timer off");
  }
  void SetTrayTip(const std::string& Tip) override {
    tip = Tip;
    log.push_back("tip " + Tip);
  }
  bool AlwaysOnTopChecked() const override { return alwaysOnTopChecked; }
  void SetStayOnTop(bool StayOnTop) override {
    stayOnTop = StayOnTop;
    log.push_back(StayOnTop ? "style stay-on-top" : "style normal");
  }
  void RestoreApplication() override {
    ++restores;
    log.push_back("restore");
  }
  void MessageBeep(unsigned Type) override {
    beeps.push_back(Type);
    log.push_back("beep " + std::to_string(Type));
  }
  void AnnounceCountdownEnd() override { log.push_back("announce end"); }
  void ProcessMessages() override {
    ++messageRuns;
    // Logged before the hook runs, so entries made by a nested handler follow this one.
    log.push_back("process messages");
    if (onProcessMessages) onProcessMessages();
  }

 private:
  static std::string FieldName(TimeField Field) {
    switch (Field) {
      case TimeField::Hours:
        return "hours";
      case TimeField::Minutes:
        return "minutes";
      case TimeField::Seconds:
        return "seconds";
      case TimeField::Hundredths:
        return "hundredths";
    }
    return "?";
  }
};

class EngineTest : public testing::Test {
 protected:
  FakeClock clock;
  RecordingFace face;
  ClockState state;
  // Holds references to the state and the face and reads the clock through the fixture, so it is
  // declared after all three.
  StopWatchEngine engine{state, face, [this] { return clock.Now(); }};
  std::int64_t pressedAt = 0;

  // Sets the preset and the countdown's start point alike, then applies the settings so that the
  // fields show the preset. That last step matters, because Start takes its starting time from the
  // shown fields.
  void UseCountdown(std::int32_t Hours, std::int32_t Minutes, std::int32_t Seconds) {
    state.ClockMode = TClockMode::cmCountdown;
    state.PresetHours = state.CountdownHours = Hours;
    state.PresetMinutes = state.CountdownMinutes = Minutes;
    state.PresetSeconds = state.CountdownSeconds = Seconds;
    engine.ApplySettings();
  }

  // Presses Start/Stop at the clock's current time.
  void Press() {
    // Noted before the click, as later ticks and presses are given relative to this moment.
    pressedAt = clock.Ms();
    engine.StartPanelClick();
  }
  void PressAt(std::int64_t Ms) {
    // Callers pass pressedAt plus a delay. The sum is worked out before Press() replaces
    // pressedAt, so the delay counts from the previous press.
    clock.Set(Ms);
    Press();
  }
  // A tick this long after the last press of Start/Stop.
  void TickAfterPress(std::int64_t Ms) {
    clock.Set(pressedAt + Ms);
    engine.Timer1Timer();
  }
  // Ticks every 10 ms until the timer goes off; returns how long after the press it went off.
  std::int64_t TickUntilStopped(std::vector<std::string>& SecondsShown) {
    for (std::int64_t after = 10; after < 10 * kMinute; after += 10) {
      // Each tick is placed from the press, so the steps don't add up any error.
      TickAfterPress(after);
      // Checked before the field is noted, because the end of a countdown puts the preset back on
      // show and that must not count as a second shown.
      if (!face.timerEnabled) return after;
      if (SecondsShown.empty() || SecondsShown.back() != face.fields[TimeField::Seconds]) {
        SecondsShown.push_back(face.fields[TimeField::Seconds]);
      }
    }
    // The timer was still on after ten minutes of clock time. The limit keeps a countdown that
    // doesn't end from looping forever.
    return -1;
  }
};

// --- Counting up ---

struct StopwatchCase {
  std::string name;
  std::int64_t elapsedMs;
  std::string shown;
  std::string tip;
};

class StopwatchShowTest : public EngineTest, public testing::WithParamInterface<StopwatchCase> {};

TEST_P(StopwatchShowTest, ShowsTheTimeSinceStartWithoutWrappingTheHours) {
  const StopwatchCase& c = GetParam();
  Press();
  TickAfterPress(c.elapsedMs);
  EXPECT_EQ(face.Shown(), c.shown);
  EXPECT_EQ(face.tip, c.tip);
  EXPECT_EQ(face.caption, "Stop");
  EXPECT_TRUE(face.timerEnabled);
}

// Fractions are cut, not rounded: 5678 ms show as 05:67 and 59995 ms as 59:99. Hours go on past 99
// and take as many digits as they need, so 36524 days give 876576 hours. The function at the end
// names each test after its case, so names must be unique and hold no blanks.
INSTANTIATE_TEST_SUITE_P(
    Runs, StopwatchShowTest,
    testing::Values(StopwatchCase{"OneHourTwoMinutesAndFiveSeconds", kHour + 2 * kMinute + 5678,
                                  "01:02:05:67", "01:02:05"},
                    StopwatchCase{"JustUnderAMinute", 59995, "00:00:59:99", "00:00:59"},
                    StopwatchCase{"HundredHours", 100 * kHour + 5, "100:00:00:00", "100:00:00"},
                    StopwatchCase{"HundredFiftyHoursAndAMinute", 150 * kHour + kMinute + 5,
                                  "150:01:00:00", "150:01:00"},
                    // More seconds than a 32-bit integer holds.
                    StopwatchCase{"HundredYears", 36524 * 24 * kHour + 5, "876576:00:00:00",
                                  "876576:00:00"}),
    [](const testing::TestParamInfo<StopwatchCase>& info) { return info.param.name; });

TEST_F(EngineTest, TwoRunsOfSixTenthsAddUp) {
  Press();
  TickAfterPress(600);
  // Stops at the moment of the last tick, so the total and the shown time agree at 600 ms.
  PressAt(pressedAt + 600);
  EXPECT_EQ(face.caption, "Start");
  EXPECT_FALSE(face.timerEnabled);
  EXPECT_EQ(face.Shown(), "00:00:00:60");

  // The five seconds between stop and start must not count. The second run adds its 600 ms to the
  // stored 600, giving 1.20 seconds.
  PressAt(pressedAt + 5 * kSecond);
  TickAfterPress(600);
  EXPECT_EQ(face.Shown(), "00:00:01:20");
  EXPECT_EQ(face.tip, "00:00:01");
  PressAt(pressedAt + 600);
  EXPECT_EQ(state.AccumulatedMs, 1200);
}

TEST_F(EngineTest, StopKeepsTheLastTimeShownAndTheTip) {
  Press();
  TickAfterPress(3 * kSecond + 255);
  // Stopping doesn't refresh the display: the last tick was at 3.255 seconds, so 03:25 stays. The
  // total still takes the full 4505 ms up to the click.
  PressAt(pressedAt + 4 * kSecond + 505);
  EXPECT_EQ(face.Shown(), "00:00:03:25");
  EXPECT_EQ(face.tip, "00:00:03");
  EXPECT_EQ(state.AccumulatedMs, 4505);
}

// The shown time once went back by an hour at a change of daylight-saving time and then counted
// down; a countdown ended early when the wall clock was set forward.
struct WallClockStepCase {
  std::string name;
  TClockMode mode;
  std::vector<std::int64_t> steps;
};

class WallClockStepTest : public EngineTest,
                          public testing::WithParamInterface<WallClockStepCase> {};

TEST_P(WallClockStepTest, NeverMovesTheTimeShown) {
  const WallClockStepCase& c = GetParam();
  // Ten seconds are enough for the longest list: after five ticks the countdown shows 4 and is
  // still running.
  if (c.mode == TClockMode::cmCountdown) UseCountdown(0, 0, 10);
  Press();
  for (std::size_t i = 0; i < c.steps.size(); ++i) {
    clock.SetWallClockBy(c.steps[i]);
    const std::int64_t second = static_cast<std::int64_t>(i) + 1;
    TickAfterPress(second * kSecond + 5);
    // One tick per step, a second apart. Counting up shows the number of seconds, while counting
    // down is one further along from the start: the first tick shows 10 - 1 - 1 = 8.
    const std::int64_t shown = c.mode == TClockMode::cmCountdown ? 10 - 1 - second : second;
    EXPECT_EQ(face.Shown(), "00:00:0" + std::to_string(shown) + ":00") << "after step " << i;
    EXPECT_EQ(face.caption, "Stop");
  }
  PressAt(pressedAt + 8 * kSecond + 5);
  // The countdown's total has an extra 1000 ms because its start time is set one second early.
  EXPECT_EQ(state.AccumulatedMs, c.mode == TClockMode::cmCountdown ? 9005 : 8005);
  EXPECT_TRUE(face.beeps.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Steps, WallClockStepTest,
    testing::Values(
        WallClockStepCase{"CountingUpThroughSummerTime", TClockMode::cmNormal, {kHour, -kHour}},
        WallClockStepCase{"CountingUpBackAndForth",
                          TClockMode::cmNormal,
                          {-kHour, -24 * kHour, 365 * 24 * kHour, 1, -kSecond}},
        WallClockStepCase{"CountingDownBackAndForth",
                          TClockMode::cmCountdown,
                          {kHour, -2 * kHour, 24 * kHour, -kMinute, kSecond}}),
    [](const testing::TestParamInfo<WallClockStepCase>& info) { return info.param.name; });

TEST_F(EngineTest, AnyCaptionOtherThanStartCountsAsRunning) {
  // The caption is the engine's record of whether it runs, and the comparison is exact. Lower-case
  // "start" therefore counts as running, and the click stops the clock.
  face.caption = "start";
  Press();
  EXPECT_EQ(face.caption, "Start");
  EXPECT_FALSE(face.timerEnabled);
}

// --- Counting down ---

struct CountdownCase {
  std::string name;
  std::int32_t hours;
  std::int32_t minutes;
  std::int32_t seconds;
  std::int64_t afterPressMs;
  std::string shown;
};

class CountdownShowTest : public EngineTest, public testing::WithParamInterface<CountdownCase> {};

TEST_P(CountdownShowTest, ShowsThePresetLessTheSecondsSinceOneSecondBeforeStart) {
  const CountdownCase& c = GetParam();
  UseCountdown(c.hours, c.minutes, c.seconds);
  Press();
  TickAfterPress(c.afterPressMs);
  EXPECT_EQ(face.Shown(), c.shown);
  // The tip is the shown text without its last three characters, the colon and the hundredths.
  EXPECT_EQ(face.tip, c.shown.substr(0, c.shown.size() - 3));
  EXPECT_EQ(face.caption, "Stop");
  EXPECT_TRUE(face.timerEnabled);
  EXPECT_TRUE(face.beeps.empty());
}

// Take the first row: 60 whole seconds plus the early one make 61, and 3600 - 61 leaves 58:59. The
// hundredths aren't subtracted; they count up within each second. Minutes and seconds above 59
// carry over: 75 minutes and 90 seconds are 4590 seconds, less one is 01:16:29. The largest
// presets need 64-bit sums.
INSTANTIATE_TEST_SUITE_P(
    Presets, CountdownShowTest,
    testing::Values(
        CountdownCase{"HourLessSixtyOneSeconds", 1, 0, 0, 60 * kSecond + 515, "00:58:59:51"},
        CountdownCase{"FiveSecondsAtOnceShowFour", 0, 0, 5, 15, "00:00:04:01"},
        CountdownCase{"HundredthsCountUpAtTheStartOfASecond", 0, 1, 0, 15, "00:00:59:01"},
        CountdownCase{"HundredthsCountUpToTheEndOfASecond", 0, 1, 0, 985, "00:00:59:98"},
        CountdownCase{"HundredFiftyHours", 150, 0, 0, 15, "149:59:59:01"},
        CountdownCase{"UnnormalisedPreset", 0, 75, 90, 15, "01:16:29:01"},
        CountdownCase{"LargestHoursPreset", kInt32Max, 0, 0, 15, "2147483646:59:59:01"},
        CountdownCase{"LargestPresetEverywhere", kInt32Max, kInt32Max, kInt32Max, 15,
                      "2183871564:21:06:01"}),
    [](const testing::TestParamInfo<CountdownCase>& info) { return info.param.name; });

TEST_F(EngineTest, CountdownOfFiveSecondsShowsFourToOneAndEndsFourSecondsAfterStart) {
  UseCountdown(0, 0, 5);
  Press();
  std::vector<std::string> secondsShown;
  const std::int64_t endedAfter = TickUntilStopped(secondsShown);

  EXPECT_EQ(secondsShown, (std::vector<std::string>{"04", "03", "02", "01"}));
  // With the early second counted, the fifth second is reached 4000 ms after the press, and that
  // tick ends the countdown.
  EXPECT_EQ(endedAfter, 4000);
  // The end puts the preset back in the fields but leaves the tip at the last running time, so the
  // two differ.
  EXPECT_EQ(face.Shown(), "00:00:05:00");
  EXPECT_EQ(face.caption, "Start");
  EXPECT_EQ(face.beeps, std::vector<unsigned>{0});
  EXPECT_EQ(face.restores, 1);
  EXPECT_EQ(face.tip, "00:00:01");
}

TEST_F(EngineTest, CountdownEndStopsThenShowsThePresetThenRestoresBeepsAnnouncesAndRunsMessages) {
  // One second is used up by the early start, so the first tick already ends the countdown.
  UseCountdown(0, 0, 1);
  face.alwaysOnTopChecked = true;
  Press();
  // Drops the entries made by the settings and the start, so the list holds the tick's calls
  // alone.
  face.log.clear();
  TickAfterPress(15);
  // The order is the point: the timer goes off and the caption changes before messages are
  // processed. A click handled there finds a stopped clock with the preset on show, and can start
  // a new countdown.
  EXPECT_EQ(face.log,
            (std::vector<std::string>{"field hundredths 01", "timer off", "caption Start",
                                      "style stay-on-top", "field seconds 01", "field minutes 00",
                                      "field hours 00", "field hundredths 00", "restore", "beep 0",
                                      "announce end", "process messages"}));
}

TEST_F(EngineTest, CountdownFromZeroEndsAtTheFirstTick) {
  UseCountdown(0, 0, 0);
  Press();
  // Starting from zero does run. The end is noticed by a tick and not by the click.
  EXPECT_EQ(face.caption, "Stop");
  TickAfterPress(10);
  EXPECT_EQ(face.caption, "Start");
  EXPECT_FALSE(face.timerEnabled);
  EXPECT_EQ(face.Shown(), "00:00:00:00");
  EXPECT_EQ(face.beeps.size(), 1u);
}

TEST_F(EngineTest, CountdownPastZeroOutsideTheFirstHundredTwentyMsShowsZerosAndEndsNextSecond) {
  UseCountdown(0, 10, 0);
  Press();
  // Time is long past zero, but this tick falls in the middle of a second. It shows zeros with the
  // running hundredths and doesn't end the countdown.
  TickAfterPress(kHour + 500);  // the machine slept for an hour
  EXPECT_EQ(face.Shown(), "00:00:00:50");
  EXPECT_EQ(face.caption, "Stop");
  EXPECT_TRUE(face.beeps.empty());
  TickAfterPress(kHour + 995);
  EXPECT_TRUE(face.beeps.empty());
  // Five milliseconds into the next second the end is accepted. The ticks at 500 and 995 ms into a
  // second were not.
  TickAfterPress(kHour + kSecond + 5);
  EXPECT_EQ(face.caption, "Start");
  EXPECT_EQ(face.beeps.size(), 1u);
}

TEST_F(EngineTest, StopAndStartInCountdownDropsTheFractionAndAnotherSecond) {
  UseCountdown(0, 10, 0);
  Press();
  // 269 whole seconds and the early one make 270, and 600 - 270 = 330 seconds, shown as 05:30.
  TickAfterPress(269475);
  EXPECT_EQ(face.Shown(), "00:05:30:47");
  PressAt(pressedAt + 269480);
  PressAt(pressedAt + kMinute);
  // Start reads the hours, minutes and seconds shown as its new starting point. The 47 hundredths
  // are lost, and the early second is taken off again, so the next tick shows 05:29.
  EXPECT_EQ(state.CountdownHours, 0);
  EXPECT_EQ(state.CountdownMinutes, 5);
  EXPECT_EQ(state.CountdownSeconds, 30);
  TickAfterPress(15);
  EXPECT_EQ(face.Shown(), "00:05:29:01");
}

TEST_F(EngineTest, StopInCountdownAddsTheRunWithItsEarlySecondToTheTotal) {
  UseCountdown(0, 10, 0);
  Press();
  PressAt(pressedAt + 2 * kSecond);
  // Two seconds were run, and the start lay one second before the click, so 3000 ms are added.
  EXPECT_EQ(state.AccumulatedMs, 3000);
  state.ClockMode = TClockMode::cmNormal;
  engine.ApplySettings();
  PressAt(pressedAt + kMinute);
  TickAfterPress(505);
  // The total carries over into counting up: 3000 ms from the countdown and 505 ms of this run
  // show as 3 seconds.
  EXPECT_EQ(face.fields[TimeField::Seconds], "03");
}

// --- Reset ---

TEST_F(EngineTest, ResetWhileCountingUpDropsEarlierRunsAndTheCurrentRunGoesOn) {
  Press();
  PressAt(pressedAt + 2 * kSecond);
  PressAt(pressedAt + 10 * kSecond);
  TickAfterPress(3005);
  // Two seconds from the first run and three from the second.
  EXPECT_EQ(face.Shown(), "00:00:05:00");
  face.log.clear();

  engine.ResetPanelClick();
  EXPECT_EQ(face.Shown(), "00:00:00:00");
  // Reset clears the total of earlier runs but doesn't move the start time. The current run
  // therefore goes on, and the tick at 4005 ms shows 4 seconds, not 1.
  EXPECT_EQ(state.AccumulatedMs, 0);
  // The tip waits for the next tick; Reset writes the four fields and nothing else.
  EXPECT_EQ(face.tip, "00:00:05");
  EXPECT_EQ(face.caption, "Stop");
  EXPECT_TRUE(face.timerEnabled);
  EXPECT_EQ(face.log, (std::vector<std::string>{"field hundredths 00", "field seconds 00",
                                                "field minutes 00", "field hours 00"}));

  TickAfterPress(4005);
  EXPECT_EQ(face.Shown(), "00:00:04:00");
}

TEST_F(EngineTest, ResetWhileCountingDownShowsThePresetThenCountsFromItSinceTheLastStart) {
  UseCountdown(0, 10, 0);
  Press();
  TickAfterPress(30005);
  EXPECT_EQ(face.Shown(), "00:09:29:00");
  PressAt(pressedAt + 30005);
  PressAt(pressedAt + 30 * kSecond);
  TickAfterPress(20005);
  // The second countdown began at the 09:29 on show, and 20 seconds plus the early one leave
  // 09:08.
  EXPECT_EQ(face.Shown(), "00:09:08:00");

  engine.ResetPanelClick();
  EXPECT_EQ(face.Shown(), "00:10:00:00");
  EXPECT_EQ(face.tip, "00:09:08");
  EXPECT_EQ(face.caption, "Stop");
  EXPECT_EQ(state.CountdownMinutes, 10);
  EXPECT_EQ(state.AccumulatedMs, 0);

  TickAfterPress(20505);
  // Reset restores the starting point but not the start time. The 20 seconds already run and the
  // early one come off the full ten minutes, so the display drops from 10:00 to 09:39.
  EXPECT_EQ(face.Shown(), "00:09:39:50");
}

// Between two runs, with the clock stopped: Reset, or settings applied, then Start again.
enum class BetweenRuns { Reset, ApplySettings };

struct BetweenRunsCase {
  std::string name;
  bool countdownOfTwoMinutes;
  std::int64_t runMs;  // ticked at its end, then stopped
  std::string shownWhenStopped;
  BetweenRuns action;
  std::string shownAfterwards;
  std::int64_t nextTickMs;  // the next run's first tick, after its Start
  std::string shownAtNextTick;
};

class BetweenRunsTest : public EngineTest, public testing::WithParamInterface<BetweenRunsCase> {};

TEST_P(BetweenRunsTest, DecidesWhereTheNextRunStarts) {
  const BetweenRunsCase& c = GetParam();
  if (c.countdownOfTwoMinutes) UseCountdown(0, 2, 0);
  Press();
  TickAfterPress(c.runMs);
  // Stops at the moment of the tick, so the fields show the end of the run.
  PressAt(pressedAt + c.runMs);
  EXPECT_EQ(face.Shown(), c.shownWhenStopped);
  if (c.action == BetweenRuns::Reset) engine.ResetPanelClick();
  if (c.action == BetweenRuns::ApplySettings) engine.ApplySettings();
  EXPECT_EQ(face.Shown(), c.shownAfterwards);
  PressAt(pressedAt + kMinute);
  TickAfterPress(c.nextTickMs);
  EXPECT_EQ(face.Shown(), c.shownAtNextTick);
}

// Reset clears the total, so the next run starts afresh. Applying settings while counting up also
// shows zeros but keeps the total: 5000 ms stored and 1005 ms run give 6 seconds at the next tick.
INSTANTIATE_TEST_SUITE_P(
    Actions, BetweenRunsTest,
    testing::Values(BetweenRunsCase{"ResetCountingUpStartsTheNextRunFromZero", false, 7000,
                                    "00:00:07:00", BetweenRuns::Reset, "00:00:00:00", 1005,
                                    "00:00:01:00"},
                    BetweenRunsCase{"ResetCountingDownStartsTheNextRunFromThePreset", true, 30005,
                                    "00:01:29:00", BetweenRuns::Reset, "00:02:00:00", 15,
                                    "00:01:59:01"},
                    BetweenRunsCase{"SettingsAppliedCountingUpKeepTheTotalForTheNextStart", false,
                                    5000, "00:00:05:00", BetweenRuns::ApplySettings, "00:00:00:00",
                                    1005, "00:00:06:00"}),
    [](const testing::TestParamInfo<BetweenRunsCase>& info) { return info.param.name; });

// --- Settings ---

struct ApplyCase {
  std::string name;
  TClockMode mode;
  bool alwaysOnTop;
  std::string shown;
};

class ApplySettingsTest : public EngineTest, public testing::WithParamInterface<ApplyCase> {};

TEST_P(ApplySettingsTest, SetsTheStyleAndShowsTheStartingTimeOfTheMode) {
  const ApplyCase& c = GetParam();
  // Starting values that differ from what the settings show, or that must survive them, so that
  // both kinds of result can be seen.
  face.fields[TimeField::Hundredths] = "42";
  face.tip = "00:00:07";
  face.caption = "Stop";
  state.AccumulatedMs = 7000;
  state.ClockMode = c.mode;
  state.PresetHours = 1;
  state.PresetMinutes = 2;
  state.PresetSeconds = 3;
  face.alwaysOnTopChecked = c.alwaysOnTop;
  // The opposite of the expected style, so the call has to set it.
  face.stayOnTop = !c.alwaysOnTop;

  engine.ApplySettings();

  EXPECT_EQ(face.stayOnTop, c.alwaysOnTop);
  EXPECT_EQ(face.Shown(), c.shown);
  EXPECT_EQ(face.tip, "00:00:07");
  EXPECT_EQ(face.caption, "Stop");
  EXPECT_EQ(state.AccumulatedMs, 7000);
  // Applying settings shows the preset but doesn't copy it to the countdown's start point. Start
  // does that later, from the shown fields.
  EXPECT_EQ(state.CountdownHours, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ApplySettingsTest,
    testing::Values(ApplyCase{"TimerOnTop", TClockMode::cmNormal, true, "00:00:00:00"},
                    ApplyCase{"TimerNormal", TClockMode::cmNormal, false, "00:00:00:00"},
                    ApplyCase{"CountdownOnTop", TClockMode::cmCountdown, true, "01:02:03:00"},
                    ApplyCase{"CountdownNormal", TClockMode::cmCountdown, false, "01:02:03:00"}),
    [](const testing::TestParamInfo<ApplyCase>& info) { return info.param.name; });

TEST_F(EngineTest, ATickInAnUnknownModeDoesNothing) {
  Press();
  // A value outside the two modes used here. The empty log shows that such a tick doesn't process
  // messages either.
  state.ClockMode = static_cast<TClockMode>(2);
  face.log.clear();
  TickAfterPress(5 * kSecond);
  EXPECT_TRUE(face.log.empty());
}

// --- Handlers nested in a tick ---

TEST_F(EngineTest, StartPressedWhileTheLastCountdownTickRunsMessagesBeginsAFreshCountdown) {
  UseCountdown(0, 0, 5);
  Press();
  TickAfterPress(2015);
  int nested = 0;
  face.onProcessMessages = [&] {
    // Clicks during the first message run alone, so the later ones can't stop the clock again.
    if (nested++ == 0) engine.StartPanelClick();
  };
  TickAfterPress(4015);

  EXPECT_EQ(face.beeps.size(), 1u);
  EXPECT_EQ(face.caption, "Stop");
  EXPECT_TRUE(face.timerEnabled);
  // The preset was put back before messages ran, so the nested Start reads 5 seconds. The rest of
  // the outer tick must not write over the new countdown's display or state.
  EXPECT_EQ(face.Shown(), "00:00:05:00");
  EXPECT_EQ(state.CountdownSeconds, 5);
  EXPECT_EQ(state.StartTime, ShiftSeconds(clock.Now(), -1));

  face.onProcessMessages = nullptr;
  // pressedAt still holds the first press, as the nested click didn't go through Press(). The new
  // countdown began at 4015 ms, so this is 15 ms into it and shows 04:01.
  TickAfterPress(4030);
  EXPECT_EQ(face.Shown(), "00:00:04:01");
}

TEST_F(EngineTest, StopPressedWhileATickRunsMessagesKeepsWhatTheTickShowed) {
  Press();
  int nested = 0;
  face.onProcessMessages = [&] {
    if (nested++ == 0) engine.StartPanelClick();
  };
  // An ordinary tick processes messages too, after writing its time. The nested click therefore
  // stops a clock that already shows 12:34.
  TickAfterPress(12345);

  EXPECT_EQ(face.caption, "Start");
  EXPECT_FALSE(face.timerEnabled);
  EXPECT_EQ(face.Shown(), "00:00:12:34");
  EXPECT_EQ(face.tip, "00:00:12");
  EXPECT_EQ(state.AccumulatedMs, 12345);
  // The nested stop is the last entry, so the tick wrote nothing after its messages were handled.
  EXPECT_EQ(face.log.back(), "timer off");
}

// --- Numbers beyond what the fields were made for ---

TEST_F(EngineTest, ATotalNearTheSixtyFourBitLimitSaturates) {
  // Room for 10 ms more, while the run lasts 1000. The sum stays at the largest value instead of
  // turning negative, both on the display and in the total kept at the stop.
  state.AccumulatedMs = kInt64Max - 10;
  Press();
  TickAfterPress(kSecond);
  EXPECT_EQ(face.Shown(), "2562047788015:12:55:80");
  PressAt(pressedAt + kSecond);
  EXPECT_EQ(state.AccumulatedMs, kInt64Max);
}

TEST_F(EngineTest, NegativePresetShowsZerosAndTheCountdownStartsFromWhatIsShown) {
  UseCountdown(-1, std::numeric_limits<std::int32_t>::min(), 30);
  // Each part is limited on its own: negative hours and minutes show as 00 and don't reduce the 30
  // seconds.
  EXPECT_EQ(face.Shown(), "00:00:30:00");
  Press();
  EXPECT_EQ(state.CountdownHours, 0);
  EXPECT_EQ(state.CountdownMinutes, 0);
  TickAfterPress(15);
  EXPECT_EQ(face.Shown(), "00:00:29:01");
}

TEST_F(EngineTest, NegativePresetLeftInTheCountdownStartPointEndsAtOnce) {
  UseCountdown(std::numeric_limits<std::int32_t>::min(), 0, 0);
  // Sets up a running countdown by hand, without Start. A click would read the zeros on show and
  // replace the negative starting point this test needs.
  face.caption = "Stop";
  face.timerEnabled = true;
  state.StartTime = clock.Now();
  pressedAt = clock.Ms();
  TickAfterPress(5);
  EXPECT_EQ(face.caption, "Start");
  EXPECT_EQ(face.beeps.size(), 1u);
}

// A time field and a text in it that Start can't turn into a 32-bit number.
struct BadFieldCase {
  std::string name;
  TimeField field;
  std::string text;
};

class StartWithBadFieldTest : public EngineTest,
                              public testing::WithParamInterface<BadFieldCase> {};

TEST_P(StartWithBadFieldTest, RaisesAndLeavesTheClockStoppedAsItWas) {
  const BadFieldCase& c = GetParam();
  UseCountdown(0, 1, 0);
  // A recognisable value, so a start that set the time before failing would be noticed.
  state.StartTime = 1234;
  face.fields[c.field] = c.text;
  face.log.clear();

  // All fields must be converted before anything changes. The exception leaves the caption, the
  // timer, the start time and the countdown's start point as they were, and the log empty.
  EXPECT_THROW(engine.StartPanelClick(), platform::EConvertError);
  EXPECT_EQ(face.caption, "Start");
  EXPECT_FALSE(face.timerEnabled);
  EXPECT_TRUE(face.log.empty());
  EXPECT_EQ(state.StartTime, 1234);
  EXPECT_EQ(state.CountdownMinutes, 1);
}

// The hours text is a number, but 2183871564 is above the 32-bit limit of 2147483647.
INSTANTIATE_TEST_SUITE_P(
    Texts, StartWithBadFieldTest,
    testing::Values(BadFieldCase{"LettersInSeconds", TimeField::Seconds, "ab"},
                    BadFieldCase{"EmptyMinutes", TimeField::Minutes, ""},
                    BadFieldCase{"HoursBeyondThirtyTwoBits", TimeField::Hours, "2183871564"}),
    [](const testing::TestParamInfo<BadFieldCase>& info) { return info.param.name; });

TEST_F(EngineTest, HoursBeyondThirtyTwoBitsAfterAStopRefuseTheNextStart) {
  UseCountdown(kInt32Max, kInt32Max, kInt32Max);
  Press();
  TickAfterPress(15);
  // The stop leaves the last tick's text in place. Those hours are the sum of three large parts
  // and no longer fit the 32-bit number that Start reads from the field.
  PressAt(pressedAt + 20);
  EXPECT_EQ(face.fields[TimeField::Hours], "2183871564");
  EXPECT_THROW(engine.StartPanelClick(), platform::EConvertError);
  EXPECT_EQ(face.caption, "Start");
  EXPECT_FALSE(face.timerEnabled);
}

struct TwoDigitsCase {
  std::string name;
  std::int64_t value;
  std::string text;
};

class TwoDigitsTest : public testing::TestWithParam<TwoDigitsCase> {};

TEST_P(TwoDigitsTest, GivesAtLeastTwoDigits) {
  EXPECT_EQ(StopWatchEngine::TwoDigits(GetParam().value), GetParam().text);
}

// Negative numbers give "00" and not a minus sign. Numbers of three or more digits are written in
// full, with nothing cut off.
INSTANTIATE_TEST_SUITE_P(
    Values, TwoDigitsTest,
    testing::Values(TwoDigitsCase{"Zero", 0, "00"}, TwoDigitsCase{"Nine", 9, "09"},
                    TwoDigitsCase{"Ten", 10, "10"}, TwoDigitsCase{"NinetyNine", 99, "99"},
                    TwoDigitsCase{"Hundred", 100, "100"},
                    TwoDigitsCase{"Largest", kInt64Max, "9223372036854775807"},
                    TwoDigitsCase{"MinusOne", -1, "00"},
                    TwoDigitsCase{"Smallest", std::numeric_limits<std::int64_t>::min(), "00"}),
    [](const testing::TestParamInfo<TwoDigitsCase>& info) { return info.param.name; });

struct TotalSecondsCase {
  std::string name;
  std::int32_t hours;
  std::int32_t minutes;
  std::int32_t seconds;
  std::int64_t total;
};

class TotalSecondsTest : public testing::TestWithParam<TotalSecondsCase> {};

// A countdown that has not begun has its whole length left.
TEST_P(TotalSecondsTest, NeverOverflows) {
  const TotalSecondsCase& c = GetParam();
  ClockState state;
  state.CountdownHours = c.hours;
  state.CountdownMinutes = c.minutes;
  state.CountdownSeconds = c.seconds;
  // Zero seconds have passed, so the result is the plain sum of the three parts in seconds, with
  // no early second taken off.
  EXPECT_EQ(SecondsLeft(state, 0), c.total);
}

// One hour, two minutes and three seconds are 3600 + 120 + 3 = 3723. With all parts at a limit the
// sum is 3661 times that limit, far outside 32 bits, so the multiplication must be done in 64.
// Negative parts are added as they are here; they aren't raised to zero as in the display.
INSTANTIATE_TEST_SUITE_P(
    Presets, TotalSecondsTest,
    testing::Values(TotalSecondsCase{"OneTwoThree", 1, 2, 3, 3723},
                    TotalSecondsCase{"LargestDialogChoice", 23, 59, 59, 86399},
                    TotalSecondsCase{"LargestHours", kInt32Max, 0, 0, 7730941129200},
                    TotalSecondsCase{"LargestEverywhere", kInt32Max, kInt32Max, kInt32Max,
                                     7861937631667},
                    TotalSecondsCase{"SmallestEverywhere", std::numeric_limits<std::int32_t>::min(),
                                     std::numeric_limits<std::int32_t>::min(),
                                     std::numeric_limits<std::int32_t>::min(), -7861937635328}),
    [](const testing::TestParamInfo<TotalSecondsCase>& info) { return info.param.name; });

}  // namespace
}  // namespace app
