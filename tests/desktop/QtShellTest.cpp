// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDBusConnection>
#include <QMenu>
#include <QPixmap>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/TrayIcon.h"
#include "desktop/QtPopupMenu.h"
#include "desktop/QtShell.h"
#include "platform/Exceptions.h"
#include "platform/Mouse.h"
#include "support/NotificationRecord.h"
#include "support/TrayIconTestAccess.h"

namespace desktop {

// What the shell shows: the icons, and the menu D-Bus tray hosts see right now.
struct QtShellTestPeer {
  // What the icon shown for (Wnd, ID) shows, or null (also until the loop has shown it).
  static const TrayAppearance* TrayIconOf(const QtShell& Shell, platform::HWND Wnd,
                                          platform::UINT ID) {
    // The map is keyed by window and ID together. The pointer returned below leads into the map,
    // so it must not be used after the icon has been deleted.
    const auto& trays = Shell.notificationArea_.trays_;
    const auto it = trays.find({Wnd, ID});
    // An entry can exist before its icon is shown. Both cases give null, so tests that need to
    // tell them apart also check what Shell_NotifyIconA returned.
    return it == trays.end() || !it->second.Shown ? nullptr : &it->second.Appearance;
  }
  static const QMenu& ExportedMenu(const QtShell& Shell) { return Shell.exportedMenu_.Exported(); }
  static const NotificationArea& Icons(const QtShell& Shell) { return Shell.notificationArea_; }
  static MessageWindows& HiddenWindows(QtShell& Shell) { return Shell.messageWindows_; }
  static SessionEnd& Session(QtShell& Shell) { return Shell.session_; }
};

}  // namespace desktop

namespace {

using namespace platform;
using desktop::QtShell;
using desktop::WindowTable;
using desktop::test::Record;

// One message as the window procedure got it. The defaulted comparison lets a test compare a whole
// sequence at once, order and count included.
struct Received {
  UINT Msg;
  std::uintptr_t WParam;
  std::intptr_t LParam;
  bool operator==(const Received&) const = default;
};

// The least application that a tray component can be built with: its actions do nothing, it has no
// window or icon handle, and it is never minimized.
class FakeApplication : public TApplication {
 public:
  std::string Title() const override { return "Quorbel StopWatch"; }
  void SetTitle(const std::string&) override {}
  HICON IconHandle() const override { return 0; }
  HWND Handle() const override { return 0; }
  void Minimize() override {}
  void Restore() override {}
  bool Minimized() const override { return false; }
  void ProcessMessages() override {}
  void ShowException(const std::exception&) override {}
};

const desktop::TrayAppearance* TrayIconOf(const QtShell& Shell, HWND Wnd, UINT ID) {
  return desktop::QtShellTestPeer::TrayIconOf(Shell, Wnd, ID);
}

const QMenu& ExportedMenu(const QtShell& Shell) {
  return desktop::QtShellTestPeer::ExportedMenu(Shell);
}

// Handles what is pending and returns without waiting for more. Tests call it to mark the point at
// which queued work may take effect.
void ProcessPostedEvents() {
  QCoreApplication::processEvents();
}

// Fixture with a real shell on a window table of its own. Hidden windows made with RecordingWindow
// show which messages the shell delivers, and TrayIconOf shows what became of the icons.
class QtShellTest : public ::testing::Test {
 protected:
  // A hidden window that records what reaches it and answers with Answer.
  HWND RecordingWindow(std::vector<Received>& Into, std::intptr_t Answer = 0) {
    // The procedure refers to the caller's vector, so that vector must live as long as messages
    // can reach the window. The answer is copied.
    return shell.AllocateHWnd([&Into, Answer](TMessage& Message) {
      Into.push_back({Message.Msg, Message.WParam, Message.LParam});
      Message.Result = Answer;
    });
  }

