// SPDX-License-Identifier: MIT
#include "app/ClockOptions.h"

#include <cstdint>
#include <string>

#include "platform/IntegerText.h"

namespace app {
namespace {

// The preset's options, in the order they are read and written; a missing one reads as 0.
struct PresetOption {
  const char* Name;
  std::int32_t ClockState::*Field;
};
constexpr PresetOption PresetOptions[] = {{"CountDownH", &ClockState::PresetHours},
                                          {"CountDownM", &ClockState::PresetMinutes},
                                          {"CountDownS", &ClockState::PresetSeconds}};

constexpr char ModeOption[] = "Mode";
constexpr char NormalText[] = "Normal";
constexpr char CountdownText[] = "Countdown";

std::int32_t PresetFromText(const std::string& Text) {
  return Text.empty() ? 0 : platform::StrToInt(Text);
}

}  // namespace

void LoadClockOptions(TFrmSettings& Settings, ClockState& Clock) {
  for (const PresetOption& option : PresetOptions) {
    Clock.*option.Field = PresetFromText(Settings.ReadSetting(option.Name));
  }
  Clock.CountdownSeconds = Clock.PresetSeconds;
  Clock.CountdownMinutes = Clock.PresetMinutes;
  Clock.CountdownHours = Clock.PresetHours;
  const std::string mode = Settings.ReadSetting(ModeOption);
  if (mode == NormalText) Clock.ClockMode = TClockMode::cmNormal;
  if (mode == CountdownText) Clock.ClockMode = TClockMode::cmCountdown;
}

void SaveClockOptions(TFrmSettings& Settings, const ClockState& Clock) {
  for (const PresetOption& option : PresetOptions) {
    Settings.WriteSetting(platform::IntToStr(Clock.*option.Field), option.Name);
  }
  Settings.WriteSetting(Clock.ClockMode == TClockMode::cmCountdown ? CountdownText : NormalText,
                        ModeOption);
}

}  // namespace app
