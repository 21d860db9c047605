// SPDX-License-Identifier: MIT
// What a large settings file or registry hive costs the program's start and close: the calls the
// clock makes then, on files of growing size. Reports time per start or close and the peak heap
// in use during it as a multiple of the file's size ("heap_x").
//
//   cmake --build build --target settings_scale_bench && build/bench/settings_scale_bench
//
// Last run (15 shared cores under heavy load; CPU times):
//   file                       start: CPU, heap_x      close (5 writes): CPU, heap_x
//   hive 1 MB                  6.3 ms, 5.1             18 ms, 6.0
//   hive 10 MB                 161 ms, 5.4             282 ms, 5.9
//   INI 1/10/50 MB             0.16 / 1.7 / 113 ms, 1 (the file is read whole: one engine)
//   INI 1/10/50 MB, sections last   7.3 / 69 / 452 ms, 1
//   INI close 1/10/50 MB       2.7 / 18 / 345 ms, 2 (the old text and the new one)
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>

#include "platform/IniFile.h"
#include "platform/RegistryHive.h"

// Heap in use, and its peak since the last reset: counted by replacing the global allocator.
namespace {
std::atomic<std::size_t> inUse{0};
std::atomic<std::size_t> peak{0};

void* Allocate(std::size_t size) {
  void* block = std::malloc(size + 16);
  if (block == nullptr) throw std::bad_alloc();
  *static_cast<std::size_t*>(block) = size;
  const std::size_t now = inUse += size;
  for (std::size_t old = peak; now > old && !peak.compare_exchange_weak(old, now);) {
  }
  return static_cast<char*>(block) + 16;
}

void Free(void* pointer) {
  if (pointer == nullptr) return;
  void* block = static_cast<char*>(pointer) - 16;
  inUse -= *static_cast<std::size_t*>(block);
  std::free(block);
}
}  // namespace

void* operator new(std::size_t size) {
  return Allocate(size);
}
void* operator new[](std::size_t size) {
  return Allocate(size);
}
void operator delete(void* pointer) noexcept {
  Free(pointer);
}
void operator delete[](void* pointer) noexcept {
  Free(pointer);
}
void operator delete(void* pointer, std::size_t) noexcept {
  Free(pointer);
}
void operator delete[](void* pointer, std::size_t) noexcept {
  Free(pointer);
}

