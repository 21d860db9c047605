// SPDX-License-Identifier: MIT
// The About dialog.
#pragma once

#include <QDialog>

#include "platform/ShellApi.h"
#include "ui/ClickLabel.h"

class QLabel;
class QPushButton;

namespace ui {

// The About dialog: banner, program name and version, the web-site link and a Close button.
class TfrmAbout : public QDialog {
  Q_OBJECT

 public:
  TfrmAbout(QWidget* Parent, platform::IShellExecute& Shell);

  LinkLabel* Label1;
  QLabel* Image1;
  QPushButton* BitBtn1;
  QLabel* ProgramLabel;
  QLabel* VersionLabel;

  void BitBtn1Click();
  void Label1Click();

 protected:
  void keyPressEvent(QKeyEvent* Event) override;

 private:
  platform::IShellExecute& shell_;
};

// The clock window's About command: a fresh dialog with the program's name and version, shown
// modally. The clock is its window parent so that it stacks above a stay-on-top clock.
void AboutCommand(QWidget& ClockWindow, platform::IShellExecute& Shell);

}  // namespace ui
