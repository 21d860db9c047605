// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "desktop/QtApplication.h"
#include "desktop/WindowManagerWorkarounds.h"
#include "desktop/WindowTable.h"
#include "platform/Exceptions.h"

namespace {

// A value such as "<b>12</b>" in the settings file was shown in bold, and a path holding "<"
// garbled.
TEST(ShowCriticalMessage, ShowsTheTextAsPlainText) {
  // The tags matter: rendered as rich text they would vanish and leave a bold 12, so the text and
  // the format are both checked.
  const QString text = QStringLiteral("'<b>12</b>' is not a valid integer value.");
  QString shown;
  Qt::TextFormat format = Qt::AutoText;
  // The box is modal and ShowCriticalMessage returns only once it closes, so the inspection is
  // queued first and runs from the event loop that the box itself spins.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    shown = box->text();
    format = box->textFormat();
    // Accepting closes the box, which lets the call below return. The format starts as AutoText,
    // so a callback that never ran would fail the check for PlainText.
    box->accept();
  });
  desktop::ShowCriticalMessage(nullptr, QStringLiteral("Quorbel StopWatch"), text);
  EXPECT_EQ(format, Qt::PlainText);
  EXPECT_EQ(shown, text);
}

// Fixture around one application whose message function records the caption and text instead of
// opening a box, and whose handlers log minimize and restore in order. Tests read what happened
// from messages and events.
class QtApplicationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    application.SetTitle("Quorbel StopWatch");
    application.OnMinimize = [this](platform::TObject* Sender) {
      events.push_back("minimize");
      EXPECT_EQ(Sender, &application);
    };
    application.OnRestore = [this](platform::TObject*) { events.push_back("restore"); };
  }

  // The window table and the message list come before the application, which is built with the one
  // and writes to the other. Members are destroyed in reverse order, so both outlive it.
  desktop::WindowTable windows;
  std::vector<std::pair<QString, QString>> messages;
  desktop::QtApplication application{windows,
                                     [this](QWidget*, const QString& Caption, const QString& Text) {
                                       messages.emplace_back(Caption, Text);
                                     }};
  std::vector<std::string> events;
};

// Message is what the exception carries and Shown is what must reach the user. Both are byte
// strings, so a row can hold a byte outside ASCII.
struct FullStopRow {
  const char* Name;
  std::string Message;
  std::string Shown;
};

TEST_F(QtApplicationTest, AnExceptionsMessageGetsAFullStopOnlyAfterCharactersThatSortAfterIt) {
  // The last byte decides against '.' (0x2E). ',' is 0x2C and sorts before it, so "a," stays as it
  // is; '/' is 0x2F and gets a full stop. The byte 0xE9 has to compare as 233: as a signed char it
  // would be -23 and get none. An empty message has no last byte and stays empty.
  const FullStopRow rows[] = {
      {"Letter", "'abc' is not a valid integer value", "'abc' is not a valid integer value."},
      {"Digit", "Error 5", "Error 5."},
      {"FullStop", "Done.", "Done."},
      {"Exclamation", "Stop!", "Stop!"},
      {"ClosingParenthesis", "failed (code)", "failed (code)"},
      {"Comma", "a,", "a,"},
      {"Slash", "Unable to write to /tmp/", "Unable to write to /tmp/."},
      {"Empty", "", ""},
      {"HighByte", "caf\xe9", "caf\xe9."},
  };
  for (const FullStopRow& row : rows) {
    // Messages pile up over the rows, so the newest one at the back belongs to this row.
    application.ShowException(std::runtime_error(row.Message));
    ASSERT_FALSE(messages.empty()) << row.Name;
    EXPECT_EQ(messages.back().second, QString::fromLocal8Bit(row.Shown)) << row.Name;
  }
}

// The class is named without its namespace, the caption is a fixed one instead of the
// application's title, and the message gets its full stop by the same rule as in ShowException.
TEST_F(QtApplicationTest, AnErrorThatEndsTheProgramNamesTheClassAndTheModule) {
  const platform::EOutOfResources error("Cannot create shell notification icon");
  application.ShowUnhandledException(error, "StopWatch");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].first, "Application Error");
  EXPECT_EQ(messages[0].second,
            "Exception EOutOfResources in module StopWatch.\n"
            "Cannot create shell notification icon.");
}

// A display name made Qt append " — Quorbel StopWatch" to every window title, which window
// managers then cut to "Stop… atch".
TEST_F(QtApplicationTest, ProgramIsKnownByItsDesktopEntryNotByADisplayNameInEveryTitle) {
  EXPECT_EQ(application.Title(), "Quorbel StopWatch");
  EXPECT_EQ(QGuiApplication::desktopFileName(), "com.example.QuorbelStopWatch");
  // Qt answers with the application name when no display name was set, so equality here means that
  // none adds itself to the titles.
  EXPECT_EQ(QGuiApplication::applicationDisplayName(), QGuiApplication::applicationName());
}

