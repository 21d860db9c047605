// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <algorithm>
#include <map>
#include <memory>
#include <ostream>

#include "support/Catalogues.h"
#include "support/DialogTestSupport.h"
#include "ui/DesktopCentring.h"
#include "ui/SettingsDialog.h"
#include "ui/Translations.h"
#include "ui/WebSite.h"

namespace {

using app::TClockMode;
using test_support::Catalogues;
using test_support::ExpectLayout;
using test_support::Focused;
using test_support::HandleOf;
using test_support::LayoutRow;
using test_support::RecordingShellExecute;
using test_support::RunModal;
using test_support::Width;
using ui::TSWSettingsForm;

// Drives the settings dialog and the command that opens it, and checks layout, captions,
// accessibility and what reaches the clock. Layout, design and language tests build the form
// directly, while the command tests go through a fixture whose Run opens the dialog modally and
// hands it to a callback. That callback makes its choices and ends the dialog; afterwards the test
// reads the clock state, the on-top check box and the count of apply calls. A recorder takes the
// place of the shell, so clicks on the links are only noted down.
class SettingsDialogLayout : public ::testing::TestWithParam<LayoutRow> {
 protected:
  // Declared before the dialog, which takes it in its initialiser. Members are destroyed in
  // reverse order, so the recorder also outlives the dialog.
  RecordingShellExecute shell_;
  TSWSettingsForm dialog_{nullptr, shell_};
};

// Each row is a test of its own with a fresh dialog, so a misplaced control fails under its own
// name and hides no other.
TEST_P(SettingsDialogLayout, ControlSitsWhereDesigned) {
  ExpectLayout(dialog_, GetParam());
}

// Rectangles are relative to the parent named in the second field. ModeRadioGroupItem0 at (8, 20)
// inside the group at (8, 67) therefore sits at (16, 87) in the dialog. Moving a group needs a
// change to its own row only, not to the rows of its children.
INSTANTIATE_TEST_SUITE_P(
    Controls, SettingsDialogLayout,
    ::testing::Values(
        LayoutRow{"Image1", "SWSettingsForm", QRect(-1, 0, 202, 49), Width::Designed, ""},
        LayoutRow{"Label4", "SWSettingsForm", QRect(8, 47, 76, 13), Width::OwnText, "example.com"},
        LayoutRow{"ModeRadioGroup", "SWSettingsForm", QRect(8, 67, 170, 65), Width::Designed,
                  "Mode"},
        LayoutRow{"ModeRadioGroupItem0", "ModeRadioGroup", QRect(8, 20, 154, 17), Width::Designed,
                  "Timer"},
        LayoutRow{"ModeRadioGroupItem1", "ModeRadioGroup", QRect(8, 42, 154, 17), Width::Designed,
                  "Countdown"},
        LayoutRow{"GroupBox1", "SWSettingsForm", QRect(8, 138, 170, 82), Width::Designed,
                  "Countdown"},
        LayoutRow{"Label1", "GroupBox1", QRect(8, 21, 28, 13), Width::AtLeastDesigned, "Hours"},
        LayoutRow{"Label2", "GroupBox1", QRect(54, 21, 37, 13), Width::AtLeastDesigned, "Minutes"},
        LayoutRow{"Label3", "GroupBox1", QRect(104, 21, 40, 13), Width::AtLeastDesigned, "Seconds"},
        LayoutRow{"CountDownHComboBox", "GroupBox1", QRect(8, 40, 40, 21), Width::Designed, ""},
        LayoutRow{"CountDownMComboBox", "GroupBox1", QRect(54, 40, 40, 21), Width::Designed, ""},
        LayoutRow{"CountDownSComboBox", "GroupBox1", QRect(104, 40, 40, 21), Width::Designed, ""},
        LayoutRow{"AlwaysOnTopCheckBox", "SWSettingsForm", QRect(8, 218, 97, 33),
                  Width::AtLeastDesigned, "Always On Top"},
        LayoutRow{"OKBitBtn", "SWSettingsForm", QRect(8, 257, 75, 25), Width::Designed, "OK"},
        LayoutRow{"CancelBitBtn", "SWSettingsForm", QRect(99, 257, 75, 25), Width::Designed,
                  "Cancel"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// Has the members of the layout fixture but takes no parameter, so that plain TEST_F tests can use
// it.
class SettingsDialogDesign : public ::testing::Test {
 protected:
  RecordingShellExecute shell_;
  TSWSettingsForm dialog_{nullptr, shell_};
};

TEST_F(SettingsDialogDesign, IsAFixedSizeDialogWithCaptionAndCloseBoxOnly) {
  EXPECT_EQ(dialog_.windowTitle(), "Stopwatch Settings");
  EXPECT_EQ(dialog_.size(), QSize(182, 292));
  // Equal minimum and maximum sizes are what keep the user from resizing the window.
  EXPECT_EQ(dialog_.minimumSize(), dialog_.maximumSize());
  const Qt::WindowFlags flags = dialog_.windowFlags();
  EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowContextHelpButtonHint));
}

// The index of an item has to equal its number, since the command tests expect a chosen index to
// arrive unchanged as hours, minutes or seconds. The lists run from 0 to 23 and from 0 to 59.
TEST_F(SettingsDialogDesign, NumberListsOfferEachNumberAtItsOwnIndexAndNothingChosen) {
  const std::pair<QComboBox*, int> lists[] = {{dialog_.CountDownHComboBox, 24},
                                              {dialog_.CountDownMComboBox, 60},
                                              {dialog_.CountDownSComboBox, 60}};
  for (const auto& [list, count] : lists) {
    SCOPED_TRACE(list->objectName().toStdString());
    ASSERT_EQ(list->count(), count);
    for (int i = 0; i < count; ++i) EXPECT_EQ(list->itemText(i), QString::number(i));
    EXPECT_FALSE(list->isEditable());
    EXPECT_EQ(list->maxVisibleItems(), 20);
    // A QComboBox chooses its first item by itself when an empty box is filled, so the dialog has
    // to clear that choice. Otherwise a preset that cannot be shown would look like 0.
    EXPECT_EQ(list->currentIndex(), -1);
  }
  EXPECT_EQ(dialog_.ModeRadioGroup->ItemIndex(), -1);
}

// A screen reader said "Seconds combo box" and never the number chosen, nor anything when Down
// changed it.
TEST_F(SettingsDialogDesign, NumberListsTellTheirChoiceAsTheirTextNameAndValue) {
  const std::pair<QComboBox*, const char*> lists[] = {{dialog_.CountDownHComboBox, "Hours"},
                                                      {dialog_.CountDownMComboBox, "Minutes"},
                                                      {dialog_.CountDownSComboBox, "Seconds"}};
  for (const auto& [list, name] : lists) {
    SCOPED_TRACE(name);
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(list);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(QAccessible::Name), name) << "nothing chosen yet";
    // 17 exists in all three lists, the shortest of which ends at 23. Its two digits account for
    // the character count of 2 and the selection from 0 to 2 below.
    list->setCurrentIndex(17);
    EXPECT_EQ(box->role(), QAccessible::ComboBox);
    EXPECT_EQ(box->text(QAccessible::Name), "17");
    EXPECT_EQ(box->text(QAccessible::Value), "17");
    QAccessibleTextInterface* text = box->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(0, -1), "17");
    EXPECT_EQ(text->characterCount(), 2);
    ASSERT_EQ(text->selectionCount(), 1);
    // Both start at -1, so a selection() that leaves them untouched cannot pass.
    int start = -1;
    int end = -1;
    text->selection(0, &start, &end);
    EXPECT_EQ(std::make_pair(start, end), std::make_pair(0, 2)) << "the choice is selected whole";
    ASSERT_EQ(box->childCount(), 1);
    EXPECT_EQ(box->child(0)->object(), list->view());
    EXPECT_TRUE(box->state().expandable);
  }
}

