// SPDX-License-Identifier: MIT
// Cost of the clock's work per 10 ms tick, without any window: what the engine itself adds.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "app/StopWatchEngine.h"
#include "platform/DateTime.h"

namespace {

class NullFace : public app::IClockFace {
 public:
  void SetFieldText(app::TimeField Field, const std::string& Text) override {
    fields_[static_cast<std::size_t>(Field)] = Text;
  }
  std::string FieldText(app::TimeField Field) const override {
    return fields_[static_cast<std::size_t>(Field)];
  }
  std::string RunCaption() const override { return caption_; }
  void SetRunCaption(const std::string& Caption) override { caption_ = Caption; }
  void SetTimerEnabled(bool) override {}
  void SetTrayTip(const std::string& Tip) override { benchmark::DoNotOptimize(Tip.data()); }
  bool AlwaysOnTopChecked() const override { return false; }
  void SetStayOnTop(bool) override {}
  void RestoreApplication() override {}
  void MessageBeep(unsigned) override {}
  void AnnounceCountdownEnd() override {}
  void ProcessMessages() override {}

 private:
  std::array<std::string, 4> fields_{"00", "00", "00", "00"};
  std::string caption_ = "Start";
};

void RunningTick(benchmark::State& state, app::TClockMode Mode) {
  app::ClockState clock;
  clock.ClockMode = Mode;
  clock.PresetHours = 99;
  NullFace face;
  app::StopWatchEngine engine(clock, face, [] { return platform::SteadyNow(); });
  engine.ApplySettings();
  engine.StartPanelClick();
  for (auto _ : state) engine.Timer1Timer();
}

void BM_StopwatchTick(benchmark::State& state) {
  RunningTick(state, app::TClockMode::cmNormal);
}
void BM_CountdownTick(benchmark::State& state) {
  RunningTick(state, app::TClockMode::cmCountdown);
}
void BM_SteadyNow(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(platform::SteadyNow());
}

BENCHMARK(BM_StopwatchTick);
BENCHMARK(BM_CountdownTick);
BENCHMARK(BM_SteadyNow);

}  // namespace

BENCHMARK_MAIN();
