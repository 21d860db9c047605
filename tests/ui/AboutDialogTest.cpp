// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <ostream>

#include "support/DialogTestSupport.h"
#include "ui/AboutDialog.h"
#include "ui/DesktopCentring.h"
#include "ui/WebSite.h"

namespace {

using test_support::ExpectLayout;
using test_support::Focused;
using test_support::HandleOf;
using test_support::LayoutRow;
using test_support::RecordingShellExecute;
using test_support::RunModal;
using test_support::Width;
using ui::TfrmAbout;

// Checks the About dialog both as built directly, for its designed layout and fixed properties,
// and as ui::AboutCommand runs it. The command tests go through AboutCommand::Run, where RunModal
// starts the command and a timer inside the modal loop calls the test's body with the open dialog.
// The body makes its checks and ends the dialog itself, which lets the command return. A
// RecordingShellExecute takes the requests to open the site, so clicks can be counted and no
// browser starts.
class AboutDialogLayout : public ::testing::TestWithParam<LayoutRow> {
 protected:
  RecordingShellExecute shell_;
  // Built with a reference to shell_, so it must stay declared after it: members are built in this
  // order and destroyed in reverse.
  TfrmAbout dialog_{nullptr, shell_};
};

TEST_P(AboutDialogLayout, ControlSitsWhereDesigned) {
  ExpectLayout(dialog_, GetParam());
}

// Label1 must start at (8, 94) and be at least 76 by 13, more if its caption needs it. For the
// OwnText rows only the position and the fit of the caption are checked, so the 40 by 13 of
// ProgramLabel is not compared.
INSTANTIATE_TEST_SUITE_P(
    Controls, AboutDialogLayout,
    ::testing::Values(
        LayoutRow{"Label1", "frmAbout", QRect(8, 94, 76, 13), Width::AtLeastDesigned,
                  "example.com"},
        LayoutRow{"Image1", "frmAbout", QRect(0, 0, 189, 49), Width::Designed, ""},
        LayoutRow{"ProgramLabel", "frmAbout", QRect(8, 56, 40, 13), Width::OwnText, "Program"},
        LayoutRow{"VersionLabel", "frmAbout", QRect(8, 75, 60, 13), Width::OwnText, "VersionLabel"},
        LayoutRow{"BitBtn1", "frmAbout", QRect(40, 174, 97, 29), Width::Designed, "Close"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST(AboutDialogDesign, IsAFixedSizeDialogWhereOnlyCloseAndTheLinkTakeTheFocus) {
  RecordingShellExecute shell;
  TfrmAbout dialog(nullptr, shell);
  EXPECT_EQ(dialog.windowTitle(), "About");
  EXPECT_EQ(dialog.size(), QSize(183, 211));
  // Equal limits are what keep the user from resizing the dialog.
  EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
  EXPECT_FALSE(dialog.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(dialog.BitBtn1->isDefault());
  for (QWidget* control : dialog.findChildren<QWidget*>()) {
    if (control != dialog.BitBtn1 && control != dialog.Label1) {
      EXPECT_EQ(control->focusPolicy(), Qt::NoFocus) << control->objectName().toStdString();
    }
  }
  EXPECT_EQ(dialog.Label1->focusPolicy(), Qt::TabFocus) << "a click on the link takes no focus";
  EXPECT_GE(dialog.Label1->width(), 76);
  EXPECT_GE(dialog.Label1->width(), dialog.Label1->sizeHint().width());
  EXPECT_EQ(dialog.Label1->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_NE(dialog.Image1->cursor().shape(), Qt::PointingHandCursor);
  // This is the picture's own size, not the 189 by 49 of the label that holds it.
  EXPECT_EQ(dialog.Image1->pixmap().size(), QSize(184, 40));
  // An icon can give a smaller pixmap than asked for, so the size is asserted before a pixel is
  // read.
  const QImage glyph = dialog.BitBtn1->icon().pixmap(QSize(20, 16)).toImage();
  ASSERT_EQ(glyph.size(), QSize(20, 16));
  // Rows count from 0, so in a glyph 16 high this is the bottom left corner.
  EXPECT_EQ(qAlpha(glyph.pixel(0, 15)), 0) << "the white background must not show";
}

class AboutCommand : public ::testing::Test {
 protected:
  // Returns once the dialog has ended, so the reference given to WhileOpen must not be kept. A
  // failing ASSERT in WhileOpen leaves only that lambda: the dialog then stays open until
  // RunModal's guard closes it after 5 seconds and adds a second failure.
  void Run(const std::function<void(TfrmAbout&)>& WhileOpen) {
    // The ui:: is needed, as plain AboutCommand names this fixture here.
    const bool seen = RunModal<TfrmAbout>([this] { ui::AboutCommand(clock_, shell_); }, WhileOpen);
    EXPECT_TRUE(seen) << "the command showed no dialog";
  }

  QWidget clock_;
  RecordingShellExecute shell_;
};

// A dialog built directly holds the captions "Program" and "VersionLabel", as the layout rows
// show. The command must replace both, and the labels must be wide enough for the new texts.
TEST_F(AboutCommand, ShowsNameAndVersionNeverTheStoredCaptions) {
  Run([](TfrmAbout& Dialog) {
    EXPECT_EQ(Dialog.ProgramLabel->text(), "StopWatch");
    EXPECT_EQ(Dialog.VersionLabel->text(), "1.05");
    EXPECT_GE(Dialog.ProgramLabel->width(), Dialog.ProgramLabel->sizeHint().width());
    EXPECT_GE(Dialog.VersionLabel->width(), Dialog.VersionLabel->sizeHint().width());
    Dialog.BitBtn1->click();
  });
}

TEST_F(AboutCommand, TwoCommandsInARowEachShowAFreshDialog) {
  // A QPointer turns null when its object is destroyed, so it can be tested after the dialog is
  // gone.
  QPointer<TfrmAbout> first;
  Run([&](TfrmAbout& Dialog) {
    first = &Dialog;
    Dialog.BitBtn1->click();
  });
  EXPECT_TRUE(first.isNull()) << "the first dialog must be gone once its command ends";
  Run([&](TfrmAbout& Dialog) {
    EXPECT_EQ(Dialog.ProgramLabel->text(), "StopWatch");
    EXPECT_EQ(Dialog.VersionLabel->text(), "1.05");
    Dialog.BitBtn1->click();
  });
}

TEST_F(AboutCommand, DialogHasTheClockAsWindowParentAndOpensAtTheDesktopCentre) {
  Run([&](TfrmAbout& Dialog) {
    EXPECT_EQ(Dialog.parentWidget(), &clock_);
    // An embedded child would have the same parent, so being a window is checked separately.
    EXPECT_TRUE(Dialog.isWindow());
    EXPECT_TRUE(Dialog.isModal());
    // Both pos() and frameGeometry() count the window frame, so it is the framed dialog that is
    // centred.
    EXPECT_EQ(Dialog.pos(), ui::DesktopCentre(ui::VirtualDesktop(), Dialog.frameGeometry().size()));
    Dialog.BitBtn1->click();
  });
}

// One way to end the dialog. PrintTo makes GoogleTest show the row's name instead of the object's
// bytes.
struct AboutCloseRow {
  const char* Name;
  std::function<void(TfrmAbout&)> Close;
  friend void PrintTo(const AboutCloseRow& Row, std::ostream* Out) { *Out << Row.Name; }
};

// WithParamInterface adds only the parameter; TestWithParam would bring in a second
// ::testing::Test base beside the one from AboutCommand.
class AboutCommandClosing : public AboutCommand,
                            public ::testing::WithParamInterface<AboutCloseRow> {};

TEST_P(AboutCommandClosing, EndsTheDialog) {
  bool closedInside = false;
  Run([&](TfrmAbout& Dialog) {
    // The key rows press whatever has the focus, so they prove something about Close only if it
    // starts there.
    ASSERT_EQ(Focused(Dialog), Dialog.BitBtn1);
    GetParam().Close(Dialog);
    // Read here because the dialog no longer exists after Run. Ending a QDialog hides it at once,
    // before its modal loop returns.
    closedInside = !Dialog.isVisible();
  });
  EXPECT_TRUE(closedInside);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, AboutCommandClosing,
    ::testing::Values(
        AboutCloseRow{"ClickOnClose",
                      [](TfrmAbout& Dialog) { QTest::mouseClick(Dialog.BitBtn1, Qt::LeftButton); }},
        AboutCloseRow{"Enter",
                      [](TfrmAbout& Dialog) { QTest::keyClick(Focused(Dialog), Qt::Key_Return); }},
        AboutCloseRow{"KeypadEnter",
                      [](TfrmAbout& Dialog) {
                        // The keypad's Enter is a key code of its own, not Key_Return, and arrives
                        // with this modifier.
                        QTest::keyClick(Focused(Dialog), Qt::Key_Enter, Qt::KeypadModifier);
                      }},
        AboutCloseRow{"Space",
                      [](TfrmAbout& Dialog) { QTest::keyClick(Focused(Dialog), Qt::Key_Space); }},
        AboutCloseRow{"CloseBox", [](TfrmAbout& Dialog) { Dialog.close(); }}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// A plain QDialog rejects itself on Escape. The key goes to the focused control and then straight
// to the dialog, so neither route may end it.
TEST_F(AboutCommand, EscapeLeavesTheDialogOpen) {
  Run([](TfrmAbout& Dialog) {
    QTest::keyClick(Focused(Dialog), Qt::Key_Escape);
    QTest::keyClick(&Dialog, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_TRUE(Dialog.isVisible());
    // Rejected is 0 as well, so it is the visibility check above that tells an open dialog from a
    // rejected one.
    EXPECT_EQ(Dialog.result(), 0);
    Dialog.BitBtn1->click();
  });
}

// Under KWin a Minimize on the dialog once ended it: only Close or the close box may.
TEST_F(AboutCommand, NeitherAHideNorAnIconifyTheDialogDidNotAskForEndsIt) {
  Run([](TfrmAbout& Dialog) {
    // Hiding a QDialog normally ends its modal loop, so the dialog has to come back by itself. The
    // wait runs the event loop, giving it up to a second.
    Dialog.hide();
    EXPECT_TRUE(QTest::qWaitFor([&] { return Dialog.isVisible(); }, 1000)) << "ended by a hide";
    Dialog.setWindowState(Qt::WindowMinimized);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Dialog.isMinimized(); }, 1000));
    EXPECT_TRUE(Dialog.isVisible());
    Dialog.BitBtn1->click();
  });
}

TEST_F(AboutCommand, EachLinkClickOpensTheSiteOnceAndTheDialogStaysOpen) {
  Run([this](TfrmAbout& Dialog) {
    for (int click = 1; click <= 3; ++click) {
      QTest::mouseClick(Dialog.Label1, Qt::LeftButton, {}, QPoint(5, 5));
      // Checked after each click, so a click that opens the site twice fails at once rather than
      // being offset by one that does nothing.
      ASSERT_EQ(shell_.Calls.size(), static_cast<size_t>(click));
      EXPECT_TRUE(Dialog.isVisible());
    }
    for (const auto& call : shell_.Calls) {
      EXPECT_EQ(call.Wnd, HandleOf(Dialog));
      EXPECT_NE(call.Wnd, HandleOf(clock_));
      EXPECT_EQ(call.Operation, "Open");
      EXPECT_EQ(call.File, ui::WebSiteAddress);
      // The fake records a null pointer as nullopt, so passing an empty string here would fail.
      EXPECT_EQ(call.Parameters, std::nullopt);
      EXPECT_EQ(call.Directory, std::nullopt);
      EXPECT_EQ(call.ShowCmd, 1);
    }
    Dialog.BitBtn1->click();
  });
}

TEST_F(AboutCommand, TheBannerIsNoLink) {
  Run([this](TfrmAbout& Dialog) {
    QTest::mouseClick(Dialog.Image1, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_TRUE(shell_.Calls.empty());
    EXPECT_TRUE(Dialog.isVisible());
    Dialog.BitBtn1->click();
  });
}

TEST_F(AboutCommand, AFailingBrowserLeavesTheDialogOpenAndSaysNothing) {
  // ShellExecute reports success by a value above 32, so 2 is a failure, unlike the fake's usual
  // 42.
  shell_.Answer = 2;
  Run([this](TfrmAbout& Dialog) {
    QTest::mouseClick(Dialog.Label1, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(shell_.Calls.size(), 1u);
    // A modal error box would be the active modal widget in the dialog's place.
    EXPECT_EQ(QApplication::activeModalWidget(), &Dialog);
    Dialog.BitBtn1->click();
  });
}

// --- Keyboard and assistive technologies
// ----------------------------------------------------------

TEST_F(AboutCommand, TabGoesFromCloseToTheLinkAndEnterOrSpaceThereOpenTheSite) {
  Run([this](TfrmAbout& Dialog) {
    EXPECT_EQ(Focused(Dialog), Dialog.BitBtn1);
    QTest::keyClick(Focused(Dialog), Qt::Key_Tab);
    ASSERT_EQ(Focused(Dialog), Dialog.Label1);
    QTest::keyClick(Dialog.Label1, Qt::Key_Return);
    QTest::keyClick(Dialog.Label1, Qt::Key_Space);
    EXPECT_EQ(shell_.Calls.size(), 2u);
    EXPECT_TRUE(Dialog.isVisible()) << "Enter on the link is not the dialog's Enter";
    // The link and Close are the only two stops, so a second Tab comes back to Close.
    QTest::keyClick(Focused(Dialog), Qt::Key_Tab);
    EXPECT_EQ(Focused(Dialog), Dialog.BitBtn1);
    Dialog.BitBtn1->click();
  });
}

TEST_F(AboutCommand, AssistiveTechnologiesHearLabelledTextsAndALinkThatOpensTheSite) {
  Run([this](TfrmAbout& Dialog) {
    // A plain label is Qt's own; the sanitized build caught it being cast to a link label.
    QAccessibleInterface* version = QAccessible::queryAccessibleInterface(Dialog.VersionLabel);
    EXPECT_EQ(version->role(), QAccessible::StaticText);
    // The label shows only "1.05"; the spoken name must add what the number means.
    EXPECT_EQ(version->text(QAccessible::Name), "Version 1.05");
    QAccessibleInterface* program = QAccessible::queryAccessibleInterface(Dialog.ProgramLabel);
    EXPECT_EQ(program->text(QAccessible::Name), "Program StopWatch");

    QAccessibleInterface* link = QAccessible::queryAccessibleInterface(Dialog.Label1);
    EXPECT_EQ(link->role(), QAccessible::Link);
    EXPECT_EQ(link->text(QAccessible::Name), "example.com");
    EXPECT_TRUE(link->state().focusable);
    ASSERT_NE(link->actionInterface(), nullptr);
    EXPECT_EQ(link->actionInterface()->actionNames(),
              QStringList{QAccessibleActionInterface::pressAction()});
    // Assistive technologies press the link this way, without a mouse or key event, so the action
    // itself has to open the site.
    link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_EQ(shell_.Calls.size(), 1u);
    EXPECT_EQ(shell_.Calls[0].File, ui::WebSiteAddress);
    Dialog.BitBtn1->click();
  });
}

}  // namespace