// With Qt's default style a list popped up over its box, as tall as the screen, whatever
// maxVisibleItems said.
TEST(SettingsDialogLists, DropDownClearOfTheirBoxAtMostTwentyRowsHighInEveryStyle) {
  // The style belongs to the whole application and has to be put back for the tests that follow.
  // Its name is kept and not its pointer, because setStyle deletes the style it replaces.
  const QString original = QApplication::style()->name();
  for (const QString& key : QStyleFactory::keys()) {
    SCOPED_TRACE(key.toStdString());
    QApplication::setStyle(key);
    RecordingShellExecute shell;
    // Built anew after the style is set, so that each style lays out its own dialog from the
    // start.
    TSWSettingsForm dialog(nullptr, shell);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    for (QComboBox* list :
         {dialog.CountDownHComboBox, dialog.CountDownMComboBox, dialog.CountDownSComboBox}) {
      SCOPED_TRACE(list->objectName().toStdString());
      list->showPopup();
      // The view is embedded in a popup container, so its window is what appears on the screen and
      // what has to stay clear of the box.
      const QWidget* popup = list->view()->window();
      ASSERT_TRUE(popup->isVisible());
      // The division counts whole rows: a viewport of 340 pixels with rows of 17 gives 20. All
      // three lists have more than 20 entries, so the minimum below comes to 20 for each.
      const int rows = list->view()->viewport()->height() / list->view()->sizeHintForRow(0);
      EXPECT_EQ(rows, std::min(20, list->count()));
      // Converted to screen coordinates, because the geometry of the popup, a window, is given in
      // those.
      const QRect box(list->mapToGlobal(QPoint(0, 0)), list->size());
      // Qt lets a list below its box begin on the box's last row of pixels.
      const QRect shown = popup->geometry();
      // Being above or below the box are both accepted. For a box from y 100 to 120, a list that
      // starts at 120 or ends at 100 passes, while one that starts at 119 and runs down fails.
      EXPECT_TRUE(shown.top() >= box.bottom() || shown.bottom() <= box.top())
          << "the list at " << shown.y() << " to " << shown.bottom() << " covers its box at "
          << box.y() << " to " << box.bottom();
      list->hidePopup();
    }
  }
  QApplication::setStyle(original);
}

TEST_F(SettingsDialogDesign, OkIsTheDefaultButtonAndBothButtonsCarryTransparentGlyphs) {
  EXPECT_TRUE(dialog_.OKBitBtn->isDefault());
  EXPECT_FALSE(dialog_.CancelBitBtn->isDefault());
  for (QPushButton* button : {dialog_.OKBitBtn, dialog_.CancelBitBtn}) {
    SCOPED_TRACE(button->objectName().toStdString());
    const QImage normal = button->icon().pixmap(QSize(18, 18)).toImage();
    const QImage greyed = button->icon().pixmap(QSize(18, 18), QIcon::Disabled).toImage();
    // Guards the pixel access below: an icon may return a pixmap smaller than asked for, and then
    // row 17 would not exist.
    ASSERT_EQ(normal.size(), QSize(18, 18));
    // (0, 17) is the bottom left corner of the 18 x 18 image. Alpha 0 there means that the
    // button's own face shows through.
    EXPECT_EQ(qAlpha(normal.pixel(0, 17)), 0) << "the olive background must not show";
    EXPECT_NE(normal, greyed) << "the disabled state has its own greyed image";
  }
}

TEST_F(SettingsDialogDesign, BannerAndLinkLookLikeLinks) {
  // The picture is 184 x 40 in a label of 202 x 49. Aligned to the top left and not scaled, it
  // leaves 18 pixels free on the right and 9 below.
  const QPixmap banner = dialog_.Image1->pixmap();
  EXPECT_EQ(banner.size(), QSize(184, 40));
  EXPECT_EQ(dialog_.Image1->alignment(), Qt::AlignLeft | Qt::AlignTop);
  EXPECT_FALSE(dialog_.Image1->hasScaledContents());
  EXPECT_EQ(dialog_.Image1->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(dialog_.Label4->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_TRUE(dialog_.Label4->font().underline());
  EXPECT_EQ(dialog_.Label4->palette().color(QPalette::WindowText), QColor(0, 0, 255));
  EXPECT_GE(dialog_.Label4->width(), dialog_.Label4->sizeHint().width());
}

TEST_F(SettingsDialogDesign, LinkShowsTheAddressWithoutItsScheme) {
  EXPECT_EQ(dialog_.Label4->text().toStdString(), "example.com");
  // Ties the visible text to the address that is opened, so that changing one without the other
  // fails.
  EXPECT_EQ("https://" + dialog_.Label4->text().toStdString(), ui::WebSiteAddress);
}

// The settings command against a stand-in clock window.
class SettingsCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    // The check box is a child of the clock widget and is deleted with it, so clockOnTop_ must not
    // be used once clock_ has been reset.
    clock_ = std::make_unique<QWidget>();
    clockOnTop_ = new QCheckBox(clock_.get());
    clockOnTop_->hide();
  }

  // Runs the command; WhileOpen gets the dialog once it is up.
  void Run(const std::function<void(TSWSettingsForm&)>& WhileOpen) {
    // The command comes back only when its dialog is gone, so a test can read the state as soon as
    // Run returns. WhileOpen has to end the dialog in some way, be it a button, a key, reject() or
    // the loss of its parent.
    const bool seen = RunModal<TSWSettingsForm>(
        [this] {
          ui::OpenSettingsCommand(
              *clock_, state_, *clockOnTop_, [this] { ++applyCalls_; }, shell_);
        },
        WhileOpen);
    // Without this check a command that showed nothing would skip WhileOpen with all its
    // expectations, and the test could pass without testing.
    EXPECT_TRUE(seen) << "the command showed no dialog";
  }

  // Sets the presets alone. The countdown fields keep their values, so a test can tell whether the
  // command copied the presets into them.
  void SetPresets(int Hours, int Minutes, int Seconds) {
    state_.PresetHours = Hours;
    state_.PresetMinutes = Minutes;
    state_.PresetSeconds = Seconds;
  }

  // A clock in the middle of things: a paused countdown with earlier runs behind it.
  void SetBusyClock() {
    // The preset of 5:30, the remaining 3:12 and the displayed 3:11 all differ, so a value copied
    // into the wrong group of fields is noticed.
    state_.ClockMode = TClockMode::cmCountdown;
    SetPresets(0, 5, 30);
    state_.CountdownHours = 0;
    state_.CountdownMinutes = 3;
    state_.CountdownSeconds = 12;
    state_.StartTime = 45000500;
    state_.AccumulatedMs = 123456;
    state_.DisplayHours = 0;
    state_.DisplayMinutes = 3;
    state_.DisplaySeconds = 11;
  }

  // Compares field by field, so that a failure names the field that changed. A field added to the
  // clock state has to be added here too, or its changes go unnoticed.
  static void ExpectSameState(const app::ClockState& A, const app::ClockState& B) {
    EXPECT_EQ(A.ClockMode, B.ClockMode);
    EXPECT_EQ(A.StartTime, B.StartTime);
    EXPECT_EQ(A.AccumulatedMs, B.AccumulatedMs);
    EXPECT_EQ(A.PresetHours, B.PresetHours);
    EXPECT_EQ(A.PresetMinutes, B.PresetMinutes);
    EXPECT_EQ(A.PresetSeconds, B.PresetSeconds);
    EXPECT_EQ(A.CountdownHours, B.CountdownHours);
    EXPECT_EQ(A.CountdownMinutes, B.CountdownMinutes);
    EXPECT_EQ(A.CountdownSeconds, B.CountdownSeconds);
    EXPECT_EQ(A.DisplayHours, B.DisplayHours);
    EXPECT_EQ(A.DisplayMinutes, B.DisplayMinutes);
    EXPECT_EQ(A.DisplaySeconds, B.DisplaySeconds);
  }

  // Changes every choice in the dialog, so that a copy-back would show.
  static void ChangeEverything(TSWSettingsForm& Dialog) {
    Dialog.AlwaysOnTopCheckBox->setChecked(!Dialog.AlwaysOnTopCheckBox->isChecked());
    // Swaps the two modes, 0 to 1 and 1 to 0. It needs a chosen mode: from -1 it would ask for
    // item 2, which does not exist, so callers set a valid ClockMode first.
    Dialog.ModeRadioGroup->SetItemIndex(1 - Dialog.ModeRadioGroup->ItemIndex());
    // 7, 8 and 9 differ from one another and from the presets 0, 5 and 30 that the callers set, so
    // even a single copied or swapped value shows.
    Dialog.CountDownHComboBox->setCurrentIndex(7);
    Dialog.CountDownMComboBox->setCurrentIndex(8);
    Dialog.CountDownSComboBox->setCurrentIndex(9);
  }

  std::unique_ptr<QWidget> clock_;
  QCheckBox* clockOnTop_ = nullptr;
  app::ClockState state_;
  int applyCalls_ = 0;
  RecordingShellExecute shell_;
};

