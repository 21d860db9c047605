// SPDX-License-Identifier: MIT
// Start-up and shut-down cost of the settings file: one read and one write of a typical file.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/ProfileFile.h"

namespace {

const std::string kTypicalFile =
    "[AlwaysOnTopCheckBox]\r\nChecked=1\r\n[Setting]\r\nCountDownH=0\r\nCountDownM=5\r\n"
    "CountDownS=30\r\nMode=Countdown\r\n";

void BM_ReadSetting(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(platform::ReadProfileString(kTypicalFile, "Setting", "Mode", ""));
}

void BM_WriteSetting(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(
        platform::ApplyProfileWrite(kTypicalFile, "Setting", "CountDownS", "45"));
}

BENCHMARK(BM_ReadSetting);
BENCHMARK(BM_WriteSetting);

}  // namespace

BENCHMARK_MAIN();
