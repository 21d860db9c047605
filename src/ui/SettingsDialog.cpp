// SPDX-License-Identifier: MIT
#include "ui/SettingsDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyleFactory>

#include "desktop/ModalDialog.h"
#include "ui/ButtonGlyph.h"
#include "ui/DialogControls.h"
#include "ui/FocusRing.h"
#include "ui/ListAccessibility.h"
#include "ui/ScaledPictures.h"
#include "ui/WebSite.h"

namespace ui {

namespace {

QLabel* Caption(QWidget* Parent, const char* Name, const QRect& Geometry, const QString& Text) {
  QLabel* label = MakeControl<QLabel>(Parent, Name, Geometry);
  label->setText(Text);
  KeepCaptionWhole(*label);
  return label;
}

// The application's style in every respect but one: lists drop down below their box (above when
// the screen ends first), at most maxVisibleItems rows high. Some styles, Qt's default among them,
// would pop the list up over the box instead, as tall as the screen.
class DropDownListStyle : public QProxyStyle {
 public:
  DropDownListStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

  int styleHint(StyleHint Hint, const QStyleOption* Option, const QWidget* Widget,
                QStyleHintReturn* ReturnData) const override {
    if (Hint == SH_ComboBox_Popup) return 0;
    return QProxyStyle::styleHint(Hint, Option, Widget, ReturnData);
  }
};

// A pick-from-list box whose item i reads i.
QComboBox* NumberList(QWidget* Parent, const char* Name, const QRect& Geometry, int Count,
                      const QString& AccessibleName) {
  QComboBox* box = MakeControl<QComboBox>(Parent, Name, Geometry);
  for (int i = 0; i < Count; ++i) box->addItem(QString::number(i));
  box->setMaxVisibleItems(20);
  auto* style = new DropDownListStyle;
  style->setParent(box);
  box->setStyle(style);
  box->setCurrentIndex(-1);
  box->setAccessibleName(AccessibleName);
  SpeakChoices(*box);
  return box;
}

QPushButton* GlyphButton(QWidget* Parent, const char* Name, const QRect& Geometry,
                         const QString& Text, const char* Glyph) {
  QPushButton* button = MakeControl<QPushButton>(Parent, Name, Geometry);
  button->setText(Text);
  SetGlyph(*button, QLatin1String(Glyph), 2);
  return button;
}

// The chosen item of a number list, or Current when nothing is chosen there: a -1 taken over
// would end every countdown at its first tick.
int ChosenOr(const QComboBox& Box, int Current) {
  const int index = Box.currentIndex();
  // Zero is a real choice: with Current 5, index 0 gives 0 and index -1 gives 5.
  return index >= 0 ? index : Current;
}

}  // namespace

TSWSettingsForm::TSWSettingsForm(QWidget* Parent, platform::IShellExecute& Shell)
    : QDialog(Parent, FixedDialogBorder), shell_(Shell) {
  InstallListAccessibility();
  SetUpFixedDialog(*this, "SWSettingsForm", tr("Stopwatch Settings"), {182, 292});

  // Created in stacking order: the link lies over the bottom rows of the banner.
  Image1 = MakeControl<ClickLabel>(this, "Image1", QRect(-1, 0, 202, 49));
  ShowBanner(*Image1);
  Image1->setCursor(Qt::PointingHandCursor);
  Image1->setAccessibleName(tr("Quorbel banner"));
  Image1->setAccessibleDescription(tr("Opens the web site"));
  Image1->OnClick = [this] { Image1Click(); };

  Label4 = MakeControl<LinkLabel>(this, "Label4", QRect(8, 47, 76, 13));
  StyleAsLink(*Label4);
  SetAutoSizedCaption(*Label4, WebSiteLinkText);
  Label4->setAccessibleDescription(tr("Opens the web site"));
  Label4->OnClick = [this] { Label4Click(); };

  ModeRadioGroup = new TRadioGroup(this, QStringLiteral("ModeRadioGroup"), tr("Mode"),
                                   {tr("&Timer"), tr("Count&down")});
  PlaceInParent(*ModeRadioGroup, QRect(8, 67, 170, 65));

  GroupBox1 = MakeControl<QGroupBox>(this, "GroupBox1", QRect(8, 138, 170, 82));
  GroupBox1->setTitle(tr("Countdown"));
  Label1 = Caption(GroupBox1, "Label1", QRect(8, 21, 28, 13), tr("&Hours"));
  Label2 = Caption(GroupBox1, "Label2", QRect(54, 21, 37, 13), tr("&Minutes"));
  Label3 = Caption(GroupBox1, "Label3", QRect(104, 21, 40, 13), tr("&Seconds"));
  CountDownHComboBox =
      NumberList(GroupBox1, "CountDownHComboBox", QRect(8, 40, 40, 21), 24, tr("Hours"));
  CountDownMComboBox =
      NumberList(GroupBox1, "CountDownMComboBox", QRect(54, 40, 40, 21), 60, tr("Minutes"));
  CountDownSComboBox =
      NumberList(GroupBox1, "CountDownSComboBox", QRect(104, 40, 40, 21), 60, tr("Seconds"));
  // Each list is labelled by its caption as well as by the group around it.
  Label1->setBuddy(CountDownHComboBox);
  Label2->setBuddy(CountDownMComboBox);
  Label3->setBuddy(CountDownSComboBox);

  AlwaysOnTopCheckBox = MakeControl<QCheckBox>(this, "AlwaysOnTopCheckBox", QRect(8, 218, 97, 33));
  AlwaysOnTopCheckBox->setText(tr("&Always On Top"));
  KeepCaptionWhole(*AlwaysOnTopCheckBox);

  OKBitBtn = GlyphButton(this, "OKBitBtn", QRect(8, 257, 75, 25), tr("&OK"), "ok_glyph.bmp");
  OKBitBtn->setDefault(true);
  connect(OKBitBtn, &QPushButton::clicked, this, &QDialog::accept);

  CancelBitBtn =
      GlyphButton(this, "CancelBitBtn", QRect(99, 257, 75, 25), tr("&Cancel"), "cancel_glyph.bmp");
  connect(CancelBitBtn, &QPushButton::clicked, this, &QDialog::reject);

  const QList<QAbstractButton*> modes = ModeRadioGroup->Buttons();
  const QList<QWidget*> tabOrder = {
      CancelBitBtn,       AlwaysOnTopCheckBox, OKBitBtn,           modes[0], modes[1],
      CountDownSComboBox, CountDownMComboBox,  CountDownHComboBox, Label4};
  for (qsizetype i = 1; i < tabOrder.size(); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);
  CancelBitBtn->setFocus();
  new FocusRing(*this);
}

void TSWSettingsForm::Image1Click() {
  OpenWebSite(*this, shell_);
}

void TSWSettingsForm::Label4Click() {
  OpenWebSite(*this, shell_);
}

void OpenSettingsCommand(QWidget& ClockWindow, app::ClockState& State, QCheckBox& ClockAlwaysOnTop,
                         const std::function<void()>& ApplySettings,
                         platform::IShellExecute& Shell) {
  // Watched: should the clock window go while the dialog is up, the dialog goes with it and
  // nothing of the clock may be touched any more.
  QPointer<TSWSettingsForm> dialog = new TSWSettingsForm(&ClockWindow, Shell);
  const auto freeDialog = qScopeGuard([&dialog] { delete dialog.data(); });

  dialog->AlwaysOnTopCheckBox->setChecked(ClockAlwaysOnTop.isChecked());
  // A preset outside a list's items (a hand-edited file) leaves nothing chosen there.
  dialog->CountDownSComboBox->setCurrentIndex(State.PresetSeconds);
  dialog->CountDownMComboBox->setCurrentIndex(State.PresetMinutes);
  dialog->CountDownHComboBox->setCurrentIndex(State.PresetHours);
  if (State.ClockMode == app::TClockMode::cmNormal) dialog->ModeRadioGroup->SetItemIndex(0);
  if (State.ClockMode == app::TClockMode::cmCountdown) dialog->ModeRadioGroup->SetItemIndex(1);

  const int result = desktop::RunModal(*dialog);
  if (!dialog || result != QDialog::Accepted) return;

  ClockAlwaysOnTop.setChecked(dialog->AlwaysOnTopCheckBox->isChecked());
  State.PresetSeconds = ChosenOr(*dialog->CountDownSComboBox, State.PresetSeconds);
  State.PresetMinutes = ChosenOr(*dialog->CountDownMComboBox, State.PresetMinutes);
  State.PresetHours = ChosenOr(*dialog->CountDownHComboBox, State.PresetHours);
  State.CountdownSeconds = State.PresetSeconds;
  State.CountdownMinutes = State.PresetMinutes;
  State.CountdownHours = State.PresetHours;
  if (dialog->ModeRadioGroup->ItemIndex() == 0) State.ClockMode = app::TClockMode::cmNormal;
  if (dialog->ModeRadioGroup->ItemIndex() == 1) State.ClockMode = app::TClockMode::cmCountdown;
  ApplySettings();
}

}  // namespace ui