// The first half is what the clock holds and the Shown half is the index each control must have on
// opening, where -1 stands for nothing chosen.
struct OpeningRow {
  const char* Name;
  TClockMode Mode;
  int Hours, Minutes, Seconds;
  bool OnTop;
  int ShownMode, ShownHours, ShownMinutes, ShownSeconds;
  // GoogleTest finds this by argument-dependent lookup and prints the name of the row. Without it
  // a failure would show the bytes of the struct.
  friend void PrintTo(const OpeningRow& Row, std::ostream* Out) { *Out << Row.Name; }
};

// WithParamInterface adds the parameter to a fixture that already derives from Test. TestWithParam
// would bring in Test a second time.
class SettingsCommandOpening : public SettingsCommand,
                               public ::testing::WithParamInterface<OpeningRow> {};

TEST_P(SettingsCommandOpening, DialogShowsTheClocksCurrentOptions) {
  const OpeningRow& row = GetParam();
  state_.ClockMode = row.Mode;
  SetPresets(row.Hours, row.Minutes, row.Seconds);
  clockOnTop_->setChecked(row.OnTop);
  Run([&](TSWSettingsForm& Dialog) {
    EXPECT_EQ(Dialog.ModeRadioGroup->ItemIndex(), row.ShownMode);
    EXPECT_EQ(Dialog.CountDownHComboBox->currentIndex(), row.ShownHours);
    EXPECT_EQ(Dialog.CountDownMComboBox->currentIndex(), row.ShownMinutes);
    EXPECT_EQ(Dialog.CountDownSComboBox->currentIndex(), row.ShownSeconds);
    EXPECT_EQ(Dialog.AlwaysOnTopCheckBox->isChecked(), row.OnTop);
    Dialog.reject();
  });
}

