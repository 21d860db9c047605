// SPDX-License-Identifier: MIT
// The clock window: the skinned clock, its buttons, menus, tray icon and settings.
#pragma once

#include <QPoint>
#include <QSize>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "app/ClockFace.h"
#include "app/ClockOptions.h"
#include "app/SettingsStore.h"
#include "app/StopWatchEngine.h"
#include "app/TrayIcon.h"
#include "desktop/Compositing.h"
#include "desktop/QtApplication.h"
#include "desktop/QtPopupMenu.h"
#include "platform/DateTime.h"
#include "platform/ShellApi.h"
#include "ui/ClockAccessibility.h"
#include "ui/ClockKeys.h"
#include "ui/ClockTicks.h"
#include "ui/FieldTexts.h"
#include "ui/PanelButton.h"
#include "ui/SettingsAdapters.h"
#include "ui/WindowDrag.h"

class QAction;
class QCheckBox;
class QImage;
class QLabel;
class QMenu;
class QTimer;

namespace ui {

// The colour key of the skin: pixels of exactly this colour are see-through and click-through.
inline constexpr QRgb ColourKey = 0xFF008080;

// The window's size, which the skin is stretched to.
inline constexpr QSize SkinSize(136, 81);

// The skin as the window shows it, stretched to the window's size without blending, so that the
// colour key stays exact.
QImage StretchedSkin();

// The clock window: the skinned face with the four time fields and its buttons, the 10 ms timer,
// the notification-area icon, two popup menus and three actions. Creating it adds the tray icon
// (which throws when the shell refuses) and runs FormCreate; destroying it runs FormDestroy and
// then removes the tray icon.
class TStopWatchFrm : public QWidget, private app::IClockFace {
  Q_OBJECT

 public:
  // What the window needs of the world; tests hand in fakes.
  struct Services {
    desktop::QtApplication& Application;
    platform::IShell& Shell;
    platform::IShellExecute& ShellExecute;
    app::SettingsLocation Settings;
    platform::SteadyNowFunction Now;
    std::function<void(platform::UINT Type)> MessageBeep;
    // Posts a desktop notification; none is posted when it is empty.
    std::function<void(const QString& Summary, const QString& Body)> Notify = {};
    // Whether a compositor shows the window's alpha; without one the X shape alone cuts the
    // corners out.
    desktop::Compositing Compositor = desktop::Compositing::Absent;
  };

  explicit TStopWatchFrm(Services World);
  ~TStopWatchFrm() override;

  // Controls, in the order in which the layout creates them.
  QLabel* Image2;
  QLabel* SecondsLabel;
  QLabel* MinutesLabel;
  QLabel* HoursLabel;
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* TenthSecondLabel;
  PanelButton* ClosePanel;
  PanelButton* StartPanel;
  PanelButton* ResetPanel;
  PanelButton* Panel1;
  QCheckBox* AlwaysOnTopCheckBox;
  PanelButton* SettingsPanel;

  // Components.
  QTimer* Timer1;
  QObject* ActionList1;
  QAction* OpenSettingsAction;
  QAction* AboutAction;
  QAction* GoToWebSiteAction;
  QMenu* PopupMenu1;
  QMenu* PopupMenu2;
  std::unique_ptr<app::TTrayIcon> TrayIcon1;

  // The controls that assistive technologies are shown, in reading order: the time fields,
  // then the buttons.
  QList<QWidget*> AccessibleControls() const;

 signals:
  // The window was closed; being the main window, that ends the program.
  void closed();

 protected:
  void mousePressEvent(QMouseEvent* Event) override;
  void mouseMoveEvent(QMouseEvent* Event) override;
  void mouseReleaseEvent(QMouseEvent* Event) override;
  void closeEvent(QCloseEvent* Event) override;
  void changeEvent(QEvent* Event) override;
  void showEvent(QShowEvent* Event) override;
  void hideEvent(QHideEvent* Event) override;
  void keyPressEvent(QKeyEvent* Event) override;
  void keyReleaseEvent(QKeyEvent* Event) override;

 private:
  // Tests read and set the clock's numbers, and run its handlers, through a peer of their own.
  friend struct TStopWatchFrmTestPeer;

  // Handlers.
  void FormCreate();
  void FormDestroy();
  void Panel1Click();
  void Restore1Click();
  void ClosePanelClick();
  void StartPanelClick();
  void ResetPanelClick();
  void Timer1Timer();
  void OpenSettingsActionExecute();
  void AboutActionExecute();
  void GoToWebSiteActionExecute();

  // Applies the stay-on-top option and shows the starting time of the mode.
  void ApplySettings();

  // The clock face the engine writes to.
  void SetFieldText(app::TimeField Field, const std::string& Text) override;
  std::string FieldText(app::TimeField Field) const override;
  std::string RunCaption() const override;
  void SetRunCaption(const std::string& Caption) override;
  void SetTimerEnabled(bool Enabled) override;
  void SetTrayTip(const std::string& Tip) override;
  bool AlwaysOnTopChecked() const override;
  void SetStayOnTop(bool StayOnTop) override;
  void RestoreApplication() override;
  void MessageBeep(unsigned Type) override;
  void AnnounceCountdownEnd() override;
  void ProcessMessages() override;

  void CreateControls();
  void CreateComponents();
  void CreateMenus();
  // The time fields in the order of app::TimeField.
  std::array<QLabel*, 4> TimeFields() const;
  QLabel* TimeField(app::TimeField Field) const;
  // Runs the command of a key as its button or menu would; false for a key without one.
  bool RunKeyCommand(const QKeyEvent& Event);
  // The window's own menu, opened from the keyboard at the window rather than at the mouse.
  void ShowWindowMenu();
  // The whole time, for assistive technologies; changes at most once a second.
  void RefreshAccessibleDescription();
  // Binds a handler so that an escaping exception goes to the application's error box.
  std::function<void()> Handler(void (TStopWatchFrm::*Method)());

  desktop::QtApplication& application_;
  platform::IShell& shell_;
  platform::IShellExecute& shellExecute_;
  app::ClockOptions settings_;
  std::function<void(platform::UINT)> messageBeep_;
  platform::SteadyNowFunction now_;
  std::function<void(const QString&, const QString&)> notify_;
  desktop::Compositing compositor_;

  app::ClockState clock_;
  app::StopWatchEngine engine_;
  FormPlacement placement_;
  WindowDrag drag_;
  std::unique_ptr<CheckBoxSetting> alwaysOnTopSetting_;
  platform::TComponent component_;
  std::unique_ptr<desktop::QtPopupMenu> trayMenu_;
  std::unique_ptr<ClockTicks> ticks_;
  KeyRepeats keyRepeats_;
  FieldTexts fieldTexts_;
  // Speaks Start, Stop, Reset and a countdown's end to screen readers.
  Announcer* announcer_ = nullptr;
};

}  // namespace ui
