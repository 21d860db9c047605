// SPDX-License-Identifier: MIT
// The settings store: the window's placement in the user's hive, options in the settings file.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/Object.h"

namespace platform {
class RegistryHive;
class TIniFile;
}  // namespace platform

namespace app {

enum class TFormBorderStyle : std::uint8_t {
  bsNone,
  bsSingle,
  bsSizeable,
  bsDialog,
  bsToolWindow,
  bsSizeToolWin
};
enum class TWindowState : std::uint8_t { wsNormal = 0, wsMinimized = 1, wsMaximized = 2 };

// What the store needs of a form: its component name and its placement.
class IForm {
 public:
  virtual ~IForm() = default;
  virtual std::string Name() const = 0;
  virtual int Top() const = 0;
  virtual int Left() const = 0;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  virtual void SetTop(int Value) = 0;
  virtual void SetLeft(int Value) = 0;
  virtual void SetWidth(int Value) = 0;
  virtual void SetHeight(int Value) = 0;
  virtual TFormBorderStyle BorderStyle() const = 0;
  virtual TWindowState WindowState() const = 0;
  virtual void SetWindowState(TWindowState Value) = 0;
};

// What the store needs of a check box.
class ICheckBox {
 public:
  virtual ~ICheckBox() = default;
  virtual std::string Name() const = 0;
  virtual bool Checked() const = 0;
  virtual void SetChecked(bool Value) = 0;
};

// Where the store finds its files. The settings-file path is computed anew by every operation.
// A store that keeps placement in the registry (FUseRegistry) needs a hive. UserCopyFolder, when
// given, holds the user's own copies of a settings file that refuses writing.
struct SettingsLocation {
  std::function<std::string()> SettingsFileName;
  platform::RegistryHive* Hive = nullptr;
  std::string UserCopyFolder = {};
};

// Keeps placement, check boxes and named texts between runs.
class TFrmSettings : public platform::TObject {
 public:
  explicit TFrmSettings(SettingsLocation Location);

  void RestoreForm(IForm& Form);
  void StoreForm(IForm& Form);
  void LoadPlacement();
  void SavePlacement();
  void ReadCheckBox(ICheckBox& Box);
  void WriteCheckBox(ICheckBox& Box);
  std::string ReadSetting(const std::string& SettingName);
  void WriteSetting(const std::string& Value, const std::string& SettingName);

  // Fields, in declaration order; FUseRegistry is the one a caller sets.
  std::string FSection;
  std::int32_t FLeft = 101;
  std::int32_t FWidth = 0;
  std::int32_t FTop = 101;
  std::int32_t FHeight = 0;
  TWindowState FWindowState = TWindowState::wsNormal;
  bool FUseRegistry = false;
  std::string FRegistryKey = "\\Software\\Ostrel\\MainApplication";
  std::string FPrefix;

 private:
  platform::RegistryHive& Hive() const;
  platform::TIniFile SettingsFile() const;

  SettingsLocation location_;
};

}  // namespace app