// LastItems and the row after it mark both sides of the limit: 23, 59 and 59 are shown, while 24,
// 60 and -1 leave each list empty. In the last row only the hours, 30, are out of range, and the
// other two lists must still show 0 and 5.
INSTANTIATE_TEST_SUITE_P(
    Presets, SettingsCommandOpening,
    ::testing::Values(
        OpeningRow{"TimerFiveMinutesThirty", TClockMode::cmNormal, 0, 5, 30, false, 0, 0, 5, 30},
        OpeningRow{"CountdownOnTop", TClockMode::cmCountdown, 1, 0, 0, true, 1, 1, 0, 0},
        OpeningRow{"LastItems", TClockMode::cmCountdown, 23, 59, 59, false, 1, 23, 59, 59},
        OpeningRow{"OutOfRangeLeavesNothingChosen", TClockMode::cmCountdown, 24, 60, -1, false, 1,
                   -1, -1, -1},
        OpeningRow{"HandEditedHours", TClockMode::cmNormal, 30, 0, 5, false, 0, -1, 0, 5}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(SettingsCommand, DialogHasTheClockAsWindowParentAndIsGoneAfterwards) {
  // Declared outside the callback so that it outlives the dialog. A QPointer turns null when its
  // object is deleted, which makes the check after Run possible.
  QPointer<TSWSettingsForm> seen;
  Run([&](TSWSettingsForm& Dialog) {
    seen = &Dialog;
    EXPECT_EQ(Dialog.parentWidget(), clock_.get());
    EXPECT_TRUE(Dialog.isWindow());
    EXPECT_TRUE(Dialog.isModal());
    Dialog.reject();
  });
  EXPECT_TRUE(seen.isNull());
}

TEST_F(SettingsCommand, DialogOpensAtTheDesktopCentreWithFocusOnCancel) {
  Run([&](TSWSettingsForm& Dialog) {
    // Uses the frame size and not the client size, because pos() of a window includes its frame as
    // well. Mixing the two would be off by the title bar and borders.
    EXPECT_EQ(Dialog.pos(), ui::DesktopCentre(ui::VirtualDesktop(), Dialog.frameGeometry().size()));
    EXPECT_EQ(Focused(Dialog), Dialog.CancelBitBtn);
    Dialog.reject();
  });
}

TEST_F(SettingsCommand, TabVisitsCancelCheckBoxOkModeSecondsMinutesHoursThenTheLink) {
  // Tab stops at the chosen radio button only, so with countdown chosen the group is entered at
  // item 1.
  state_.ClockMode = TClockMode::cmCountdown;
  std::vector<std::string> visited;
  Run([&](TSWSettingsForm& Dialog) {
    // Eight controls take the focus. The ninth entry proves that the order closes into a ring and
    // returns to Cancel.
    for (int i = 0; i < 9; ++i) {
      visited.push_back(Focused(Dialog)->objectName().toStdString());
      QTest::keyClick(Focused(Dialog), Qt::Key_Tab);
    }
    Dialog.reject();
  });
  EXPECT_EQ(visited, std::vector<std::string>({"CancelBitBtn", "AlwaysOnTopCheckBox", "OKBitBtn",
                                               "ModeRadioGroupItem1", "CountDownSComboBox",
                                               "CountDownMComboBox", "CountDownHComboBox", "Label4",
                                               "CancelBitBtn"}));
}

// The arrow keys have to move both the focus and the choice, since Tab stops at only one button of
// the group.
TEST_F(SettingsCommand, ArrowKeysMoveTheModeChoice) {
  state_.ClockMode = TClockMode::cmNormal;
  Run([](TSWSettingsForm& Dialog) {
    QAbstractButton* timer = Dialog.ModeRadioGroup->Buttons()[0];
    QAbstractButton* countdown = Dialog.ModeRadioGroup->Buttons()[1];
    timer->setFocus();
    QTest::keyClick(timer, Qt::Key_Down);
    EXPECT_EQ(Focused(Dialog), countdown);
    EXPECT_EQ(Dialog.ModeRadioGroup->ItemIndex(), 1);
    QTest::keyClick(countdown, Qt::Key_Up);
    EXPECT_EQ(Dialog.ModeRadioGroup->ItemIndex(), 0);
    Dialog.reject();
  });
}

TEST_F(SettingsCommand, TabEntersTheModeGroupAtTheFirstItemWhenNoneIsChosen) {
  // 7 matches neither of the two modes, so the dialog opens with no radio button chosen. The group
  // must still be reachable by keyboard.
  state_.ClockMode = static_cast<TClockMode>(7);
  Run([](TSWSettingsForm& Dialog) {
    EXPECT_EQ(Dialog.ModeRadioGroup->ItemIndex(), -1);
    // OK comes just before the mode group in the tab order, so one Tab should enter the group.
    Dialog.OKBitBtn->setFocus();
    QTest::keyClick(Dialog.OKBitBtn, Qt::Key_Tab);
    EXPECT_EQ(Focused(Dialog), Dialog.ModeRadioGroup->Buttons()[0]);
    Dialog.reject();
  });
}

// One way of leaving the dialog without confirming it.
struct CloseRow {
  const char* Name;
  std::function<void(TSWSettingsForm&)> Close;
  friend void PrintTo(const CloseRow& Row, std::ostream* Out) { *Out << Row.Name; }
};

class SettingsCommandClosing : public SettingsCommand,
                               public ::testing::WithParamInterface<CloseRow> {};

TEST_P(SettingsCommandClosing, LeavesTheClockAloneAndAppliesNothing) {
  SetBusyClock();
  // Starts checked, because ChangeEverything turns the dialog's box off. A copy-back would then
  // clear this one.
  clockOnTop_->setChecked(true);
  // Taken before the dialog opens, so it would also reveal a change made while opening.
  const app::ClockState before = state_;
  Run([&](TSWSettingsForm& Dialog) {
    ChangeEverything(Dialog);
    GetParam().Close(Dialog);
  });
  ExpectSameState(state_, before);
  EXPECT_TRUE(clockOnTop_->isChecked());
  EXPECT_EQ(applyCalls_, 0);
}

INSTANTIATE_TEST_SUITE_P(
    WithoutOk, SettingsCommandClosing,
    ::testing::Values(CloseRow{"CancelButton",
                               [](TSWSettingsForm& Dialog) {
                                 QTest::mouseClick(Dialog.CancelBitBtn, Qt::LeftButton);
                               }},
                      CloseRow{"Escape",
                               [](TSWSettingsForm& Dialog) {
                                 QTest::keyClick(Focused(Dialog), Qt::Key_Escape);
                               }},
                      CloseRow{"EscapeFromAList",
                               [](TSWSettingsForm& Dialog) {
                                 // The list has the focus but is not dropped down, so Escape has
                                 // no popup to close and has to reach the dialog.
                                 Dialog.CountDownMComboBox->setFocus();
                                 QTest::keyClick(Dialog.CountDownMComboBox, Qt::Key_Escape);
                               }},
                      CloseRow{"CloseBox", [](TSWSettingsForm& Dialog) { Dialog.close(); }},
                      CloseRow{"EnterWhileCancelHasTheFocus",
                               [](TSWSettingsForm& Dialog) {
                                 // A focused push button in a dialog takes Enter before the
                                 // default button does. Enter here therefore means Cancel,
                                 // although OK is the default, and the row makes sense only while
                                 // Cancel has the focus.
                                 ASSERT_EQ(Focused(Dialog), Dialog.CancelBitBtn);
                                 QTest::keyClick(Focused(Dialog), Qt::Key_Return);
                               }}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// One way of accepting the dialog. Each has to lead to the same copy-back and exactly one apply
// call.
struct ConfirmRow {
  const char* Name;
  std::function<void(TSWSettingsForm&)> Confirm;
  friend void PrintTo(const ConfirmRow& Row, std::ostream* Out) { *Out << Row.Name; }
};

class SettingsCommandConfirming : public SettingsCommand,
                                  public ::testing::WithParamInterface<ConfirmRow> {};

TEST_P(SettingsCommandConfirming, CopiesEveryChoiceBackThenApplies) {
  SetBusyClock();
  clockOnTop_->setChecked(false);
  const app::ClockState before = state_;
  Run([&](TSWSettingsForm& Dialog) {
    // Every value differs from the busy clock: on top goes from off to on, the mode from countdown
    // to timer, and the preset from 0:05:30 to 2:15:45. A choice that is not copied therefore
    // cannot pass by chance.
    Dialog.AlwaysOnTopCheckBox->setChecked(true);
    Dialog.ModeRadioGroup->SetItemIndex(0);
    Dialog.CountDownHComboBox->setCurrentIndex(2);
    Dialog.CountDownMComboBox->setCurrentIndex(15);
    Dialog.CountDownSComboBox->setCurrentIndex(45);
    GetParam().Confirm(Dialog);
  });
  EXPECT_TRUE(clockOnTop_->isChecked());
  EXPECT_EQ(state_.ClockMode, TClockMode::cmNormal);
  EXPECT_EQ(state_.PresetHours, 2);
  EXPECT_EQ(state_.PresetMinutes, 15);
  EXPECT_EQ(state_.PresetSeconds, 45);
  // The countdown restarts from the new preset: the remaining 0:03:12 gives way to 2:15:45, even
  // though the chosen mode is the timer.
  EXPECT_EQ(state_.CountdownHours, 2);
  EXPECT_EQ(state_.CountdownMinutes, 15);
  EXPECT_EQ(state_.CountdownSeconds, 45);
  EXPECT_EQ(applyCalls_, 1);
  // A run is neither started, stopped nor reset by the dialog.
  EXPECT_EQ(state_.StartTime, before.StartTime);
  EXPECT_EQ(state_.AccumulatedMs, before.AccumulatedMs);
  EXPECT_EQ(state_.DisplayMinutes, before.DisplayMinutes);
}

INSTANTIATE_TEST_SUITE_P(
    WithOk, SettingsCommandConfirming,
    ::testing::Values(ConfirmRow{"OkButton",
                                 [](TSWSettingsForm& Dialog) {
                                   QTest::mouseClick(Dialog.OKBitBtn, Qt::LeftButton);
                                 }},
                      ConfirmRow{"EnterWhileTheCheckBoxHasTheFocus",
                                 [](TSWSettingsForm& Dialog) {
                                   // A check box has no use for Enter, so the key goes on to the
                                   // dialog, which presses its default button, OK.
                                   Dialog.AlwaysOnTopCheckBox->setFocus();
                                   ASSERT_EQ(Focused(Dialog), Dialog.AlwaysOnTopCheckBox);
                                   QTest::keyClick(Focused(Dialog), Qt::Key_Return);
                                 }},
                      ConfirmRow{"EnterWhileAModeHasTheFocus",
                                 [](TSWSettingsForm& Dialog) {
                                   QWidget* timer = Dialog.ModeRadioGroup->Buttons()[0];
                                   timer->setFocus();
                                   QTest::keyClick(timer, Qt::Key_Return);
                                 }},
                      ConfirmRow{"SpaceOnOk",
                                 [](TSWSettingsForm& Dialog) {
                                   Dialog.OKBitBtn->setFocus();
                                   // A button clicks when Space is released. keyClick sends both
                                   // the press and the release.
                                   QTest::keyClick(Dialog.OKBitBtn, Qt::Key_Space);
                                 }}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(SettingsCommand, OkWithoutChangesStillRestartsTheCountdownFromThePresetsAndApplies) {
  SetBusyClock();
  Run([](TSWSettingsForm& Dialog) { Dialog.OKBitBtn->click(); });
  EXPECT_EQ(state_.ClockMode, TClockMode::cmCountdown);
  EXPECT_EQ(state_.CountdownHours, 0);
  // The clock had 3:12 left. OK puts it back to the preset of 5:30 although nothing was changed in
  // the dialog.
  EXPECT_EQ(state_.CountdownMinutes, 5);
  EXPECT_EQ(state_.CountdownSeconds, 30);
  EXPECT_EQ(applyCalls_, 1);
}

TEST_F(SettingsCommand, OkWithCountdownOfOneHour) {
  state_.ClockMode = TClockMode::cmNormal;
  SetPresets(0, 5, 30);
  Run([](TSWSettingsForm& Dialog) {
    // Clicks the radio button itself and does not call SetItemIndex, so the path from the mouse to
    // the copied mode is covered.
    QTest::mouseClick(Dialog.ModeRadioGroup->Buttons()[1], Qt::LeftButton);
    Dialog.CountDownHComboBox->setCurrentIndex(1);
    Dialog.CountDownMComboBox->setCurrentIndex(0);
    Dialog.CountDownSComboBox->setCurrentIndex(0);
    Dialog.OKBitBtn->click();
  });
  EXPECT_EQ(state_.ClockMode, TClockMode::cmCountdown);
  EXPECT_EQ(state_.PresetHours, 1);
  EXPECT_EQ(state_.PresetMinutes, 0);
  EXPECT_EQ(state_.PresetSeconds, 0);
  EXPECT_EQ(state_.CountdownHours, 1);
  EXPECT_EQ(state_.CountdownMinutes, 0);
  EXPECT_EQ(state_.CountdownSeconds, 0);
}

TEST_F(SettingsCommand, ApplySettingsSeesTheCopiedChoices) {
  state_.ClockMode = TClockMode::cmNormal;
  // The starting values of all three differ from what is expected, so an apply callback that never
  // runs fails the test.
  bool onTopSeen = false;
  TClockMode modeSeen = TClockMode::cmNormal;
  int minutesSeen = -1;
  // Calls RunModal directly because the callback in Run only counts. This one has to look at the
  // clock at the moment it is called, which shows that the copying comes before applying.
  RunModal<TSWSettingsForm>(
      [&] {
        ui::OpenSettingsCommand(
            *clock_, state_, *clockOnTop_,
            [&] {
              onTopSeen = clockOnTop_->isChecked();
              modeSeen = state_.ClockMode;
              minutesSeen = state_.CountdownMinutes;
            },
            shell_);
      },
      [](TSWSettingsForm& Dialog) {
        Dialog.AlwaysOnTopCheckBox->setChecked(true);
        Dialog.ModeRadioGroup->SetItemIndex(1);
        Dialog.CountDownMComboBox->setCurrentIndex(12);
        Dialog.OKBitBtn->click();
      });
  EXPECT_TRUE(onTopSeen);
  EXPECT_EQ(modeSeen, TClockMode::cmCountdown);
  EXPECT_EQ(minutesSeen, 12);
}

TEST_F(SettingsCommand, TurningStayOnTopOffIsCopiedBack) {
  clockOnTop_->setChecked(true);
  Run([](TSWSettingsForm& Dialog) {
    // The box opens checked because the clock is on top, so one click turns it off. The copy-back
    // thus has to work for false as well as for true.
    QTest::mouseClick(Dialog.AlwaysOnTopCheckBox, Qt::LeftButton);
    Dialog.OKBitBtn->click();
  });
  EXPECT_FALSE(clockOnTop_->isChecked());
}

// A preset that no list item shows (a hand-edited settings file) must survive OK: taking over the
// list's "nothing chosen" as -1 would be stored and end every countdown at its first tick.
TEST_F(SettingsCommand, OkKeepsPresetsThatTheListsCannotShow) {
  state_.ClockMode = TClockMode::cmCountdown;
  // 30 and 75 lie beyond the last items, 23 and 59, and -4 lies below the first, so all three
  // lists open with nothing chosen.
  SetPresets(30, 75, -4);
  Run([](TSWSettingsForm& Dialog) {
    EXPECT_EQ(Dialog.CountDownHComboBox->currentIndex(), -1);
    Dialog.OKBitBtn->click();
  });
  EXPECT_EQ(state_.PresetHours, 30);
  EXPECT_EQ(state_.PresetMinutes, 75);
  EXPECT_EQ(state_.PresetSeconds, -4);
  // The countdown also takes the preset that was kept, and not the index -1 of the empty list.
  EXPECT_EQ(state_.CountdownHours, 30);
  EXPECT_EQ(state_.CountdownMinutes, 75);
  EXPECT_EQ(state_.CountdownSeconds, -4);
  EXPECT_EQ(applyCalls_, 1);
}

TEST_F(SettingsCommand, AnItemChosenInAListThatShowedNothingIsTakenOver) {
  SetPresets(30, 5, 0);
  Run([](TSWSettingsForm& Dialog) {
    // The counterpart to keeping such a preset: once the user chooses an item, its number replaces
    // the 30 that the list could not show.
    Dialog.CountDownHComboBox->setCurrentIndex(3);
    Dialog.OKBitBtn->click();
  });
  EXPECT_EQ(state_.PresetHours, 3);
  EXPECT_EQ(state_.CountdownHours, 3);
}

TEST_F(SettingsCommand, EachOpeningStartsFromTheClockNotFromTheLastDialog) {
  state_.ClockMode = TClockMode::cmNormal;
  SetPresets(0, 5, 30);
  Run([](TSWSettingsForm& Dialog) {
    // Changes the first dialog and then cancels it. If the form or its choices lived on between
    // openings, the second dialog would show 7, 8 and 9 where 0, 5 and 30 are expected.
    ChangeEverything(Dialog);
    Dialog.CancelBitBtn->click();
  });
  Run([](TSWSettingsForm& Dialog) {
    EXPECT_EQ(Dialog.ModeRadioGroup->ItemIndex(), 0);
    EXPECT_EQ(Dialog.CountDownHComboBox->currentIndex(), 0);
    EXPECT_EQ(Dialog.CountDownMComboBox->currentIndex(), 5);
    EXPECT_EQ(Dialog.CountDownSComboBox->currentIndex(), 30);
    EXPECT_FALSE(Dialog.AlwaysOnTopCheckBox->isChecked());
    Dialog.CancelBitBtn->click();
  });
}

TEST_F(SettingsCommand, ClockWindowGoingAwayDuringTheDialogEndsTheCommandQuietly) {
  SetBusyClock();
  const app::ClockState before = state_;
  Run([this](TSWSettingsForm& Dialog) {
    ChangeEverything(Dialog);
    // This happens while the command is still waiting for its dialog. Once that wait ends, the
    // command may touch neither the dialog nor the check box.
    clock_.reset();  // takes the dialog and the clock's check box with it
  });
  // The state belongs to the fixture and not to the clock window, so it can still be read. The
  // check box cannot, which is why it is not examined here.
  ExpectSameState(state_, before);
  EXPECT_EQ(applyCalls_, 0);
}

// Picks the control to click, so that the banner and the link go through the same checks.
struct WebRow {
  const char* Name;
  std::function<QWidget*(TSWSettingsForm&)> Control;
  friend void PrintTo(const WebRow& Row, std::ostream* Out) { *Out << Row.Name; }
};

class SettingsCommandWebSite : public SettingsCommand,
                               public ::testing::WithParamInterface<WebRow> {};

TEST_P(SettingsCommandWebSite, EachClickOpensTheSiteOnceAndTheDialogKeepsItsChoices) {
  state_.ClockMode = TClockMode::cmCountdown;
  SetPresets(0, 5, 30);
  Run([this](TSWSettingsForm& Dialog) {
    Dialog.CountDownMComboBox->setCurrentIndex(7);
    QWidget* control = GetParam().Control(Dialog);
    // Lies inside both controls: the link is 13 pixels high, and the banner label is 202 x 49.
    const QPoint inside(20, 5);
    QTest::mouseClick(control, Qt::LeftButton, {}, inside);
    // The second click must open the site again, so neither control may switch itself off after
    // its first use.
    QTest::mouseClick(control, Qt::LeftButton, {}, inside);
    ASSERT_EQ(shell_.Calls.size(), 2u);
    for (const auto& call : shell_.Calls) {
      EXPECT_EQ(call.Wnd, HandleOf(Dialog));
      EXPECT_EQ(call.Operation, "Open");
      EXPECT_EQ(call.File, ui::WebSiteAddress);
      // nullopt means that no parameters were passed at all, which is not the same as an empty
      // string. The same holds for the directory.
      EXPECT_EQ(call.Parameters, std::nullopt);
      EXPECT_EQ(call.Directory, std::nullopt);
      EXPECT_EQ(call.ShowCmd, 1);
    }
    EXPECT_TRUE(Dialog.isVisible());
    EXPECT_EQ(Dialog.CountDownMComboBox->currentIndex(), 7);
    // Ends with OK and not with reject(), to show that the 7 chosen before the clicks is still
    // copied to the clock.
    Dialog.OKBitBtn->click();
  });
  EXPECT_EQ(state_.PresetMinutes, 7);
}

INSTANTIATE_TEST_SUITE_P(
    Links, SettingsCommandWebSite,
    ::testing::Values(
        WebRow{"Banner", [](TSWSettingsForm& Dialog) -> QWidget* { return Dialog.Image1; }},
        WebRow{"Link", [](TSWSettingsForm& Dialog) -> QWidget* { return Dialog.Label4; }}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(SettingsCommand, APressThatLeavesTheBannerBeforeReleaseOpensNothing) {
  Run([this](TSWSettingsForm& Dialog) {
    QTest::mousePress(Dialog.Image1, Qt::LeftButton, {}, QPoint(20, 5));
    // The release goes to the widget that was pressed, as with a real mouse grab. Its y of 300 is
    // far below the label's height of 49, so it must not count as a click.
    QTest::mouseRelease(Dialog.Image1, Qt::LeftButton, {}, QPoint(20, 300));
    EXPECT_TRUE(shell_.Calls.empty());
    Dialog.reject();
  });
}

TEST_F(SettingsCommand, AFailingBrowserLeavesTheDialogOpenAndSaysNothing) {
  // ShellExecute reports success by a value above 32, so an answer of 2 is a failure.
  shell_.Answer = 2;
  Run([this](TSWSettingsForm& Dialog) {
    QTest::mouseClick(Dialog.Label4, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(shell_.Calls.size(), 1u);
    EXPECT_TRUE(Dialog.isVisible());
    // A message box would have become the active modal widget, so this shows that none was opened
    // over the dialog.
    EXPECT_EQ(QApplication::activeModalWidget(), &Dialog);
    Dialog.reject();
  });
}

// --- Keyboard and assistive technologies
// ----------------------------------------------------------

TEST_F(SettingsCommand, EnterOrSpaceOnTheLinkOpenTheSiteAndLeaveTheDialogOpen) {
  Run([this](TSWSettingsForm& Dialog) {
    Dialog.Label4->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(Focused(Dialog), Dialog.Label4);
    QTest::keyClick(Dialog.Label4, Qt::Key_Return);
    // Qt has separate key codes for the main Enter key, Key_Return, and the one on the keypad,
    // Key_Enter. Both have to be handled.
    QTest::keyClick(Dialog.Label4, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(Dialog.Label4, Qt::Key_Space);
    EXPECT_EQ(shell_.Calls.size(), 3u);
    EXPECT_TRUE(Dialog.isVisible()) << "Enter on the link must not press OK";
    Dialog.reject();
  });
  EXPECT_EQ(applyCalls_, 0);
}

// Reached tells whether the letter had its effect: the focus for a list, the choice or the check
// mark for a button.
struct MnemonicRow {
  const char* Name;
  Qt::Key Letter;
  std::function<bool(TSWSettingsForm&)> Reached;
};

// The dialog had no mnemonics: a keyboard user could only Tab round it.
TEST_F(SettingsCommand, AltAndTheUnderlinedLetterReachEachControlWhoseCaptionReadsAsBefore) {
  const auto focused = [](QWidget* Control) {
    // Captures the pointer by value, because the parameter Control is gone by the time the
    // returned function is called.
    return [Control](TSWSettingsForm&) { return QApplication::focusWidget() == Control; };
  };
  Run([&](TSWSettingsForm& Dialog) {
    // The rows run in this order on one dialog. Countdown comes before Timer, so Timer has to move
    // the choice back from 1 to 0 and cannot pass merely because it was chosen from the start. C
    // belongs to Cancel, so Countdown answers to D.
    const MnemonicRow rows[] = {
        {"Hours", Qt::Key_H, focused(Dialog.CountDownHComboBox)},
        {"Minutes", Qt::Key_M, focused(Dialog.CountDownMComboBox)},
        {"Seconds", Qt::Key_S, focused(Dialog.CountDownSComboBox)},
        {"Countdown", Qt::Key_D,
         [](TSWSettingsForm& D) { return D.ModeRadioGroup->ItemIndex() == 1; }},
        {"Timer", Qt::Key_T, [](TSWSettingsForm& D) { return D.ModeRadioGroup->ItemIndex() == 0; }},
        {"AlwaysOnTop", Qt::Key_A,
         [](TSWSettingsForm& D) { return D.AlwaysOnTopCheckBox->isChecked(); }},
    };
    for (const MnemonicRow& row : rows) {
      SCOPED_TRACE(row.Name);
      // Sent to the dialog and not to a particular control, so that it is found as a shortcut
      // wherever the focus happens to be.
      QTest::keyClick(&Dialog, row.Letter, Qt::AltModifier);
      // A button's mnemonic clicks it as a mouse would, after showing it pressed for a moment.
      EXPECT_TRUE(QTest::qWaitFor([&] { return row.Reached(Dialog); }, 2000));
    }
    // What is read and seen stays the caption itself.
    const std::pair<QWidget*, const char*> captions[] = {
        {Dialog.Label1, "Hours"},
        {Dialog.Label2, "Minutes"},
        {Dialog.Label3, "Seconds"},
        {Dialog.ModeRadioGroup->Buttons()[0], "Timer"},
        {Dialog.ModeRadioGroup->Buttons()[1], "Countdown"},
        {Dialog.AlwaysOnTopCheckBox, "Always On Top"},
        {Dialog.OKBitBtn, "OK"},
        {Dialog.CancelBitBtn, "Cancel"},
    };
    for (const auto& [control, caption] : captions) {
      SCOPED_TRACE(caption);
      // The mnemonic's mark must not reach a screen reader: it has to read the plain caption.
      EXPECT_EQ(QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name), caption);
      EXPECT_EQ(test_support::CaptionOf(control), caption);
    }
    // Comes last because it closes the dialog.
    QTest::keyClick(&Dialog, Qt::Key_C, Qt::AltModifier);
  });
  EXPECT_EQ(applyCalls_, 0) << "Alt+C is Cancel";
}

TEST_F(SettingsCommand, AltOAcceptsTheChoices) {
  // The key press is also what ends the dialog, so nothing else has to close it.
  Run([](TSWSettingsForm& Dialog) { QTest::keyClick(&Dialog, Qt::Key_O, Qt::AltModifier); });
  EXPECT_EQ(applyCalls_, 1);
}

TEST_F(SettingsCommand, EachListIsLabelledByItsCaptionAndItsGroup) {
  Run([](TSWSettingsForm& Dialog) {
    const std::pair<QComboBox*, QString> lists[] = {{Dialog.CountDownHComboBox, "Hours"},
                                                    {Dialog.CountDownMComboBox, "Minutes"},
                                                    {Dialog.CountDownSComboBox, "Seconds"}};
    for (const auto& [list, caption] : lists) {
      SCOPED_TRACE(caption.toStdString());
      QStringList labels;
      const auto relations =
          QAccessible::queryAccessibleInterface(list)->relations(QAccessible::Label);
      for (const auto& [label, relation] : relations) labels.append(label->text(QAccessible::Name));
      // Sorted because the order of the relations does not matter. "Countdown" sorts before each
      // of the three captions, which fixes the expected list.
      labels.sort();
      EXPECT_EQ(labels, QStringList({"Countdown", caption}));
    }
    Dialog.reject();
  });
}

TEST_F(SettingsCommand, BannerAndLinkOfferTheActionThatOpensTheSite) {
  struct Row {
    const char* Name;
    std::function<QWidget*(TSWSettingsForm&)> Control;
    QAccessible::Role Role;
    const char* AccessibleName;
    bool Focusable;
  };
  const Row rows[] = {
      {"banner", [](TSWSettingsForm& D) -> QWidget* { return D.Image1; }, QAccessible::Graphic,
       "Quorbel banner", false},
      {"link", [](TSWSettingsForm& D) -> QWidget* { return D.Label4; }, QAccessible::Link,
       "example.com", true},
  };
  Run([&](TSWSettingsForm& Dialog) {
    for (const Row& row : rows) {
      SCOPED_TRACE(row.Name);
      // Cleared for each row, so the single call expected below comes from this control and not
      // from the one before.
      shell_.Calls.clear();
      QAccessibleInterface* control = QAccessible::queryAccessibleInterface(row.Control(Dialog));
      EXPECT_EQ(control->role(), row.Role);
      EXPECT_EQ(control->text(QAccessible::Name), row.AccessibleName);
      EXPECT_EQ(control->text(QAccessible::Description), "Opens the web site");
      EXPECT_EQ(bool(control->state().focusable), row.Focusable);
      ASSERT_NE(control->actionInterface(), nullptr);
      // Assistive technologies use this path, which involves neither a mouse click nor a key, so
      // it needs its own check that the site is opened.
      control->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
      ASSERT_EQ(shell_.Calls.size(), 1u);
      EXPECT_EQ(shell_.Calls[0].File, ui::WebSiteAddress);
    }
    Dialog.reject();
  });
}

// --- In the user's language ---------------------------------------------------------------------

struct CaptionRow {
  const char* Name;
  const char* Caption;
};

TEST(SettingsDialogInGerman, ShowsEveryCaptionInGerman) {
  // Created before the dialog, so that the captions are already German when the dialog is built.
  // As a local declared first, it is also destroyed after the dialog.
  const ui::Translations german({QStringLiteral("de")}, Catalogues());
  RecordingShellExecute shell;
  const TSWSettingsForm dialog(nullptr, shell);
  EXPECT_EQ(dialog.windowTitle(), "Stoppuhr-Einstellungen");
  const CaptionRow rows[] = {
      {"ModeRadioGroup", "Modus"},
      {"ModeRadioGroupItem0", "Stoppuhr"},
      {"ModeRadioGroupItem1", "Countdown"},
      {"GroupBox1", "Countdown"},
      {"Label1", "Stunden"},
      {"Label2", "Minuten"},
      {"Label3", "Sekunden"},
      {"AlwaysOnTopCheckBox", "Immer im Vordergrund"},
      {"OKBitBtn", "OK"},
      {"CancelBitBtn", "Abbrechen"},
  };
  for (const CaptionRow& row : rows) {
    SCOPED_TRACE(row.Name);
    // Controls are looked up by object name, which stays the same in every language, unlike the
    // caption being checked.
    const auto* control = dialog.findChild<QWidget*>(QLatin1String(row.Name));
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(test_support::CaptionOf(control), QString::fromUtf8(row.Caption));
  }
  // The name for screen readers is set apart from the label's caption and has to be translated as
  // well.
  EXPECT_EQ(dialog.CountDownSComboBox->accessibleName(), "Sekunden");
  EXPECT_TRUE(dialog.CancelBitBtn->icon().isNull()) << "\"Abbrechen\" fits only without its glyph";
  EXPECT_FALSE(dialog.OKBitBtn->icon().isNull());
}

// Creates no Translations object, so it sees the built-in English captions. It also relies on
// translations from other tests having ended with those tests.
TEST(SettingsDialogInEnglish, KeepsBothGlyphs) {
  RecordingShellExecute shell;
  const TSWSettingsForm dialog(nullptr, shell);
  EXPECT_FALSE(dialog.OKBitBtn->icon().isNull());
  EXPECT_FALSE(dialog.CancelBitBtn->icon().isNull());
  EXPECT_TRUE(test_support::CaptionFitsButton(*dialog.CancelBitBtn));
}

struct MirrorRow {
  const char* Name;
  QRect Designed;  // in the parent, left to right
  Width Rule;
};

// Right to left, each control sits where the designed layout would show in a mirror; a control
// that grows for its caption keeps its right edge, where the caption starts.
TEST(SettingsDialogInHebrew, MirrorsItsControls) {
  const ui::Translations hebrew({QStringLiteral("he")}, Catalogues());
  RecordingShellExecute shell;
  const TSWSettingsForm dialog(nullptr, shell);
  EXPECT_TRUE(dialog.isRightToLeft());
  EXPECT_TRUE(dialog.OKBitBtn->icon().isNull()) << "Qt draws a Hebrew caption away from its glyph";
  // The two buttons trade places: in the dialog, 182 wide, OK moves from x 8 to 182 - 8 - 75 = 99,
  // and Cancel from 99 to 182 - 99 - 75 = 8.
  const MirrorRow rows[] = {
      {"ModeRadioGroup", QRect(8, 67, 170, 65), Width::Designed},
      {"GroupBox1", QRect(8, 138, 170, 82), Width::Designed},
      {"CountDownHComboBox", QRect(8, 40, 40, 21), Width::Designed},
      {"CountDownSComboBox", QRect(104, 40, 40, 21), Width::Designed},
      {"Label1", QRect(8, 21, 28, 13), Width::AtLeastDesigned},
      {"Label3", QRect(104, 21, 40, 13), Width::AtLeastDesigned},
      {"AlwaysOnTopCheckBox", QRect(8, 218, 97, 33), Width::AtLeastDesigned},
      {"OKBitBtn", QRect(8, 257, 75, 25), Width::Designed},
      {"CancelBitBtn", QRect(99, 257, 75, 25), Width::Designed},
  };
  for (const MirrorRow& row : rows) {
    SCOPED_TRACE(row.Name);
    const auto* control = dialog.findChild<QWidget*>(QLatin1String(row.Name));
    ASSERT_NE(control, nullptr);
    // Mirrored within the control's own parent, because the designed rectangle is relative to it.
    // The hours list in the group of 170 goes from x 8 to 170 - 8 - 40 = 122.
    const QRect mirrored =
        QStyle::visualRect(Qt::RightToLeft, control->parentWidget()->rect(), row.Designed);
    if (row.Rule == Width::Designed) {
      EXPECT_EQ(control->geometry(), mirrored);
    } else {
      // Only the right edge is fixed. Label1 mirrors to x 134 to 161 in its group, and a longer
      // word has to grow to the left from 161.
      EXPECT_EQ(control->geometry().right(), mirrored.right());
      EXPECT_GE(control->width(), control->sizeHint().width()) << "the caption is cut short";
    }
  }
}

// A caption as set, its mnemonic's mark included.
QString MarkedCaption(const QWidget& Control) {
  if (const auto* label = qobject_cast<const QLabel*>(&Control)) return label->text();
  if (const auto* button = qobject_cast<const QAbstractButton*>(&Control)) return button->text();
  // Any other widget gives an empty caption, which yields no key sequence and is passed over by
  // the mnemonic check.
  return {};
}

// Where a label's text is drawn: its text's size at its alignment, mirrored right to left.
QRect ShownText(const QLabel& Label) {
  // Measures the text and not the widget, since a label may be wider than its word and two labels
  // could overlap without their words touching.
  return QStyle::alignedRect(Label.layoutDirection(), Label.alignment(), Label.sizeHint(),
                             Label.geometry());
}

// A longer word must neither leave the dialog nor run into the next caption.
TEST(SettingsDialogInEveryLanguage, KeepsEachCaptionWholeInsideItsParentAndApart) {
  const QStringList languages = test_support::BuiltInLanguages();
  // An empty list would skip the loop and let the test pass without checking a language.
  ASSERT_FALSE(languages.isEmpty());
  for (const QString& language : languages) {
    SCOPED_TRACE(language.toStdString());
    // Lives for one turn of the loop, so each language is gone before the next is set up.
    const ui::Translations translations({language}, Catalogues());
    RecordingShellExecute shell;
    const TSWSettingsForm dialog(nullptr, shell);
    for (const QWidget* control : dialog.findChildren<QWidget*>()) {
      if (control->objectName() == QLatin1String("Image1")) continue;  // the banner, as designed
      if (test_support::CaptionOf(control).isEmpty()) continue;
      SCOPED_TRACE(control->objectName().toStdString());
      // A control's geometry is relative to its parent, whose rect() starts at (0, 0), so the two
      // can be compared directly.
      EXPECT_TRUE(control->parentWidget()->rect().contains(control->geometry()));
      // A push button also needs room for its frame and glyph, so it has a check of its own. Check
      // boxes and radio buttons are not QPushButtons and go on to the width check below.
      if (const auto* button = qobject_cast<const QPushButton*>(control)) {
        EXPECT_TRUE(test_support::CaptionFitsButton(*button)) << "the caption is cut short";
        continue;
      }
      EXPECT_GE(control->width(), control->sizeHint().width()) << "the caption is cut short";
    }
    // Alt and a letter must reach one control only.
    std::map<int, QString> mnemonics;
    for (const QWidget* control : dialog.findChildren<QWidget*>()) {
      const QKeySequence key = QKeySequence::mnemonic(MarkedCaption(*control));
      if (key.isEmpty()) continue;
      // emplace does not overwrite an entry. When a letter is taken, seen points to the control
      // that had it first, so the message can name both.
      const auto [seen, added] = mnemonics.emplace(key[0].toCombined(), control->objectName());
      EXPECT_TRUE(added) << control->objectName().toStdString() << " shares its mnemonic with "
                         << seen->second.toStdString();
    }
    // As designed, the three captions cover x 8 to 35, 54 to 90 and 104 to 143. A word for hours
    // that needs more than 46 pixels would run into the minutes.
    const QRect hours = ShownText(*dialog.Label1);
    const QRect minutes = ShownText(*dialog.Label2);
    const QRect seconds = ShownText(*dialog.Label3);
    EXPECT_FALSE(hours.intersects(minutes));
    EXPECT_FALSE(minutes.intersects(seconds));
  }
}

}  // namespace
