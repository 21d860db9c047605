// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <ostream>

#include "desktop/ModalDialog.h"

namespace {

// Counts the times a window maps.
class ShowCounter : public QObject {
 public:
  // Qt drops the filter when the counter is destroyed, so a counter local to a callback stops
  // counting when that callback returns.
  explicit ShowCounter(QWidget& Window) { Window.installEventFilter(this); }
  int Shows = 0;

 protected:
  bool eventFilter(QObject*, QEvent* Event) override {
    if (Event->type() == QEvent::Show) ++Shows;
    // False passes the event on; the window must still handle its own show.
    return false;
  }
};

// RunModal blocks until the dialog ends, so a test cannot act on the dialog after calling it. Run
// therefore starts two timers first, and they fire inside the event loop that RunModal runs: one
// hands the open dialog to the test, the other ends a run that hangs.
class ModalDialogRun : public ::testing::Test {
 protected:
  // Runs the dialog and hands it to WhileOpen once it shows; a run still going after a few
  // seconds is ended so that no test hangs. Returns what the run returned.
  int Run(const std::function<void(QDialog&)>& WhileOpen) {
    QTimer probe;
    probe.setInterval(0);
    QObject::connect(&probe, &QTimer::timeout, [&] {
      if (!dialog_ || !dialog_->isVisible()) return;
      // Stopped before the callback, because a callback may run the event loop itself (qWaitFor
      // does) and the probe would then call it a second time.
      probe.stop();
      WhileOpen(*dialog_);
      ranOn_ = true;
    });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
      ADD_FAILURE() << "the dialog was still running";
      // The dialog may have been deleted by now; the QPointer is null in that case.
      if (dialog_) dialog_->done(QDialog::Rejected);
    });
    probe.start();
    guard.start(5000);
    const int result = desktop::RunModal(*dialog_);
    EXPECT_TRUE(ranOn_) << "the dialog never showed";
    return result;
  }

  QWidget owner_;
  // Owned by owner_ as its child, so nothing here deletes it. The QPointer turns null when a test
  // deletes the dialog early.
  QPointer<QDialog> dialog_ = new QDialog(&owner_);
  bool ranOn_ = false;
};

struct EndRow {
  const char* Name;
  std::function<void(QDialog&)> End;
  int Result;
  friend void PrintTo(const EndRow& Row, std::ostream* Out) { *Out << Row.Name; }
};

class ModalDialogEnds : public ModalDialogRun, public ::testing::WithParamInterface<EndRow> {};

TEST_P(ModalDialogEnds, WhenTheDialogIsDoneAndGivesItsResult) {
  EXPECT_EQ(Run(GetParam().End), GetParam().Result);
}

// Accepted gives 1 and the other ways give 0. In the Deleted row the dialog goes away without
// setting a result, and the run must still end and report Rejected.
INSTANTIATE_TEST_SUITE_P(
    Ways, ModalDialogEnds,
    ::testing::Values(
        EndRow{"Accepted", [](QDialog& Dialog) { Dialog.accept(); }, QDialog::Accepted},
        EndRow{"Rejected", [](QDialog& Dialog) { Dialog.reject(); }, QDialog::Rejected},
        EndRow{"ClosedByItsCloseBox", [](QDialog& Dialog) { Dialog.close(); }, QDialog::Rejected},
        EndRow{"Deleted", [](QDialog& Dialog) { Dialog.deleteLater(); }, QDialog::Rejected}),
    [](const auto& Info) { return std::string(Info.param.Name); });

struct InterruptionRow {
  const char* Name;
  std::function<void(QDialog&)> Interrupt;
  friend void PrintTo(const InterruptionRow& Row, std::ostream* Out) { *Out << Row.Name; }
};

class ModalDialogOutlasts : public ModalDialogRun,
                            public ::testing::WithParamInterface<InterruptionRow> {};

TEST_P(ModalDialogOutlasts, WhatTheDialogDidNotAskFor) {
  const int result = Run([](QDialog& Dialog) {
    GetParam().Interrupt(Dialog);
    // The dialog may come back only after some turns of the loop, so this waits up to a second for
    // it to be visible and not minimized. If the interruption had ended the run, the result would
    // not be Accepted.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Dialog.isVisible() && !Dialog.isMinimized(); }, 1000));
    EXPECT_TRUE(Dialog.isModal());
    Dialog.accept();
  });
  EXPECT_EQ(result, QDialog::Accepted) << "the run ended before the dialog was done";
}

INSTANTIATE_TEST_SUITE_P(
    Interruptions, ModalDialogOutlasts,
    ::testing::Values(InterruptionRow{"AHide", [](QDialog& Dialog) { Dialog.hide(); }},
                      InterruptionRow{
                          "AnIconify",
                          [](QDialog& Dialog) { Dialog.setWindowState(Qt::WindowMinimized); }},
                      InterruptionRow{"ItsOwnerHiddenAndShownAgain",
                                      [](QDialog& Dialog) {
                                        Dialog.parentWidget()->hide();
                                        Dialog.parentWidget()->show();
                                      }}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// A stay-on-top clock that came back with a new native window stacked above its own dialog: the
// dialog still named the old one as its transient parent.
TEST_F(ModalDialogRun, MapsAnewForItsOwnersLiveWindowWhenTheOwnerComesBack) {
  // The owner needs a native window before the dialog opens, so that there is an old one to be
  // replaced.
  owner_.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner_));
  Run([this](QDialog& Dialog) {
    // Installed once the dialog is already visible, so its first show is not counted and a count
    // of 1 means exactly one new mapping.
    ShowCounter counter(Dialog);
    owner_.hide();
    // Hiding alone would keep the native window; destroying it forces show() to create another.
    owner_.windowHandle()->destroy();
    owner_.show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return counter.Shows == 1; }, 1000)) << "not mapped anew";
    EXPECT_TRUE(Dialog.isVisible());
    // A failure here leaves just this callback, with the dialog still open; the guard timer in Run
    // then ends the run.
    ASSERT_NE(Dialog.windowHandle(), nullptr);
    EXPECT_EQ(Dialog.windowHandle()->transientParent(), owner_.windowHandle());
    Dialog.accept();
  });
}

TEST_F(ModalDialogRun, LeavesTheDialogAloneWhileItsOwnerStaysHidden) {
  Run([this](QDialog& Dialog) {
    ShowCounter counter(Dialog);
    owner_.hide();
    // Gives a show queued by the hide the chance to happen before the count is checked.
    QApplication::processEvents();
    EXPECT_EQ(counter.Shows, 0);
    EXPECT_TRUE(Dialog.isVisible());
    Dialog.accept();
  });
}

}  // namespace
