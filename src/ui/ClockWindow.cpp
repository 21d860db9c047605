// SPDX-License-Identifier: MIT
#include "ui/ClockWindow.h"

#include <QAction>
#include <QBitmap>
#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QRegion>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>

#include "app/ClockOptions.h"
#include "app/TickSchedule.h"
#include "desktop/WindowManagerWorkarounds.h"
#include "ui/AboutDialog.h"
#include "ui/ClockAccessibility.h"
#include "ui/ClockFaceControls.h"
#include "ui/ClockMenus.h"
#include "ui/ClockTexts.h"
#include "ui/ClockTicks.h"
#include "ui/EmbeddedImage.h"
#include "ui/ProgramName.h"
#include "ui/SettingsDialog.h"
#include "ui/SkinBackdrop.h"
#include "ui/TimeLabel.h"
#include "ui/WebSite.h"

namespace ui {

// Builds the clock's frameless window and joins the engine to it. Clicks, keys and menu items end
// in the same handlers, which run through application_.Protect and call the engine; the engine
// answers through the window's overrides, which set field texts, the run caption, the timer and
// the tray tip. ClockTicks decides how often the timer fires and is asked again after ticks, mode
// changes and window state changes. Controls must exist before components and menus, and all of
// these before the settings are loaded.
QImage StretchedSkin() {
  const QImage skin = EmbeddedImage(QStringLiteral("skin.bmp"));
  // The fast transformation copies pixels without blending, so the colour key stays exact at the
  // skin's edges; smooth scaling would mix it with its neighbours, and the mask would miss those
  // pixels.
  return skin.convertToFormat(QImage::Format_RGB32)
      .scaled(SkinSize, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// The steps build on each other: CreateMenus connects the actions and menus of CreateComponents,
// and FormCreate needs the skin's size, the check box and ticks_. In the class, now_ must be
// declared before engine_, because it copies the function that the engine's initialiser then moves
// away.
TStopWatchFrm::TStopWatchFrm(Services World)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
      application_(World.Application),
      shell_(World.Shell),
      shellExecute_(World.ShellExecute),
      settings_(std::move(World.Settings)),
      messageBeep_(std::move(World.MessageBeep)),
      now_(World.Now),
      notify_(std::move(World.Notify)),
      compositor_(World.Compositor),
      engine_(clock_, *this, std::move(World.Now)),
      placement_(*this),
      drag_(*this),
      component_(nullptr) {
  // The factories go in before any control is made, because Qt keeps the accessible interface it
  // first creates for an object.
  InstallPanelButtonAccessibility();
  InstallClockAccessibility();
  setObjectName(QStringLiteral("StopWatchFrm"));
  // The face is a picture, skin and digits alike: a right-to-left language never mirrors it.
  setLayoutDirection(Qt::LeftToRight);
  setAccessibleName(QString::fromStdString(application_.Title()));
  component_.SetName("StopWatchFrm");
  application_.SetMainWindow(*this);
  CreateControls();
  CreateComponents();
  CreateMenus();
  // Described before the create handler runs: a failing one leaves ApplySettings undone.
  RefreshAccessibleDescription();
  application_.Protect([this] { FormCreate(); });
  // Comes after FormCreate, which passes placement_ to the settings' Load and fixes the window's
  // size.
  placement_.ApplyPosition(ScreenGeometries());
  desktop::KeepAskedPlace(*this);
}

TStopWatchFrm::~TStopWatchFrm() {
  // The ticks stop first, so that no tick changes the clock while it is being saved.
  ticks_->SetRunning(false);
  application_.Protect([this] { FormDestroy(); });
  // Released by hand while the component and the tray menu it was given still exist. From here on
  // SetTrayTip does nothing.
  TrayIcon1.reset();
}

void TStopWatchFrm::CreateControls() {
  using Bevel = PanelButton::Bevel;
  setWindowTitle(QLatin1String(ProgramShortName));
  if (compositor_ == desktop::Compositing::Present) {
    // A compositor may ignore the X shape (XWayland under wlroots), and on Wayland the colour
    // key means nothing: there the corners are transparent pixels, the shape kept for clicks.
    setAttribute(Qt::WA_TranslucentBackground);
  } else {
    setAutoFillBackground(true);
  }
  QPalette palette = this->palette();
  // Where the skin is see-through, the window's own colour is the colour key.
  palette.setColor(QPalette::Window, QColor::fromRgb(ColourKey));
  palette.setColor(QPalette::WindowText, Qt::black);
  setPalette(palette);
  setFont(WindowFont(11));
  resize(SkinSize);

  const QImage skin = StretchedSkin();
  // Made before the other controls: Qt stacks later siblings on top, so a skin made last would
  // cover them.
  Image2 = new SkinBackdrop(this, skin, ColourKey, compositor_);
  Image2->setObjectName(QStringLiteral("Image2"));
  Image2->setGeometry(QRect(QPoint(0, 0), SkinSize));
  // Colour-key transparency without a compositor: the teal pixels are cut out of the window.
  setMask(QBitmap::fromImage(skin.createMaskFromColor(ColourKey, Qt::MaskInColor)));

  // The four time fields share one row, each as wide as two digits until it shows more.
  const auto texts = std::make_shared<TimeTexts>();
  const auto timeField = [&](const char* Name, int Left, const QString& Counts) {
    return MakeLabel(new TimeLabel(QStringLiteral("00"), this, *Image2, texts), Name,
                     {Left, 27, TimeFieldWidth, TimeFieldHeight}, Counts);
  };
  const auto colon = [this](const char* Name, int Left) {
    return MakeLabel(new QLabel(QStringLiteral(":"), this), Name, {Left, 25, 5, 24});
  };
  // Creation order is stacking order: hours lie above minutes, minutes above seconds, and the
  // colons above all three. This matters when a field grows: hours run from 14 to 34 with the
  // colon at 35, so a third digit has to reach over what stands to the right.
  SecondsLabel = timeField("SecondsLabel", 72, tr("Seconds"));
  MinutesLabel = timeField("MinutesLabel", 42, tr("Minutes"));
  HoursLabel = timeField("HoursLabel", 14, tr("Hours"));
  Label1 = colon("Label1", 35);
  Label2 = colon("Label2", 64);
  Label3 = colon("Label3", 94);
  TenthSecondLabel = timeField("TenthSecondLabel", 102, tr("Hundredths"));

  ClosePanel = MakePanel(this, "ClosePanel", {108, 5, 14, 14}, QStringLiteral("X"), Qt::darkGray,
                         Bevel::Flat, 11);
  // The caption is a mere sign, so the name that is spoken is set separately.
  ClosePanel->setAccessibleName(tr("Close"));
  StartPanel =
      MakePanel(this, "StartPanel", {22, 55, 44, 20}, tr("Start"), Qt::yellow, Bevel::Raised, 11);
  // The second argument keeps this entry apart from the tooltip's "Reset", so that translators can
  // choose a shorter word for a panel 44 pixels wide.
  ResetPanel = MakePanel(this, "ResetPanel", {68, 55, 44, 20}, tr("Reset", "panel caption"),
                         Qt::green, Bevel::Raised, 11);
  Panel1 = MakePanel(this, "Panel1", {93, 5, 14, 14}, QStringLiteral("-"), Qt::darkGray,
                     Bevel::Flat, 16);
  Panel1->setAccessibleName(tr("Minimize"));
  Panel1->CentreCaptionInk();

  AlwaysOnTopCheckBox = new QCheckBox(tr("Always On Top"), this);
  AlwaysOnTopCheckBox->setObjectName(QStringLiteral("AlwaysOnTopCheckBox"));
  AlwaysOnTopCheckBox->setGeometry(8, 95, 97, 17);
  // Never shown on the clock: the box holds the setting, which the settings dialog is handed and
  // AlwaysOnTopChecked reads.
  AlwaysOnTopCheckBox->setVisible(false);
  alwaysOnTopSetting_ = std::make_unique<CheckBoxSetting>(*AlwaysOnTopCheckBox);

  SettingsPanel = MakePanel(this, "SettingsPanel", {11, 5, 14, 14}, QStringLiteral("s"),
                            Qt::darkGray, Bevel::Flat, 11);
  SettingsPanel->SetTextAngle(4);
  SettingsPanel->setAccessibleName(tr("Settings"));

  ShowKeyOn(*StartPanel, tr("Start or stop"), ClockCommand::StartStop);
  ShowKeyOn(*ResetPanel, tr("Reset"), ClockCommand::Reset);
  ShowKeyOn(*SettingsPanel, tr("Settings"), ClockCommand::Settings);
  ShowKeyOn(*Panel1, tr("Minimize"), ClockCommand::Minimize);
  ShowKeyOn(*ClosePanel, tr("Close"), ClockCommand::Close);

  announcer_ = new Announcer(this);

  ClosePanel->OnClick = Handler(&TStopWatchFrm::ClosePanelClick);
  StartPanel->OnClick = Handler(&TStopWatchFrm::StartPanelClick);
  ResetPanel->OnClick = Handler(&TStopWatchFrm::ResetPanelClick);
  Panel1->OnClick = Handler(&TStopWatchFrm::Panel1Click);
  SettingsPanel->OnClick = Handler(&TStopWatchFrm::OpenSettingsActionExecute);
}

void TStopWatchFrm::CreateComponents() {
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(static_cast<int>(app::ShownTickMs));
  Timer1->setTimerType(Qt::PreciseTimer);
  connect(Timer1, &QTimer::timeout, this, Handler(&TStopWatchFrm::Timer1Timer));
  // The catch-up goes straight to the engine. The window's own Timer1Timer would call Reschedule
  // again from inside Reschedule.
  ticks_ = std::make_unique<ClockTicks>(*Timer1, application_, clock_, now_,
                                        [this] { engine_.Timer1Timer(); });

  ActionList1 = new QObject(this);
  ActionList1->setObjectName(QStringLiteral("ActionList1"));
  OpenSettingsAction = MakeAction(ActionList1, "OpenSettingsAction", tr("Settings"));
  AboutAction = MakeAction(ActionList1, "AboutAction", tr("About"));
  GoToWebSiteAction = MakeAction(ActionList1, "GoToWebSiteAction", tr("Web Site"));
  connect(OpenSettingsAction, &QAction::triggered, this,
          Handler(&TStopWatchFrm::OpenSettingsActionExecute));
  connect(AboutAction, &QAction::triggered, this, Handler(&TStopWatchFrm::AboutActionExecute));
  connect(GoToWebSiteAction, &QAction::triggered, this,
          Handler(&TStopWatchFrm::GoToWebSiteActionExecute));

  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  PopupMenu2 = new QMenu(this);
  PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
  trayMenu_ = std::make_unique<desktop::QtPopupMenu>(PopupMenu1);

  // Adds the notification-area icon; a refusal ends the window's creation here.
  TrayIcon1 = std::make_unique<app::TTrayIcon>(&component_, application_, shell_);
  TrayIcon1->SetName("TrayIcon1");
  TrayIcon1->SetPopupMenu(trayMenu_.get());
}

// Each item shows the key that runs its command on the clock.
void TStopWatchFrm::CreateMenus() {
  connect(AddItem(PopupMenu1, "Restore1", tr("Restore")), &QAction::triggered, this,
          Handler(&TStopWatchFrm::Restore1Click));
  ShowKeyIn(*AddActionItem(PopupMenu1, "Settings1", OpenSettingsAction), ClockCommand::Settings);
  AddSeparator(PopupMenu1, "N1");
  AddActionItem(PopupMenu1, "WebSite1", GoToWebSiteAction);
  ShowKeyIn(*AddActionItem(PopupMenu1, "About1", AboutAction), ClockCommand::About);
  AddSeparator(PopupMenu1, "N2");
  QAction* close = AddItem(PopupMenu1, "Close1", tr("Exit"));
  ShowKeyIn(*close, ClockCommand::Close);
  connect(close, &QAction::triggered, this, Handler(&TStopWatchFrm::ClosePanelClick));

  ShowKeyIn(*AddActionItem(PopupMenu2, "Settings2", OpenSettingsAction), ClockCommand::Settings);
  AddSeparator(PopupMenu2, "N3");
  AddActionItem(PopupMenu2, "WebSite2", GoToWebSiteAction);
  ShowKeyIn(*AddActionItem(PopupMenu2, "About2", AboutAction), ClockCommand::About);

  // A request on the window itself opens PopupMenu1, one on a listed control PopupMenu2, which
  // lacks Restore and Exit.
  ShowMenuFor(this, PopupMenu1);
  for (QWidget* control : std::initializer_list<QWidget*>{
           Image2, SecondsLabel, MinutesLabel, HoursLabel, Label1, Label2, Label3, TenthSecondLabel,
           ClosePanel, StartPanel, ResetPanel, Panel1, SettingsPanel}) {
    ShowMenuFor(control, PopupMenu2);
  }
}

// Wraps a member function in a closure that runs it inside application_.Protect. The closure holds
// a bare this, so it may be given only to objects that do not outlive the window, such as its
// child panels, or to connections that have the window as their context.
std::function<void()> TStopWatchFrm::Handler(void (TStopWatchFrm::*Method)()) {
  return [this, Method] { application_.Protect([this, Method] { (this->*Method)(); }); };
}

void TStopWatchFrm::FormCreate() {
  setFixedSize(Image2->size());
  // Set before Load, which is handed clock_ and so has the last word on the mode.
  clock_.ClockMode = app::TClockMode::cmNormal;
  settings_.Load(placement_, *alwaysOnTopSetting_, clock_);
  ApplySettings();
}

void TStopWatchFrm::FormDestroy() {
  // Takes the same three objects as Load in FormCreate, so a setting added to one call belongs in
  // the other too.
  settings_.Save(placement_, *alwaysOnTopSetting_, clock_);
}

void TStopWatchFrm::Panel1Click() {
  application_.Minimize();
}
void TStopWatchFrm::Restore1Click() {
  application_.Restore();
}
void TStopWatchFrm::ClosePanelClick() {
  close();
}
// A screen reader hears what the button says now: "Stop" once the run goes, "Start" once it
// stands.
void TStopWatchFrm::StartPanelClick() {
  engine_.StartPanelClick();
  announcer_->Announce(StartPanel->Caption());
}
void TStopWatchFrm::ResetPanelClick() {
  engine_.ResetPanelClick();
  announcer_->Announce(ResetPanel->Caption());
}
void TStopWatchFrm::Timer1Timer() {
  engine_.Timer1Timer();
  // Needed after every tick: while minimized the timer is single-shot, so without this call the
  // clock would stand still after one tick. On show, the running 10 ms timer is left alone. If the
  // tick ended the run, this only stops the timer.
  ticks_->Reschedule();
}
// A new mode can move the next whole second of the shown time.
void TStopWatchFrm::ApplySettings() {
  engine_.ApplySettings();
  ticks_->Reschedule();
  // A change of mode alone changes the description's wording but maybe no field.
  RefreshAccessibleDescription();
}

void TStopWatchFrm::OpenSettingsActionExecute() {
  OpenSettingsCommand(
      *this, clock_, *AlwaysOnTopCheckBox, [this] { ApplySettings(); }, shellExecute_);
}

void TStopWatchFrm::AboutActionExecute() {
  AboutCommand(*this, shellExecute_);
}
void TStopWatchFrm::GoToWebSiteActionExecute() {
  OpenWebSite(*this, shellExecute_);
}

// The whole surface but the panels moves the window, as a title bar would: the skin and the
// labels leave their presses to the window, the panels keep theirs.
void TStopWatchFrm::mousePressEvent(QMouseEvent* Event) {
  // An event that the drag does not take goes on to QWidget, here and in the move handler; a
  // release goes to both.
  if (!drag_.Press(*Event)) QWidget::mousePressEvent(Event);
}

void TStopWatchFrm::mouseMoveEvent(QMouseEvent* Event) {
  if (!drag_.Move(*Event)) QWidget::mouseMoveEvent(Event);
}

void TStopWatchFrm::mouseReleaseEvent(QMouseEvent* Event) {
  drag_.Release(*Event);
  QWidget::mouseReleaseEvent(Event);
}

void TStopWatchFrm::keyPressEvent(QKeyEvent* Event) {
  if (!RunKeyCommand(*Event)) QWidget::keyPressEvent(Event);
}

void TStopWatchFrm::keyReleaseEvent(QKeyEvent* Event) {
  // Noted for every key, bound or not, because the next press is compared with the last release
  // whatever key it was.
  keyRepeats_.Released(*Event);
  QWidget::keyReleaseEvent(Event);
}

// No control of the window takes the focus: the window itself answers the keys. A held key
// runs its command once.
bool TStopWatchFrm::RunKeyCommand(const QKeyEvent& Event) {
  const std::optional<ClockCommand> command = CommandForKey(Event);
  if (!command) return false;
  // A repeat of a bound key counts as handled though nothing runs, so it is not passed on to
  // QWidget. Holding Space therefore toggles the clock once instead of starting and stopping it in
  // turn.
  if (keyRepeats_.IsRepeat(Event)) return true;
  switch (*command) {
    case ClockCommand::StartStop:
      // Clicks the panel rather than calling the engine, so that a key takes the same path as the
      // mouse, announcement included.
      StartPanel->Click();
      break;
    case ClockCommand::Reset:
      ResetPanel->Click();
      break;
    case ClockCommand::Settings:
      SettingsPanel->Click();
      break;
    case ClockCommand::About:
      // About has no panel on the clock, so the key triggers the action that the menus use.
      AboutAction->trigger();
      break;
    case ClockCommand::Minimize:
      Panel1->Click();
      break;
    case ClockCommand::Close:
      ClosePanel->Click();
      break;
    case ClockCommand::WindowMenu:
      ShowWindowMenu();
      break;
  }
  return true;
}

void TStopWatchFrm::ShowWindowMenu() {
  PopupMenu1->popup(mapToGlobal(rect().center()));
}

QList<QWidget*> TStopWatchFrm::AccessibleControls() const {
  // This is the order in which screen readers meet the children: hours come first as child 0,
  // although the seconds field was created before them. A new control stays unknown to them until
  // it is listed here.
  return {HoursLabel, MinutesLabel,  SecondsLabel, TenthSecondLabel, StartPanel,
          ResetPanel, SettingsPanel, Panel1,       ClosePanel};
}

void TStopWatchFrm::RefreshAccessibleDescription() {
  // Reads the labels rather than the clock's state, so a caller must set a field's text before
  // calling this.
  setAccessibleDescription(ClockDescription(clock_.ClockMode == app::TClockMode::cmCountdown,
                                            HoursLabel->text(), MinutesLabel->text(),
                                            SecondsLabel->text()));
}

void TStopWatchFrm::closeEvent(QCloseEvent* Event) {
  // Nothing here holds a close back. Listeners of closed() are told before Qt hides the window.
  Event->accept();
  emit closed();
}

std::array<QLabel*, 4> TStopWatchFrm::TimeFields() const {
  // The order must match the values of app::TimeField, which serve as indexes into this array:
  // value 0 picks the hours.
  return {HoursLabel, MinutesLabel, SecondsLabel, TenthSecondLabel};
}

QLabel* TStopWatchFrm::TimeField(app::TimeField Field) const {
  return TimeFields()[static_cast<std::size_t>(Field)];
}

// A field sizes itself to its text: three digits grow to the right over the neighbour.
void TStopWatchFrm::SetFieldText(app::TimeField Field, const std::string& Text) {
  QLabel* label = TimeField(Field);
  const QString shown = label->text();
  const std::optional<QString> newCaption = fieldTexts_.CaptionFor(Field, Text, shown);
  // No new caption means that the label stays as it is, and assistive technologies hear nothing.
  if (!newCaption) return;
  const QString& caption = *newCaption;
  label->setText(caption);
  if (Field != app::TimeField::Hundredths) {
    // Comes after setText, because the description is put together from what the labels show now.
    TellNewDigits(*label, shown, caption);
    RefreshAccessibleDescription();
  }
  // Every digit has one width, so only a change in the number of digits can change the size.
  if (caption.size() == shown.size()) return;
  // Going from "99" to "100" hours gets this far and is measured, while "58" to "59" has already
  // returned. The lower bound keeps a short text at the 20 pixels of two digits.
  const int width = std::max(TimeFieldWidth, label->fontMetrics().horizontalAdvance(caption));
  if (width == label->width()) return;
  // MakeLabel fixed the size, so a plain resize would have no effect.
  label->setFixedSize(width, TimeFieldHeight);
  // All four are told, not just the one that changed, because a wider or narrower field covers or
  // uncovers its neighbours. The cast holds because CreateControls makes each of these fields as a
  // TimeLabel.
  for (QLabel* field : TimeFields()) static_cast<TimeLabel*>(field)->FollowControlsBelow();
}

std::string TStopWatchFrm::FieldText(app::TimeField Field) const {
  return fieldTexts_.TextOf(Field, TimeField(Field)->text());
}

std::string TStopWatchFrm::RunCaption() const {
  // The panel shows a translated word, so it is turned back into the engine's own "Start" or
  // "Stop" before the engine compares it.
  return EngineRunCaption(StartPanel->Caption());
}

void TStopWatchFrm::SetRunCaption(const std::string& Caption) {
  StartPanel->SetCaption(ShownRunCaption(Caption));
}

void TStopWatchFrm::SetTimerEnabled(bool Enabled) {
  // The engine only says whether a run is on; the interval is left to ClockTicks.
  ticks_->SetRunning(Enabled);
}

void TStopWatchFrm::SetTrayTip(const std::string& Tip) {
  // There is no icon until CreateComponents has made it, nor after the destructor has dropped it;
  // a tip set at such a time is lost.
  if (TrayIcon1) TrayIcon1->SetHint(Tip);
}

bool TStopWatchFrm::AlwaysOnTopChecked() const {
  return AlwaysOnTopCheckBox->isChecked();
}

void TStopWatchFrm::SetStayOnTop(bool StayOnTop) {
  desktop::SetStayOnTopInPlace(*this, StayOnTop);
}

void TStopWatchFrm::changeEvent(QEvent* Event) {
  QWidget::changeEvent(Event);
  // Only this event type carries a QWindowStateChangeEvent, so the check also makes the cast below
  // valid.
  if (Event->type() != QEvent::WindowStateChange) return;
  application_.Protect([this] { ticks_->Reschedule(); });
  desktop::KeepAboveAfterRestore(*this, *static_cast<QWindowStateChangeEvent*>(Event));
}

// Minimizing hides the window and restoring shows it again: the tick rate follows.
void TStopWatchFrm::showEvent(QShowEvent* Event) {
  QWidget::showEvent(Event);
  // One restore can reach Reschedule both here and through changeEvent. That does no harm: the
  // first call clears the hidden mark, so the catch-up tick runs once, and the second finds the 10
  // ms timer already running.
  application_.Protect([this] { ticks_->Reschedule(); });
}

void TStopWatchFrm::hideEvent(QHideEvent* Event) {
  QWidget::hideEvent(Event);
  application_.Protect([this] { ticks_->Reschedule(); });
}

void TStopWatchFrm::RestoreApplication() {
  application_.Restore();
}

void TStopWatchFrm::MessageBeep(unsigned Type) {
  if (messageBeep_) messageBeep_(Type);
}

void TStopWatchFrm::AnnounceCountdownEnd() {
  // Spoken through the announcer even where no notification service was given. The body names the
  // preset from clock_, not the time in the fields.
  announcer_->Announce(CountdownEndSummary());
  if (notify_) notify_(CountdownEndSummary(), CountdownEndBody(clock_));
}

void TStopWatchFrm::ProcessMessages() {
  application_.ProcessMessages();
}

}  // namespace ui
