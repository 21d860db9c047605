// SPDX-License-Identifier: MIT
// The settings dialog.
#pragma once

#include <QDialog>
#include <functional>

#include "app/StopWatchEngine.h"
#include "platform/ShellApi.h"
#include "ui/ClickLabel.h"
#include "ui/RadioGroup.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace ui {

// The settings dialog: mode, countdown length, stay-on-top, and the maker's banner and link.
// It stores nothing; the settings command fills it and reads it back.
class TSWSettingsForm : public QDialog {
  Q_OBJECT

 public:
  TSWSettingsForm(QWidget* Parent, platform::IShellExecute& Shell);

  QPushButton* CancelBitBtn;
  QCheckBox* AlwaysOnTopCheckBox;
  QPushButton* OKBitBtn;
  TRadioGroup* ModeRadioGroup;
  QGroupBox* GroupBox1;
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QComboBox* CountDownSComboBox;
  QComboBox* CountDownMComboBox;
  QComboBox* CountDownHComboBox;
  ClickLabel* Image1;
  LinkLabel* Label4;

  void Image1Click();
  void Label4Click();

 private:
  platform::IShellExecute& shell_;
};

// The clock window's settings command: shows a fresh dialog filled from the clock's state and, on
// OK only, copies the choices back and calls ApplySettings. The dialog lives only for this call but
// has the clock as its window parent, so it stacks above a stay-on-top clock.
void OpenSettingsCommand(QWidget& ClockWindow, app::ClockState& State, QCheckBox& ClockAlwaysOnTop,
                         const std::function<void()>& ApplySettings,
                         platform::IShellExecute& Shell);

}  // namespace ui
