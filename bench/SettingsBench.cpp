// SPDX-License-Identifier: MIT
// Start-up and shut-down cost of the settings file: one read and one write of a typical file, and
// a save that changes nothing.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/IniFile.h"

namespace {

const std::string kTypicalFile =
    "[AlwaysOnTopCheckBox]\r\nChecked=1\r\n[Setting]\r\nCountDownH=0\r\nCountDownM=5\r\n"
    "CountDownS=30\r\nMode=Countdown\r\n";

// A scratch copy of the typical file, removed afterwards.
class TypicalFile {
 public:
  TypicalFile() {
    std::string pattern = (std::filesystem::temp_directory_path() / "settings-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    folder_ = pattern;
    path_ = folder_ + "/StopWatch.INI";
    std::ofstream(path_, std::ios::binary) << kTypicalFile;
  }
  ~TypicalFile() { std::filesystem::remove_all(folder_); }
  const std::string& Path() const { return path_; }

 private:
  std::string folder_;
  std::string path_;
};

void BM_ReadSettingFromFile(benchmark::State& state) {
  const TypicalFile file;
  for (auto _ : state)
    benchmark::DoNotOptimize(platform::GetPrivateProfileString("Setting", "Mode", "", file.Path()));
}

// What a close costs when no option changed: the same value written again.
void BM_SaveUnchangedSetting(benchmark::State& state) {
  const TypicalFile file;
  for (auto _ : state)
    benchmark::DoNotOptimize(
        platform::WritePrivateProfileString("Setting", "CountDownS", "30", file.Path()));
}

void BM_SaveChangedSetting(benchmark::State& state) {
  const TypicalFile file;
  int round = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(platform::WritePrivateProfileString(
        "Setting", "CountDownS", ++round % 2 == 0 ? "30" : "31", file.Path()));
}

BENCHMARK(BM_ReadSettingFromFile);
BENCHMARK(BM_SaveUnchangedSetting)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveChangedSetting)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