namespace {

namespace fs = std::filesystem;

constexpr const char* PlacementKey = "\\Software\\Ostrel\\StopWatchFrm";

const fs::path& Folder() {
  static const fs::path folder = [] {
    std::string pattern = (fs::temp_directory_path() / "settings-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    return fs::path(pattern);
  }();
  return folder;
}

void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// The program's own entries, then one key (or section) with as many values as make Size bytes.
std::string HiveOfSize(std::size_t size) {
  std::string text =
      "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Ostrel\\StopWatchFrm]\r\n\"Top\"=\"200\"\r\n"
      "\"Left\"=\"300\"\r\n\"Width\"=\"136\"\r\n\"Height\"=\"81\"\r\n\"InitMax\"=\"0\"\r\n\r\n"
      "[HKEY_CURRENT_USER\\Software\\Other]\r\n";
  for (int i = 0; text.size() < size; ++i) {
    const std::string n = std::to_string(1000000 + i);
    text += "\"Value" + n + "\"=\"" + n + "\"\r\n";
  }
  return text;
}

// The program's sections first (as the program writes a new file), or after everything else (a
// file grown by hand or by another program), where a read must pass the whole file.
std::string IniOfSize(std::size_t size, bool programsSectionsLast = false) {
  const std::string programs =
      "[AlwaysOnTopCheckBox]\r\nChecked=0\r\n[Setting]\r\nCountDownH=0\r\nCountDownM=5\r\n"
      "CountDownS=30\r\nMode=Countdown\r\n";
  std::string text = programsSectionsLast ? std::string() : programs;
  text.reserve(size + programs.size() + 32);
  text += "[Other]\r\n";
  for (int i = 0; text.size() < size; ++i) {
    const std::string n = std::to_string(1000000 + i);
    text += "Key" + n + "=" + n + "\r\n";
  }
  if (programsSectionsLast) text += programs;
  return text;
}

void Report(benchmark::State& state, std::size_t fileSize, std::size_t base) {
  state.counters["heap_x"] =
      fileSize == 0 ? 0.0 : static_cast<double>(peak - base) / static_cast<double>(fileSize);
  state.counters["file_MB"] = static_cast<double>(fileSize) / 1e6;
}

// Start: open the placement key (creating it), then read the five placement values.
void HiveStart(platform::RegistryHive& hive) {
  platform::TRegIniFile registry(hive);
  registry.OpenKey(PlacementKey, true);
  for (const char* name : {"Top", "Left", "Width", "Height", "InitMax"})
    benchmark::DoNotOptimize(registry.ReadInteger(PlacementKey, name, -1));
}

// Close: the five placement values written, each different from the file's.
void HiveClose(platform::RegistryHive& hive, int round) {
  platform::TRegIniFile registry(hive);
  registry.OpenKey(PlacementKey, true);
  for (const char* name : {"Top", "Left", "Width", "Height", "InitMax"})
    registry.WriteInteger(PlacementKey, name, round);
}

void BM_HiveStart(benchmark::State& state) {
  const std::string text = HiveOfSize(static_cast<std::size_t>(state.range(0)));
  const fs::path path = Folder() / "HKEY_CURRENT_USER.reg";
  WriteFile(path, text);
  const std::size_t base = inUse;
  peak = base;
  for (auto _ : state) {
    platform::RegistryHive hive(path.string());
    HiveStart(hive);
  }
  Report(state, text.size(), base);
}

void BM_HiveClose(benchmark::State& state) {
  const std::string text = HiveOfSize(static_cast<std::size_t>(state.range(0)));
  const fs::path path = Folder() / "HKEY_CURRENT_USER.reg";
  WriteFile(path, text);
  const std::size_t base = inUse;
  peak = base;
  int round = 0;
  for (auto _ : state) {
    platform::RegistryHive hive(path.string());
    HiveClose(hive, ++round);
  }
  Report(state, text.size(), base);
}

void BM_IniStart(benchmark::State& state) {
  const std::string text = IniOfSize(static_cast<std::size_t>(state.range(0)), state.range(1) != 0);
  const fs::path path = Folder() / "StopWatch.INI";
  WriteFile(path, text);
  const std::size_t base = inUse;
  peak = base;
  for (auto _ : state) {
    const platform::TIniFile ini(path.string());
    benchmark::DoNotOptimize(ini.ReadBool("AlwaysOnTopCheckBox", "Checked", false));
    for (const char* key : {"CountDownH", "CountDownM", "CountDownS", "Mode"})
      benchmark::DoNotOptimize(ini.ReadString("Setting", key, ""));
  }
  Report(state, text.size(), base);
}

void BM_IniClose(benchmark::State& state) {
  const std::string text = IniOfSize(static_cast<std::size_t>(state.range(0)));
  const fs::path path = Folder() / "StopWatch.INI";
  WriteFile(path, text);
  const std::size_t base = inUse;
  peak = base;
  int round = 0;
  for (auto _ : state) {
    platform::TIniFile ini(path.string());
    ++round;
    ini.WriteBool("AlwaysOnTopCheckBox", "Checked", round % 2 == 0);
    for (const char* key : {"CountDownH", "CountDownM", "CountDownS"})
      ini.WriteInteger("Setting", key, round);
    ini.WriteString("Setting", "Mode", round % 2 == 0 ? "Countdown" : "Normal");
  }
  Report(state, text.size(), base);
}

constexpr std::int64_t KB = 1000;
constexpr std::int64_t MB = 1000 * KB;

BENCHMARK(BM_HiveStart)
    ->Arg(0)
    ->Arg(100 * KB)
    ->Arg(1 * MB)
    ->Arg(10 * MB)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HiveClose)
    ->Arg(0)
    ->Arg(100 * KB)
    ->Arg(1 * MB)
    ->Arg(10 * MB)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IniStart)
    ->ArgNames({"size", "sections_last"})
    ->ArgsProduct({{0, 1 * MB, 10 * MB, 50 * MB}, {0, 1}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IniClose)
    ->Arg(0)
    ->Arg(1 * MB)
    ->Arg(10 * MB)
    ->Arg(50 * MB)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  fs::remove_all(Folder());
  return 0;
}