  // The shell is built with this table, so the table is declared first and destroyed last.
  WindowTable windows;
  // No session bus: the icons are only as the records ask, with no host to show them.
  QtShell shell{windows, QDBusConnection(QStringLiteral("no bus"))};
};

// --- the notification area ------------------------------------------------------------------

// A desktop without a notification area is no refusal: the icon waits for a host to start.
TEST_F(QtShellTest, WithoutANotificationAreaTheAddIsAccepted) {
  // With a real tray present the premise is gone, so the test is skipped instead of failing.
  if (QSystemTrayIcon::isSystemTrayAvailable()) GTEST_SKIP() << "this desktop has a tray";
  std::vector<Received> received;
  const HWND window = RecordingWindow(received);

  EXPECT_FALSE(shell.HasNotificationArea());
  EXPECT_TRUE(shell.Shell_NotifyIconA(NIM_ADD, Record(window, 7, "tip")));
  ProcessPostedEvents();
  // The icon is found under ID 0, so the 7 handed to Record is not the ID it is kept by.
  ASSERT_NE(TrayIconOf(shell, window, 0), nullptr);
  EXPECT_EQ(TrayIconOf(shell, window, 0)->ToolTip, "tip");
  EXPECT_TRUE(shell.Shell_NotifyIconA(NIM_MODIFY, Record(window, 7, "00:00:01")));
  // The window and ID are already taken, and that holds even though no host displays the icon.
  EXPECT_FALSE(shell.Shell_NotifyIconA(NIM_ADD, Record(window, 7, "again"))) << "added twice";
  EXPECT_TRUE(shell.Shell_NotifyIconA(NIM_DELETE, Record(window, 7, "")));
}

TEST_F(QtShellTest, WithoutANotificationAreaTheTrayComponentIsCreated) {
  if (QSystemTrayIcon::isSystemTrayAvailable()) GTEST_SKIP() << "this desktop has a tray";
  FakeApplication application;
  // Declared outside the check so that the component is still alive when its icon is looked up,
  // and destroyed before the application and shell it was given.
  std::unique_ptr<app::TTrayIcon> tray;
  EXPECT_NO_THROW(tray = std::make_unique<app::TTrayIcon>(nullptr, application, shell));
  ProcessPostedEvents();
  // The component adds its icon for a hidden window of its own, so the look-up needs the handle
  // from its icon data.
  EXPECT_NE(TrayIconOf(shell, app::TrayIconTestAccess::IconData(*tray).hWnd, 0), nullptr);
}

// The window being built at start shows before the icon's round trips to the desktop.
TEST_F(QtShellTest, AnAddedIconIsShownOnceTheLoopRunsWithItsLatestAppearance) {
  const HWND window = shell.AllocateHWnd([](TMessage&) {});
  ASSERT_TRUE(shell.Shell_NotifyIconA(NIM_ADD, Record(window, 7, "tip")));
  // A change is accepted before the icon is shown and updates what is waiting, so the first
  // appearance is already "00:00:01" and "tip" is never seen.
  ASSERT_TRUE(shell.Shell_NotifyIconA(NIM_MODIFY, Record(window, 7, "00:00:01")));
  EXPECT_EQ(TrayIconOf(shell, window, 0), nullptr) << "shown before the loop ran";

  ProcessPostedEvents();
  ASSERT_NE(TrayIconOf(shell, window, 0), nullptr);
  EXPECT_EQ(TrayIconOf(shell, window, 0)->ToolTip, "00:00:01");
}

TEST_F(QtShellTest, AnIconDeletedBeforeTheLoopRunsIsNeverShown) {
  const HWND window = shell.AllocateHWnd([](TMessage&) {});
  ASSERT_TRUE(shell.Shell_NotifyIconA(NIM_ADD, Record(window, 7, "tip")));
  // The delete must also call off the showing that the add has queued; otherwise the loop would
  // bring up an icon that nobody can remove any more.
  ASSERT_TRUE(shell.Shell_NotifyIconA(NIM_DELETE, Record(window, 7, "")));
  ProcessPostedEvents();
  EXPECT_EQ(TrayIconOf(shell, window, 0), nullptr);
  // Looks at the shell's child objects as well, since a tray icon object could be left behind
  // after its entry is gone.
  EXPECT_TRUE(shell.findChildren<QSystemTrayIcon*>().isEmpty());
}

TEST_F(QtShellTest, ARecordOfAnotherSizeIsRefused) {
  NOTIFYICONDATAA data = Record(shell.AllocateHWnd([](TMessage&) {}), 7, "tip");
  // Only the size differs from a record that would be accepted, so the refusal can come from
  // nothing else.
  data.cbSize = 88;
  EXPECT_FALSE(shell.Shell_NotifyIconA(NIM_ADD, data));
  EXPECT_EQ(TrayIconOf(shell, data.hWnd, 0), nullptr);
}

TEST_F(QtShellTest, ModifyAndDeleteOfAnIconNeverAddedAreRefused) {
  // The window is real but no NIM_ADD came before, so there is no entry to change or remove.
  const NOTIFYICONDATAA data = Record(shell.AllocateHWnd([](TMessage&) {}), 7, "tip");
  EXPECT_FALSE(shell.Shell_NotifyIconA(NIM_MODIFY, data));
  EXPECT_FALSE(shell.Shell_NotifyIconA(NIM_DELETE, data));
}

TEST_F(QtShellTest, RegisteredIconsAreFoundByTheirHandles) {
  // Icons of one solid colour each let a single pixel tell which icon a handle leads to.
  QPixmap red(16, 16);
  red.fill(Qt::red);
  QPixmap blue(16, 16);
  blue.fill(Qt::blue);
  const HICON first = shell.RegisterIcon(QIcon(red));
  const HICON second = shell.RegisterIcon(QIcon(blue));

  EXPECT_NE(first, 0u);
  EXPECT_NE(first, second);
  EXPECT_EQ(desktop::QtShellTestPeer::Icons(shell).IconOf(first).pixmap(16).toImage().pixel(0, 0),
            QColor(Qt::red).rgb());
  EXPECT_EQ(desktop::QtShellTestPeer::Icons(shell).IconOf(second).pixmap(16).toImage().pixel(0, 0),
            QColor(Qt::blue).rgb());
  // Zero is never given out as a handle, so looking it up yields a null icon and not one of the
  // registered ones.
  EXPECT_TRUE(desktop::QtShellTestPeer::Icons(shell).IconOf(0).isNull());
}

// --- hidden windows -------------------------------------------------------------------------

TEST_F(QtShellTest, AHiddenWindowReceivesPostedMessagesLaterAndInOrder) {
  std::vector<Received> received;
  const HWND window = RecordingWindow(received);

  // Two messages that differ only in LParam, so the comparison below would notice a swap.
  desktop::QtShellTestPeer::HiddenWindows(shell).Post(window, WM_USER + 1, 0, WM_LBUTTONDOWN);
  desktop::QtShellTestPeer::HiddenWindows(shell).Post(window, WM_USER + 1, 0, WM_LBUTTONUP);
  EXPECT_TRUE(received.empty()) << "posting must not deliver at once";
  ProcessPostedEvents();

  EXPECT_EQ(received, (std::vector<Received>{{WM_USER + 1, 0, WM_LBUTTONDOWN},
                                             {WM_USER + 1, 0, WM_LBUTTONUP}}));
}

TEST_F(QtShellTest, HiddenWindowsGetHandlesOfTheWindowTable) {
  const HWND hidden = shell.AllocateHWnd([](TMessage&) {});
  QWidget widget;
  // Hidden and shown windows draw their handles from one table, so a handle can never mean both.
  // Looking up a hidden one as a widget gives null.
  const HWND shown = windows.Register(&widget);
  EXPECT_NE(hidden, shown);
  EXPECT_EQ(windows.Widget(hidden), nullptr);
}

TEST_F(QtShellTest, AMessagePostedToAReleasedWindowIsDropped) {
  std::vector<Received> received;
  const HWND window = RecordingWindow(received);
  desktop::QtShellTestPeer::HiddenWindows(shell).Post(window, WM_USER + 1, 0, WM_LBUTTONDOWN);
  // The window goes away between posting and delivery, so a message still queued for it must find
  // no procedure to call.
  shell.DeallocateHWnd(window);
  ProcessPostedEvents();
  EXPECT_TRUE(received.empty());
}

TEST_F(QtShellTest, SendMessageDeliversAtOnceAndReturnsTheResult) {
  std::vector<Received> received;
  const HWND window = RecordingWindow(received, 42);
  // No events are processed in between: Send calls the procedure directly and returns the 42 that
  // it left in Message.Result.
  EXPECT_EQ(desktop::QtShellTestPeer::HiddenWindows(shell).Send(window, 0x1234, 5, 6), 42);
  EXPECT_EQ(received, (std::vector<Received>{{0x1234, 5, 6}}));
  // No window has this handle, so there is no procedure to ask and the result is 0.
  EXPECT_EQ(desktop::QtShellTestPeer::HiddenWindows(shell).Send(window + 1000, 0x1234, 5, 6), 0);
}

TEST_F(QtShellTest, AWindowMayReleaseItselfWhileHandlingAMessage) {
  // The procedure holds its own share of the log. If the release destroyed the procedure while it
  // was still running, that share would be gone before the push below.
  auto log = std::make_shared<std::vector<int>>();
  HWND window = 0;
  // The handle is captured by reference because it is known only after AllocateHWnd returns, by
  // which time the procedure already exists.
  window = shell.AllocateHWnd([this, log, &window](TMessage& Message) {
    shell.DeallocateHWnd(window);
    // The procedure's own state must still be usable after the release.
    log->push_back(static_cast<int>(Message.Msg));
  });
  desktop::QtShellTestPeer::HiddenWindows(shell).Send(window, 7, 0, 0);
  // The window released itself during the first message, so this one reaches nobody and the log
  // holds only 7.
  desktop::QtShellTestPeer::HiddenWindows(shell).Send(window, 8, 0, 0);
  EXPECT_EQ(*log, (std::vector<int>{7}));
}

TEST_F(QtShellTest, TheSessionEndingAsksEveryHiddenWindowAndOneRefusalIsEnough) {
  // An answer of 1 agrees and 0 refuses. The single 0 makes the whole answer false, yet both
  // windows must have been asked, and neither is told that the session ends.
  std::vector<Received> agreeing, refusing;
  RecordingWindow(agreeing, 1);
  RecordingWindow(refusing, 0);

  EXPECT_FALSE(desktop::QtShellTestPeer::Session(shell).QueryEndSession());

  EXPECT_EQ(agreeing, (std::vector<Received>{{WM_QUERYENDSESSION, 0, 0}}));
  EXPECT_EQ(refusing, (std::vector<Received>{{WM_QUERYENDSESSION, 0, 0}}));
}

TEST_F(QtShellTest, TheSessionEndsWhenEveryWindowAgreesAndEveryWindowIsTold) {
  std::vector<Received> first, second;
  RecordingWindow(first, 1);
  RecordingWindow(second, 1);

  EXPECT_TRUE(desktop::QtShellTestPeer::Session(shell).QueryEndSession());
  // The flag travels as WParam: true arrives as 1 and false as 0. Both outcomes are announced, so
  // a window learns of an ending that was called off as well.
  desktop::QtShellTestPeer::Session(shell).EndSession(true);
  desktop::QtShellTestPeer::Session(shell).EndSession(false);

  const std::vector<Received> expected{
      {WM_QUERYENDSESSION, 0, 0}, {WM_ENDSESSION, 1, 0}, {WM_ENDSESSION, 0, 0}};
  EXPECT_EQ(first, expected);
  EXPECT_EQ(second, expected);
}

// A session save is a checkpoint or a logout that may yet be cancelled: it asks, and ends nothing.
TEST_F(QtShellTest, ASessionSaveAsksEveryHiddenWindowButTellsNoneTheSessionEnded) {
  std::vector<Received> received;
  const HWND window = RecordingWindow(received, 1);
  ASSERT_TRUE(shell.Shell_NotifyIconA(NIM_ADD, Record(window, 7, "tip")));
  ProcessPostedEvents();
  bool interactionAsked = false;

  // The result tells whether to cancel the save. The callback asks for leave to interact with the
  // user and is needed only after a refusal; here the one window agrees, so it is not called.
  EXPECT_FALSE(desktop::QtShellTestPeer::Session(shell).AnswerSessionSave([&] {
    interactionAsked = true;
    return true;
  }));

  EXPECT_EQ(received, (std::vector<Received>{{WM_QUERYENDSESSION, 0, 0}}));
  EXPECT_FALSE(interactionAsked) << "nobody objected, so there is nothing to tell the user";
  EXPECT_NE(TrayIconOf(shell, window, 0), nullptr) << "the icon must survive a session save";
}

TEST_F(QtShellTest, ARefusedSessionSaveCancelsOnlyWhenTheManagerLetsUsInteract) {
  std::vector<Received> received;
  RecordingWindow(received, 0);
  // The window refuses both times, so only the callback's answer differs: a refusal cancels the
  // save when interaction is allowed and has no effect otherwise.
  EXPECT_TRUE(desktop::QtShellTestPeer::Session(shell).AnswerSessionSave([] { return true; }));
  EXPECT_FALSE(desktop::QtShellTestPeer::Session(shell).AnswerSessionSave([] { return false; }));
}

TEST_F(QtShellTest, TheTrayComponentKeepsItsIconThroughASessionSave) {
  FakeApplication application;
  app::TTrayIcon tray(nullptr, application, shell);
  ProcessPostedEvents();
  // Interaction is allowed, so a refusal would give true. False therefore means that the
  // component's own hidden window agreed.
  EXPECT_FALSE(desktop::QtShellTestPeer::Session(shell).AnswerSessionSave([] { return true; }));
  EXPECT_NE(TrayIconOf(shell, app::TrayIconTestAccess::IconData(tray).hWnd, 0), nullptr);
}

// --- the menu for D-Bus tray hosts ------------------------------------------------------------

class ExportedTrayMenuTest : public QtShellTest {
 protected:
  // The tray menu gets three actions, as Qt counts the separator too. The window is left unshown,
  // so a test that needs it on screen shows it first.
  void SetUp() override {
    restore = menu.addAction("Restore");
    menu.addSeparator();
    exit = menu.addAction("Exit");
    window.resize(136, 81);
  }

