// SPDX-License-Identifier: MIT
#include "app/ClockOptions.h"

#include <cstdint>
#include <utility>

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
// The stay-on-top box, named as the unread options are.
constexpr char CheckedOption[] = "Checked";

// Empty text, which ReadSetting also gives for an option that is not stored, becomes 0 without
// reaching StrToInt.
std::int32_t PresetFromText(const std::string& Text) {
  return Text.empty() ? 0 : platform::StrToInt(Text);
}

std::string CheckedText(const ICheckBox& Box) {
  return Box.Checked() ? "1" : "0";
}

std::string ModeText(const ClockState& Clock) {
  return Clock.ClockMode == TClockMode::cmCountdown ? CountdownText : NormalText;
}

// Every option with the text it would be saved as now.
std::map<std::string, std::string> OptionTexts(const ICheckBox& Box, const ClockState& Clock) {
  std::map<std::string, std::string> texts{{CheckedOption, CheckedText(Box)},
                                           {ModeOption, ModeText(Clock)}};
  for (const PresetOption& option : PresetOptions) {
    texts[option.Name] = platform::IntToStr(Clock.*option.Field);
  }
  return texts;
}

}  // namespace

ClockOptions::ClockOptions(SettingsLocation Location) : location_(std::move(Location)) {}

// An option counts as read once its read is tried: one that fails has had its message, and the
// value the program runs with instead is written back as for any other option read.
void ClockOptions::Load(IForm& Form, ICheckBox& Box, ClockState& Clock) {
  unread_ = OptionTexts(Box, Clock);
  TFrmSettings settings(location_);
  settings.FUseRegistry = true;
  settings.RestoreForm(Form);
  unread_.erase(CheckedOption);
  settings.ReadCheckBox(Box);
  for (const PresetOption& option : PresetOptions) {
    unread_.erase(option.Name);
    Clock.*option.Field = PresetFromText(settings.ReadSetting(option.Name));
  }
  Clock.CountdownSeconds = Clock.PresetSeconds;
  Clock.CountdownMinutes = Clock.PresetMinutes;
  Clock.CountdownHours = Clock.PresetHours;
  unread_.erase(ModeOption);
  const std::string mode = settings.ReadSetting(ModeOption);
  if (mode == NormalText) Clock.ClockMode = TClockMode::cmNormal;
  if (mode == CountdownText) Clock.ClockMode = TClockMode::cmCountdown;
}

bool ClockOptions::Changed(const std::string& Option, const std::string& Text) const {
  const auto unread = unread_.find(Option);
  return unread == unread_.end() || unread->second != Text;
}

void ClockOptions::Save(IForm& Form, ICheckBox& Box, const ClockState& Clock) {
  TFrmSettings settings(location_);
  settings.FUseRegistry = true;
  settings.StoreForm(Form);
  if (Changed(CheckedOption, CheckedText(Box))) settings.WriteCheckBox(Box);
  for (const PresetOption& option : PresetOptions) {
    const std::string text = platform::IntToStr(Clock.*option.Field);
    if (Changed(option.Name, text)) settings.WriteSetting(text, option.Name);
  }
  if (Changed(ModeOption, ModeText(Clock))) settings.WriteSetting(ModeText(Clock), ModeOption);
}

}  // namespace app