// Change is a step after which the native window's title could have fallen back to the widget's
// own caption.
struct MainWindowTitleRow {
  const char* Name;
  std::function<void(QWidget&)> Change;
};

// Window lists show the main window by the application's title; its own caption stays its own.
TEST_F(QtApplicationTest, MainWindowShowsTheApplicationsTitleToTheDesktop) {
  // The rows share one window and build on each other: the first creates the native window, and
  // the second leaves the caption "Other" that is checked after the loop.
  const MainWindowTitleRow rows[] = {
      {"Shown", [](QWidget& W) { W.show(); }},
      {"CaptionChanged", [](QWidget& W) { W.setWindowTitle(QStringLiteral("Other")); }},
      {"NativeWindowMadeAnew",
       [](QWidget& W) {
         // Changing a window flag hides the widget and makes Qt set up its native window again, so
         // it must be shown once more before its title is read.
         W.setWindowFlag(Qt::WindowStaysOnTopHint, true);
         W.show();
       }},
      {"HiddenAndShown",
       [](QWidget& W) {
         W.hide();
         W.show();
       }},
  };
  QWidget window;
  window.setWindowTitle(QStringLiteral("StopWatch"));
  application.SetMainWindow(window);
  for (const MainWindowTitleRow& row : rows) {
    row.Change(window);
    ASSERT_NE(window.windowHandle(), nullptr) << row.Name;
    // This reads the title of the QWindow, which the desktop sees, and not the widget's
    // windowTitle().
    EXPECT_EQ(window.windowHandle()->title(), "Quorbel StopWatch") << row.Name;
  }
  EXPECT_EQ(window.windowTitle(), "Other");
  // A later change of title must reach a native window that already exists, without another show
  // or caption change to trigger it.
  application.SetTitle("Renamed");
  EXPECT_EQ(window.windowHandle()->title(), "Renamed");
}

TEST_F(QtApplicationTest, HandleIsTheMainWindowsEntryInTheWindowTable) {
  // Zero stands for no main window and is never the handle of a registered one.
  EXPECT_EQ(application.Handle(), 0u);
  QWidget window;
  application.SetMainWindow(window);
  EXPECT_NE(application.Handle(), 0u);
  EXPECT_EQ(windows.Widget(application.Handle()), &window);
}

TEST_F(QtApplicationTest, MinimizeAndRestoreRaiseTheirEventsOnlyOnAChange) {
  QWidget window;
  application.SetMainWindow(window);
  window.show();
  application.Restore();
  EXPECT_TRUE(events.empty()) << "not minimized: nothing to restore";

  application.Minimize();
  // The second call finds the application minimized already and must not raise the event again.
  // The same holds for the second Restore below, so four calls leave two events.
  application.Minimize();
  EXPECT_TRUE(application.Minimized());
  EXPECT_TRUE(window.isMinimized());
  EXPECT_EQ(events, std::vector<std::string>{"minimize"});

  application.Restore();
  application.Restore();
  EXPECT_FALSE(application.Minimized());
  EXPECT_FALSE(window.isMinimized());
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(events, (std::vector<std::string>{"minimize", "restore"}));
}

// Iconifying a window on its way to being hidden makes the toolkit drop its stay-on-top state
// when it comes back, so a window that the handler hides is never iconified.
TEST_F(QtApplicationTest, WindowHiddenByTheMinimizeHandlerIsNotIconified) {
  QWidget window;
  application.SetMainWindow(window);
  window.show();
  // These handlers replace the fixture's logging ones and act as a tray does: hide on minimize,
  // show normally on restore.
  application.OnMinimize = [&window](platform::TObject*) { window.hide(); };
  application.OnRestore = [&window](platform::TObject*) { window.showNormal(); };
  application.Minimize();
  // The application keeps its own minimized state, so it is minimized here although its window is
  // hidden and not iconified.
  EXPECT_TRUE(application.Minimized());
  EXPECT_FALSE(window.isVisible());
  EXPECT_FALSE(window.windowState().testFlag(Qt::WindowMinimized));
  application.Restore();
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(window.windowState(), Qt::WindowNoState);
}

// Found on XFCE: an iconified clock hidden into a tray that came back heard the window manager
// take back the iconic state, read it as a restore, showed itself and was hidden again, forever.
TEST_F(QtApplicationTest, AStateChangeOfTheHiddenMainWindowIsNoRestore) {
  QWidget window;
  application.SetMainWindow(window);
  window.show();
  // The state is set on the window, not through Minimize(), and the application has to notice it
  // by itself.
  window.setWindowState(Qt::WindowMinimized);
  ASSERT_TRUE(application.Minimized());
  int restores = 0;
  application.OnRestore = [&restores](platform::TObject*) { ++restores; };

  // The order is the point: the iconic state is taken back only after the window is hidden. On a
  // visible window the same change is a restore.
  window.hide();
  window.setWindowState(Qt::WindowNoState);

  EXPECT_TRUE(application.Minimized());
  EXPECT_EQ(restores, 0);
  EXPECT_FALSE(window.isVisible());
}

