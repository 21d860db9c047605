#include "app/SettingsStore.h"

#include <stdexcept>
#include <utility>

#include "platform/IniFile.h"
#include "platform/RegIniFile.h"
#include "platform/SettingsFileName.h"

namespace app {
namespace {

constexpr int NotStored = -1;
const std::string RegistryBranch = "\\Software\\Ostrel\\";
const std::string SettingSection = "Setting";
const std::string CheckedKey = "Checked";

}  // namespace

TFrmSettings::TFrmSettings(SettingsLocation Location) : location_(std::move(Location)) {}

void TFrmSettings::RestoreForm(IForm& Form) {
  FSection = FPrefix + Form.Name();
  FRegistryKey = RegistryBranch + FSection;
  LoadPlacement();
  // Applied only once all five values are read, so a failed read leaves the form as it was.
  if (FTop != NotStored) Form.SetTop(FTop);
  if (FLeft != NotStored) Form.SetLeft(FLeft);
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
  if (location_.Hive == nullptr) throw std::logic_error("settings store without a registry hive");
  return *location_.Hive;
}

platform::TIniFile TFrmSettings::SettingsFile() const {
  std::string file = location_.SettingsFileName();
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
    FTop = registry.ReadInteger(FRegistryKey, "Top", NotStored);
    FLeft = registry.ReadInteger(FRegistryKey, "Left", NotStored);
    FWidth = registry.ReadInteger(FRegistryKey, "Width", NotStored);
    FHeight = registry.ReadInteger(FRegistryKey, "Height", NotStored);
    FWindowState = registry.ReadBool(FRegistryKey, "InitMax", false) ? TWindowState::wsMaximized
                                                                     : TWindowState::wsNormal;
    return;
  }
  const platform::TIniFile ini = SettingsFile();
  FTop = ini.ReadInteger(FSection, "Top", NotStored);
  FLeft = ini.ReadInteger(FSection, "Left", NotStored);
  FWidth = ini.ReadInteger(FSection, "Width", NotStored);
  FHeight = ini.ReadInteger(FSection, "Height", NotStored);
  FWindowState =
      ini.ReadBool(FSection, "InitMax", false) ? TWindowState::wsMaximized : TWindowState::wsNormal;
}

void TFrmSettings::SavePlacement() {
  const bool maximized = FWindowState == TWindowState::wsMaximized;
  if (FUseRegistry) {
    platform::TRegIniFile registry(Hive());
    registry.OpenKey(FRegistryKey, true);
    registry.WriteInteger(FRegistryKey, "Top", FTop);
    registry.WriteInteger(FRegistryKey, "Left", FLeft);
    registry.WriteInteger(FRegistryKey, "Width", FWidth);
    registry.WriteInteger(FRegistryKey, "Height", FHeight);
    registry.WriteBool(FRegistryKey, "InitMax", maximized);
    return;
  }
  platform::TIniFile ini = SettingsFile();
  ini.WriteInteger(FSection, "Top", FTop);
  ini.WriteInteger(FSection, "Left", FLeft);
  ini.WriteInteger(FSection, "Width", FWidth);
  ini.WriteInteger(FSection, "Height", FHeight);
  ini.WriteBool(FSection, "InitMax", maximized);
}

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
  return ini.ReadString(SettingSection, FPrefix + SettingName, "");
}

void TFrmSettings::WriteSetting(const std::string& Value, const std::string& SettingName) {
  platform::TIniFile ini = SettingsFile();
  ini.WriteString(SettingSection, FPrefix + SettingName, Value);
}

}  // namespace app
