// SPDX-License-Identifier: MIT
#include "app/SettingsStore.h"

#include <stdexcept>
#include <utility>

#include "platform/IniFile.h"
#include "platform/RegistryHive.h"
#include "platform/SettingsFileName.h"

namespace app {
namespace {

// Moves window placement, check box states and named texts between the program and its stores. For
// placement the public fields are the buffer: a restore fills them from the store and then sets
// the form, a save fills them from the form and then writes them out. FUseRegistry must be set
// before either, as it picks the registry or the settings file for placement; check boxes and
// texts use the settings file regardless. FPrefix goes in front of form, box and setting names, so
// a value is found again only under the prefix it was written with.
constexpr int NotStored = -1;
const std::string RegistryBranch = "\\Software\\Ostrel\\";
const std::string SettingSection = "Setting";
const std::string CheckedKey = "Checked";

// The placement's keys, in the order they are read and written; a missing one reads as NotStored.
struct PlacementKey {
  const char* Name;
  // A pointer to member lets one table drive both the reading and the writing, so the two cannot
  // disagree on a key.
  std::int32_t TFrmSettings::*Field;
};
constexpr PlacementKey PlacementKeys[] = {{"Top", &TFrmSettings::FTop},
                                          {"Left", &TFrmSettings::FLeft},
                                          {"Width", &TFrmSettings::FWidth},
                                          {"Height", &TFrmSettings::FHeight}};
// Whether the form was maximized; a missing one reads as not.
constexpr char InitMaxKey[] = "InitMax";

// Reads the placement from a store whose sections are the form's section or registry key.
template <typename Store>
void ReadPlacement(TFrmSettings& Settings, Store& From, const std::string& Section) {
  for (const PlacementKey& key : PlacementKeys) {
    Settings.*key.Field = From.ReadInteger(Section, key.Name, NotStored);
  }
  Settings.FWindowState = From.ReadBool(Section, InitMaxKey, false) ? TWindowState::wsMaximized
                                                                    : TWindowState::wsNormal;
}

template <typename Store>
void WritePlacement(const TFrmSettings& Settings, Store& To, const std::string& Section) {
  for (const PlacementKey& key : PlacementKeys) {
    To.WriteInteger(Section, key.Name, Settings.*key.Field);
  }
  // Only maximized is recorded: a form stored while minimized comes back as normal.
  To.WriteBool(Section, InitMaxKey, Settings.FWindowState == TWindowState::wsMaximized);
}

}  // namespace

TFrmSettings::TFrmSettings(SettingsLocation Location) : location_(std::move(Location)) {}

void TFrmSettings::RestoreForm(IForm& Form) {
  // The section and the key must be set before LoadPlacement, which looks the placement up under
  // them.
  FSection = FPrefix + Form.Name();
  FRegistryKey = RegistryBranch + FSection;
  LoadPlacement();
  // Applied only once all five values are read, so a failed read leaves the form as it was.
  if (FTop != NotStored) Form.SetTop(FTop);
  if (FLeft != NotStored) Form.SetLeft(FLeft);
  // A borderless form keeps its own size; its position and window state are still restored.
  if (Form.BorderStyle() != TFormBorderStyle::bsNone) {
    if (FHeight != NotStored) Form.SetHeight(FHeight);
    if (FWidth != NotStored) Form.SetWidth(FWidth);
  }
  Form.SetWindowState(FWindowState);
}

void TFrmSettings::StoreForm(IForm& Form) {
  FSection = FPrefix + Form.Name();
  FRegistryKey = RegistryBranch + FSection;
  FTop = Form.Top();
  FLeft = Form.Left();
  FHeight = Form.Height();
  FWidth = Form.Width();
  FWindowState = Form.WindowState();
  SavePlacement();
}

platform::RegistryHive& TFrmSettings::Hive() const {
  // Reached only when placement is kept in the registry, so a store that uses the settings file
  // alone can leave the hive null.
  if (location_.Hive == nullptr) throw std::logic_error("settings store without a registry hive");
  return *location_.Hive;
}

platform::TIniFile TFrmSettings::SettingsFile() const {
  std::string file = location_.SettingsFileName();
  // Worked out before the return moves file away, since the copy's path is derived from it.
  std::string copy = location_.UserCopyFolder.empty()
                         ? std::string()
                         : platform::UserCopyPathFor(location_.UserCopyFolder, file);
  return platform::TIniFile(std::move(file), std::move(copy));
}

void TFrmSettings::LoadPlacement() {
  if (FUseRegistry) {
    platform::TRegIniFile registry(Hive());
    // Only for its lasting effect: the key exists afterwards. Each read opens it again.
    registry.OpenKey(FRegistryKey, true);
    ReadPlacement(*this, registry, FRegistryKey);
    return;
  }
  const platform::TIniFile ini = SettingsFile();
  ReadPlacement(*this, ini, FSection);
}

void TFrmSettings::SavePlacement() {
  if (FUseRegistry) {
    platform::TRegIniFile registry(Hive());
    registry.OpenKey(FRegistryKey, true);
    WritePlacement(*this, registry, FRegistryKey);
    return;
  }
  platform::TIniFile ini = SettingsFile();
  WritePlacement(*this, ini, FSection);
}

// The box's prefixed name is the section, unlike named texts, which share one section. With
// nothing stored the box is cleared, whatever it showed before.
void TFrmSettings::ReadCheckBox(ICheckBox& Box) {
  const platform::TIniFile ini = SettingsFile();
  Box.SetChecked(ini.ReadBool(FPrefix + Box.Name(), CheckedKey, false));
}

void TFrmSettings::WriteCheckBox(ICheckBox& Box) {
  platform::TIniFile ini = SettingsFile();
  ini.WriteBool(FPrefix + Box.Name(), CheckedKey, Box.Checked());
}

std::string TFrmSettings::ReadSetting(const std::string& SettingName) {
  const platform::TIniFile ini = SettingsFile();
  // A missing setting reads as empty text, so a caller cannot tell it from one stored empty.
  return ini.ReadString(SettingSection, FPrefix + SettingName, "");
}

void TFrmSettings::WriteSetting(const std::string& Value, const std::string& SettingName) {
  platform::TIniFile ini = SettingsFile();
  ini.WriteString(SettingSection, FPrefix + SettingName, Value);
}

}  // namespace app