// Setting the state on the widget plays the window manager's part. Both directions must raise the
// events although neither Minimize() nor Restore() is called.
TEST_F(QtApplicationTest, WindowMinimizedByTheWindowSystemMinimizesTheApplication) {
  QWidget window;
  application.SetMainWindow(window);
  window.show();
  window.setWindowState(Qt::WindowMinimized);
  EXPECT_TRUE(application.Minimized());
  window.setWindowState(Qt::WindowNoState);
  EXPECT_FALSE(application.Minimized());
  EXPECT_EQ(events, (std::vector<std::string>{"minimize", "restore"}));
}

// A window manager iconified a modal dialog and the clock with it; the dialog blocked the tray
// menu, so nothing on screen led back.
TEST_F(QtApplicationTest, ModalWindowIconifiedByTheWindowManagerComesBackWithTheMainWindow) {
  QWidget window;
  application.SetMainWindow(window);
  window.show();
  QDialog dialog(&window);
  desktop::KeepWithinReach(dialog);
  // Modality must be set before the dialog is shown, because Qt ignores a change on a visible
  // window.
  dialog.setWindowModality(Qt::ApplicationModal);
  dialog.show();
  dialog.setWindowState(Qt::WindowMinimized);
  window.setWindowState(Qt::WindowMinimized);
  // The windows may come back from queued events, so the loop runs for up to a second until both
  // are back.
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return !dialog.isMinimized() && !window.isMinimized() && dialog.isVisible(); }, 1000));
  EXPECT_FALSE(application.Minimized());
  EXPECT_TRUE(events.empty()) << "the application was never minimized";

  // With the dialog hidden, the same state change counts as an ordinary minimize again.
  dialog.hide();
  window.setWindowState(Qt::WindowMinimized);
  EXPECT_TRUE(application.Minimized()) << "without a modal window the clock minimizes as ever";
}

TEST_F(QtApplicationTest, ProtectShowsAnEscapingExceptionWithTheTitle) {
  application.Protect([] { throw platform::EConvertError("'x' is not a valid integer value"); });
  // An int is no std::exception and has no message, so a fixed text is shown. The call after it
  // throws nothing and adds no message, which leaves two.
  application.Protect([] { throw 42; });
  application.Protect([] {});
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].first, "Quorbel StopWatch");
  EXPECT_EQ(messages[0].second, "'x' is not a valid integer value.");
  EXPECT_EQ(messages[1].second, "Unknown error.");
}

// A box shown while the session ends kept the process alive behind a logout.
TEST_F(QtApplicationTest, MessagesWhileTheSessionEndsShowNoBox) {
  application.EndWithTheSession();
  ::testing::internal::CaptureStderr();
  application.Protect([] { throw platform::EIniFileException("Unable to write to /usr/bin/x"); });
  application.ShowUnhandledException(std::runtime_error("gone"), "StopWatch");
  const std::string logged = ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(messages.empty());
  // The log line is the caption, a colon and the text, and the full stop rule still applies: the
  // message ends in 'x', which sorts after '.'.
  EXPECT_NE(logged.find("Quorbel StopWatch: Unable to write to /usr/bin/x."), std::string::npos)
      << logged;
  EXPECT_NE(logged.find("Application Error: "), std::string::npos) << logged;
}

TEST_F(QtApplicationTest, ProtectSurvivesAFailingMessage) {
  // Here showing the message fails too, so Protect must contain a second exception thrown while it
  // handles the first.
  desktop::QtApplication failing(windows, [](QWidget*, const QString&, const QString&) {
    throw std::runtime_error("no display");
  });
  EXPECT_NO_THROW(failing.Protect([] { throw std::runtime_error("first"); }));
}

// Events run nested in a tick once opened dialogs inside the clock's timer handler, which stopped
// the clock behind them.
TEST_F(QtApplicationTest, ProcessMessagesLeavesQueuedEventsToTheEventLoop) {
  bool ran = false;
  // A zero timer is due at once, so if ProcessMessages handled events, this one would run.
  QTimer::singleShot(0, [&ran] { ran = true; });
  application.ProcessMessages();
  EXPECT_FALSE(ran) << "nothing runs nested in the caller";
  // Seeing the timer fire now proves that it was really pending during the call above.
  EXPECT_TRUE(QTest::qWaitFor([&ran] { return ran; }, 1000)) << "the event loop runs it";
}

TEST_F(QtApplicationTest, IconHandleIsTheOneRegistered) {
  // The handle is kept beside the icon and returned as given, even when the icon itself is null.
  application.SetIcon(QIcon(), 7);
  EXPECT_EQ(application.IconHandle(), 7u);
}

}  // namespace