  // Returns the actions as pointers, so comparing with Source() checks that the exported menu
  // holds the very same actions in the same order, not copies with equal texts.
  std::vector<QAction*> Exported() const {
    const QList<QAction*> actions = ExportedMenu(shell).actions();
    return {actions.begin(), actions.end()};
  }
  std::vector<QAction*> Source() const {
    const QList<QAction*> actions = menu.actions();
    return {actions.begin(), actions.end()};
  }

  // Members of a derived fixture are destroyed before those of its base, so the menu and the
  // window go away while the shell still exists.
  QMenu menu;
  QAction* restore = nullptr;
  QAction* exit = nullptr;
  QWidget window;
};

TEST_F(ExportedTrayMenuTest, IsOfferedExactlyWhileTheWindowIsHidden) {
  // Shown before the export, so the first check covers the state found at the call; the later ones
  // cover the changes the shell has to follow.
  window.show();
  shell.ExportTrayMenu(menu, window);
  EXPECT_EQ(Exported().size(), 1u) << "offered while the window shows";

  window.hide();
  EXPECT_EQ(Exported(), Source());

  window.show();
  EXPECT_EQ(Exported().size(), 1u);

  // Minimized the ordinary way, the window still counts as shown, as for the popup menu.
  window.showMinimized();
  EXPECT_EQ(Exported().size(), 1u);
}

TEST_F(ExportedTrayMenuTest, AWindowHiddenAlreadyOffersItAtOnce) {
  // The window was never shown, which counts as hidden. No hide event will follow, so the shell
  // has to look at the window's state at the call itself.
  shell.ExportTrayMenu(menu, window);
  EXPECT_EQ(Exported(), Source());
}

TEST_F(ExportedTrayMenuTest, ItsItemsRunTheTrayMenusCommands) {
  int restores = 0;
  QObject::connect(restore, &QAction::triggered, [&restores] { ++restores; });
  shell.ExportTrayMenu(menu, window);
  // The first exported item is the Restore action itself, so triggering it runs whatever is
  // connected to that action.
  Exported().front()->trigger();
  EXPECT_EQ(restores, 1);
  EXPECT_EQ(menu.actions().size(), 3) << "the tray menu itself keeps its items";
}

// A host shows its own menu for an item whose menu is empty: XFCE's panel, whose Remove deletes
// the whole tray.
TEST_F(ExportedTrayMenuTest, WhileTheWindowShowsHoldsOneItemNamedByTheApplication) {
  window.show();
  shell.ExportTrayMenu(menu, window);
  ASSERT_EQ(Exported().size(), 1u);
  EXPECT_EQ(Exported().front()->text(), QCoreApplication::applicationName());
  // The single item is separate from the menu's Restore action, so it can carry the application's
  // name without renaming anything in the tray menu.
  EXPECT_NE(Exported().front(), restore);
}

TEST_F(ExportedTrayMenuTest, ItsOneItemBringsAMinimizedWindowBack) {
  window.showMinimized();
  shell.ExportTrayMenu(menu, window);
  ASSERT_EQ(Exported().size(), 1u);
  // A minimized window counts as shown, so the host has only this one item, and it must be able to
  // bring the window back.
  Exported().front()->trigger();
  EXPECT_FALSE(window.isMinimized());
  EXPECT_TRUE(window.isVisible());
}

// --- icons added while the window is on its way to the screen --------------------------------

// The tray host's resize and the window manager's rearranging would hold up the window's mapping.
TEST_F(ExportedTrayMenuTest, AnIconWaitsUntilTheWindowIsOnScreen) {
  // The export tells the shell which window to watch, so it comes before the show and the add.
  shell.ExportTrayMenu(menu, window);
  window.show();
  const HWND tray = shell.AllocateHWnd([](TMessage&) {});
  ASSERT_TRUE(shell.Shell_NotifyIconA(NIM_ADD, Record(tray, 7, "tip")));
  ASSERT_FALSE(window.windowHandle()->isExposed()) << "exposed before its events were handled";

  // Delivers posted events but none from the window system. The queued showing gets its chance
  // while the window is still not exposed, and must hold back.
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(TrayIconOf(shell, tray, 0), nullptr);

  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  // The icon may follow the exposure with a delay, so this polls instead of checking once.
  QTRY_VERIFY(TrayIconOf(shell, tray, 0) != nullptr);
  EXPECT_EQ(TrayIconOf(shell, tray, 0)->ToolTip, "tip");
}

TEST_F(ExportedTrayMenuTest, AnIconWaitingForTheWindowIsShownWhenTheWindowIsHidden) {
  shell.ExportTrayMenu(menu, window);
  window.show();
  const HWND tray = shell.AllocateHWnd([](TMessage&) {});
  ASSERT_TRUE(shell.Shell_NotifyIconA(NIM_ADD, Record(tray, 7, "tip")));
  QCoreApplication::sendPostedEvents();
  ASSERT_EQ(TrayIconOf(shell, tray, 0), nullptr);

  // A hidden window will not be exposed, so hiding has to end the wait, or the icon would never
  // appear.
  window.hide();
  QCoreApplication::sendPostedEvents();
  EXPECT_NE(TrayIconOf(shell, tray, 0), nullptr);
}

// --- keys and cursor ------------------------------------------------------------------------

TEST_F(QtShellTest, KeysThatAreNotModifiersAreNeverDown) {
  // The state of a letter key is not tracked; the answer is 0, which means up.
  EXPECT_EQ(shell.GetKeyState('A'), 0);
}

// --- showing and hiding the application's window ---------------------------------------------

TEST_F(QtShellTest, ShowWindowHidesAndRestoresARegisteredWindowAtTheSamePlace) {
  QWidget widget;
  widget.resize(136, 81);
  widget.move(200, 150);
  widget.show();
  const HWND window = windows.Register(&widget);
  ASSERT_TRUE(shell.IsWindowVisible(window));
  // Read after the show, because a window manager may have put the window somewhere other than
  // asked.
  const QPoint place = widget.pos();

  // The result is the visibility before the call, not success: true when hiding a shown window,
  // false when showing a hidden one.
  EXPECT_TRUE(shell.ShowWindow(window, SW_HIDE)) << "reports that the window was visible";
  EXPECT_FALSE(widget.isVisible());
  EXPECT_FALSE(shell.IsWindowVisible(window));

  EXPECT_FALSE(shell.ShowWindow(window, SW_RESTORE)) << "reports that the window was hidden";
  EXPECT_TRUE(widget.isVisible());
  EXPECT_TRUE(shell.IsWindowVisible(window));
  EXPECT_EQ(widget.pos(), place);
}

TEST_F(QtShellTest, RestoreBringsAMinimizedWindowBackToNormal) {
  QWidget widget;
  widget.showMinimized();
  const HWND window = windows.Register(&widget);

  // Hidden while minimized and then restored: the minimized state must not survive the time the
  // window was hidden.
  shell.ShowWindow(window, SW_HIDE);
  shell.ShowWindow(window, SW_RESTORE);

  EXPECT_TRUE(widget.isVisible());
  EXPECT_FALSE(widget.isMinimized());
}

// Found on XFCE: a clock iconified while its tray was gone and hidden into the tray that came
// back was mapped again by the toolkit at once, and, without a native window, could not be closed.
TEST_F(QtShellTest, HidingAnIconifiedWindowLeavesItHiddenNotMinimizedAndClosable) {
  // Counts close events and passes them on, so the widget closes as usual and the test can tell
  // that the request really reached it.
  struct Counting : QWidget {
    int Closes = 0;
    void closeEvent(QCloseEvent* Event) override {
      ++Closes;
      QWidget::closeEvent(Event);
    }
  } widget;
  widget.showMinimized();
  const HWND window = windows.Register(&widget);

  shell.ShowWindow(window, SW_HIDE);

  EXPECT_FALSE(widget.isVisible());
  EXPECT_FALSE(widget.isMinimized()) << "it would be mapped iconified when shown";
  // A true result alone would not prove that the widget was asked, hence the count of exactly one
  // close event as well.
  EXPECT_TRUE(widget.close());
  EXPECT_EQ(widget.Closes, 1);
}

TEST_F(QtShellTest, AWindowMinimizedOnTheTaskBarStaysVisible) {
  QWidget widget;
  widget.show();
  const HWND window = windows.Register(&widget);
  // Minimized this way the window keeps its place on the task bar, unlike with SW_HIDE, so its
  // visibility must not change.
  shell.ShowWindow(window, SW_SHOWMINNOACTIVE);
  EXPECT_TRUE(widget.isMinimized());
  EXPECT_TRUE(shell.IsWindowVisible(window)) << "a window on the task bar counts as shown";
}

TEST_F(QtShellTest, UnknownAndVanishedWindowsAreNeitherVisibleNorShown) {
  EXPECT_FALSE(shell.IsWindowVisible(999));
  EXPECT_FALSE(shell.ShowWindow(999, SW_RESTORE));

  auto widget = std::make_unique<QWidget>();
  widget->show();
  const HWND window = windows.Register(widget.get());
  // The widget is destroyed while its handle is still registered. The handle must then behave like
  // the unknown 999 and never lead to the dead widget.
  widget.reset();
  EXPECT_FALSE(shell.IsWindowVisible(window));
  EXPECT_FALSE(shell.ShowWindow(window, SW_RESTORE));
}

// --- the popup menu -------------------------------------------------------------------------

TEST(QtPopupMenuTest, ShowsTheMenuAtTheScreenPointAndReturnsWhenItCloses) {
  QMenu menu;
  menu.addAction("Restore");
  desktop::QtPopupMenu popup(&menu);
  bool shown = false;
  QPoint where;
  // Popup returns only when the menu closes, so the look at the menu is queued first and runs
  // while it is open. Closing it there is what ends the call.
  QTimer::singleShot(0, &menu, [&] {
    shown = menu.isVisible();
    where = menu.pos();
    menu.close();
  });
  // If the menu were still open after five seconds, this timer would close it, so that a failure
  // ends the test instead of hanging it.
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, &menu, &QMenu::close);
  guard.start(5000);

  popup.Popup(120, 90);

  EXPECT_TRUE(shown);
  // The point starts as (0, 0), so a callback that never ran could not pass for the right place.
  EXPECT_EQ(where, QPoint(120, 90));
}

TEST(QtPopupMenuTest, AMenuThatIsGoneIsNotShown) {
  auto menu = std::make_unique<QMenu>();
  desktop::QtPopupMenu popup(menu.get());
  // The menu dies without the popup being told, so the popup has to notice by itself that its menu
  // is gone.
  menu.reset();
  popup.Popup(10, 10);  // must return at once without touching the dead menu
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

}  // namespace
