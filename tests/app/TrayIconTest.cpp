// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/TrayIcon.h"
#include "platform/Exceptions.h"
#include "support/TrayIconTestAccess.h"

namespace {

using namespace platform;
using app::TrayIconTestAccess;
using app::TTrayIcon;
using app::WM_TRAYNOTIFY;

using Log = std::vector<std::string>;

// The expected logs spell this handle out, as in "ShowWindow 77 0", so a new value means new
// strings there. Hidden windows are numbered from 1000 up, which keeps the two kinds apart in the
// log.
constexpr HWND ApplicationWindow = 77;
constexpr HICON ApplicationIcon = 501;
// GetKeyState reports a held key in the high bit and a toggled one in the low bit. As a SHORT,
// 0xFF80 is -128: high bit set, low bit clear. Toggled is the reverse case.
constexpr SHORT Down = static_cast<SHORT>(0xFF80);
constexpr SHORT Toggled = 1;

std::string NimName(DWORD Message) {
  switch (Message) {
    case NIM_ADD:
      return "NIM_ADD";
    case NIM_MODIFY:
      return "NIM_MODIFY";
    case NIM_DELETE:
      return "NIM_DELETE";
    // An unlisted message still leaves an entry, so a comparison of whole logs fails on it instead
    // of passing it by.
    default:
      return "NIM_?";
  }
}

// Lists the members in the order of their numeric values, whatever order they were added in: a set
// of ssRight and ssCtrl gives "[ssCtrl ssRight]", an empty one "[]".
std::string ShiftText(TShiftState Shift) {
  // The index is cast to TShiftStateMember below, so the names must stand in the order of that
  // enumeration's values.
  static const char* const names[] = {"ssShift", "ssAlt",    "ssCtrl",  "ssLeft",
                                      "ssRight", "ssMiddle", "ssDouble"};
  std::string text = "[";
  for (int bit = 0; bit < 7; ++bit) {
    // A member already in the set adds nothing to it.
    if (Shift + static_cast<TShiftStateMember>(bit) != Shift) continue;
    // Text longer than the opening bracket already holds a name, so a space goes before each name
    // except the first.
    if (text.size() > 1) text += " ";
    text += names[bit];
  }
  return text + "]";
}

std::string ButtonText(TMouseButton Button) {
  switch (Button) {
    case mbLeft:
      return "mbLeft";
    case mbRight:
      return "mbRight";
    case mbMiddle:
      return "mbMiddle";
  }
  // Reached by a value outside the three cases; without it such a value would run off the end of
  // the function.
  return "mb?";
}

std::string At(int X, int Y) {
  return std::to_string(X) + "," + std::to_string(Y);
}

// Records every call in one log, shared with the events, so that the order across both shows.
class FakeShell : public IShell {
 public:
  // Only a reference is kept, so the log has to outlive the shell.
  explicit FakeShell(Log& Calls) : calls_(Calls) {}

  // Stores a copy of the record as it was at the time of the call, so later changes by the
  // component do not alter what a test reads back from Records.
  bool Shell_NotifyIconA(DWORD dwMessage, const NOTIFYICONDATAA& Data) override {
    calls_.push_back(NimName(dwMessage));
    Records.push_back({dwMessage, Data});
    // A lookup with [] would insert false for a message without an entry and so turn the default
    // answer into a refusal.
    const auto answer = Answers.find(dwMessage);
    // Calls succeed unless a test has put false in Answers for that message.
    return answer == Answers.end() || answer->second;
  }
  // Hands out 1000, 1001 and so on, never reusing a number within a test, and keeps the window
  // procedure so that Send can call it.
  HWND AllocateHWnd(WindowProcedure WndProc) override {
    const HWND handle = nextWindow_++;
    calls_.push_back("AllocateHWnd " + std::to_string(handle));
    Windows[handle] = std::move(WndProc);
    return handle;
  }
  void DeallocateHWnd(HWND Wnd) override {
    calls_.push_back("DeallocateHWnd " + std::to_string(Wnd));
    // After this, Send to the handle throws from at(), and an empty Windows map proves that every
    // hidden window was released.
    Windows.erase(Wnd);
  }
  SHORT GetKeyState(int VirtualKey) override {
    calls_.push_back("GetKeyState " + std::to_string(VirtualKey));
    const auto key = Keys.find(VirtualKey);
    // A key without an entry is neither down nor toggled.
    return key == Keys.end() ? 0 : key->second;
  }
  TPoint GetCursorPos() override {
    calls_.push_back("GetCursorPos");
    return Cursor;
  }
  bool IsWindowVisible(HWND Wnd) override {
    calls_.push_back("IsWindowVisible " + std::to_string(Wnd));
    // Any other handle, such as a hidden window's, counts as not visible.
    return Wnd == ApplicationWindow && ApplicationVisible;
  }
  // Only logs the call. ApplicationVisible does not follow it, so a test that depends on
  // visibility sets that flag itself.
  bool ShowWindow(HWND Wnd, int CmdShow) override {
    calls_.push_back("ShowWindow " + std::to_string(Wnd) + " " + std::to_string(CmdShow));
    return true;
  }
  // Leaves no log entry, unlike the other shell calls, so expected logs do not depend on whether
  // or how often the component asks.
  bool HasNotificationArea() override { return NotificationArea; }

  // Delivers a message the way the window system would; returns its result.
  std::intptr_t Send(HWND Wnd, UINT Msg, std::uintptr_t WParam, std::intptr_t LParam) {
    // Result starts at 0, so a 0 returned from here does not show that the handler wrote it. The
    // message table test builds its own message for that reason.
    TMessage message{Msg, WParam, LParam, 0};
    // The handle must be one that is still allocated; at() throws for any other.
    Windows.at(Wnd)(message);
    return message.Result;
  }

  struct Record {
    DWORD Message;
    NOTIFYICONDATAA Data;
  };
  // Holds the records of all components in the order sent, until a test clears it; clearing the
  // log does not touch it.
  std::vector<Record> Records;
  // Put false under NIM_ADD, NIM_MODIFY or NIM_DELETE to have the shell refuse that message.
  std::map<DWORD, bool> Answers;
  std::map<HWND, WindowProcedure> Windows;
  std::map<int, SHORT> Keys;
  // The source of the "30,40" in the expected events.
  TPoint Cursor{30, 40};
  bool ApplicationVisible = true;
  bool NotificationArea = true;

 private:
  Log& calls_;
  // The first window of each test gets exactly this number, and the creation tests compare against
  // it.
  HWND nextWindow_ = 1000;
};

// Minimize and restore raise their events only on a real change, as the application object does.
class FakeApplication : public TApplication {
 public:
  std::string Title() const override { return title_; }
  void SetTitle(const std::string& ATitle) override { title_ = ATitle; }
  HICON IconHandle() const override { return ApplicationIcon; }
  HWND Handle() const override { return ApplicationWindow; }
  void Minimize() override {
    if (minimized_) return;
    // The state changes before the event is raised, so a handler that asks Minimized() already
    // sees the new value. Restore keeps the same order.
    minimized_ = true;
    if (OnMinimize) OnMinimize(this);
  }
  void Restore() override {
    if (!minimized_) return;
    minimized_ = false;
    if (OnRestore) OnRestore(this);
  }
  bool Minimized() const override { return minimized_; }
  void ProcessMessages() override {}
  void ShowException(const std::exception&) override {}

 private:
  std::string title_ = "Quorbel StopWatch";
  bool minimized_ = false;
};

// Writes its popup to the same log as the shell and the events, which lets a test check that the
// menu opens after OnMouseDown.
class FakeMenu : public TPopupMenu {
 public:
  explicit FakeMenu(Log& Calls) : calls_(Calls) {}
  void Popup(int X, int Y) override { calls_.push_back("Popup " + At(X, Y)); }

 private:
  Log& calls_;
};

// Supplies a fake shell and a fake application, and one log that both the shell and the recorded
// events write to. Tests clear the log after setup, act, then compare what was added, so an
// expected list covers only the action under test.
class TrayIconTest : public ::testing::Test {
 protected:
  // Passes no owner, so the component runs as in a live program. The test for designing builds its
  // own with a form as owner.
  std::unique_ptr<TTrayIcon> Create() {
    return std::make_unique<TTrayIcon>(nullptr, application, shell);
  }

  // Every event of the component goes to the log, tagged with whether Sender was the component.
  void RecordEvents(TTrayIcon& Tray) {
    // Adds nothing for the right sender, so the expected strings stay short and a wrong sender
    // makes them differ. The reference to Tray stays valid because the handlers that hold it are
    // members of Tray.
    const auto sender = [&Tray](TObject* Sender) {
      return Sender == &Tray ? std::string() : std::string(" (foreign sender)");
    };
    Tray.OnClick = [this, sender](TObject* Sender) { log.push_back("OnClick" + sender(Sender)); };
    Tray.OnDblClick = [this, sender](TObject* Sender) {
      log.push_back("OnDblClick" + sender(Sender));
    };
    Tray.OnMinimize = [this, sender](TObject* Sender) {
      log.push_back("OnMinimize" + sender(Sender));
    };
    Tray.OnRestore = [this, sender](TObject* Sender) {
      log.push_back("OnRestore" + sender(Sender));
    };
    Tray.OnMouseMove = [this, sender](TObject* Sender, TShiftState Shift, int X, int Y) {
      log.push_back("OnMouseMove " + ShiftText(Shift) + " " + At(X, Y) + sender(Sender));
    };
    Tray.OnMouseDown = [this, sender](TObject* Sender, TMouseButton Button, TShiftState Shift,
                                      int X, int Y) {
      log.push_back("OnMouseDown " + ButtonText(Button) + " " + ShiftText(Shift) + " " + At(X, Y) +
                    sender(Sender));
    };
    Tray.OnMouseUp = [this, sender](TObject* Sender, TMouseButton Button, TShiftState Shift, int X,
                                    int Y) {
      log.push_back("OnMouseUp " + ButtonText(Button) + " " + ShiftText(Shift) + " " + At(X, Y) +
                    sender(Sender));
    };
  }

  // Takes the window handle from the component's own record, as the shell would, and passes the
  // mouse message in LParam. With two components it therefore reaches the right one.
  std::intptr_t Notify(const TTrayIcon& Tray, std::intptr_t Notification) {
    return shell.Send(TrayIconTestAccess::IconData(Tray).hWnd, WM_TRAYNOTIFY, 0, Notification);
  }

  // Only the component's events and the menu, without the shell queries.
  Log Events() const {
    Log events;
    for (const std::string& entry : log) {
      // rfind with position 0 can match only at the start, so this is a prefix test. "OnClick" and
      // "Popup 30,40" pass, "GetCursorPos" does not.
      if (entry.rfind("On", 0) == 0 || entry.rfind("Popup", 0) == 0) events.push_back(entry);
    }
    return events;
  }

  // Counts over Records rather than the log, so a log.clear() does not lower the result.
  std::size_t ShellCalls(DWORD Message) const {
    std::size_t count = 0;
    for (const auto& record : shell.Records) count += record.Message == Message ? 1 : 0;
    return count;
  }

  // Must stay ahead of shell: members are destroyed in reverse order, so the log outlives the
  // shell that refers to it.
  Log log;
  FakeShell shell{log};
  FakeApplication application;
};

// --- creation -------------------------------------------------------------------------------

TEST_F(TrayIconTest, AddsTheIconWithTheRecordFilledAsTheShellExpectsIt) {
  // The component adds its icon in its constructor, so creating it is the whole action under test.
  auto tray = Create();

  // An ASSERT, because the lines below index the first record and must not run without one.
  ASSERT_EQ(shell.Records.size(), 1u);
  EXPECT_EQ(shell.Records[0].Message, NIM_ADD);
  const NOTIFYICONDATAA& data = shell.Records[0].Data;
  EXPECT_EQ(data.cbSize, 488u);
  EXPECT_EQ(data.hWnd, 1000u);
  EXPECT_EQ(data.uID, 0u);
  EXPECT_EQ(data.uFlags, NIF_MESSAGE | NIF_ICON | NIF_TIP);
  EXPECT_EQ(data.uCallbackMessage, 0x401u);
  EXPECT_EQ(data.hIcon, ApplicationIcon);
  EXPECT_STREQ(data.szTip, "Quorbel StopWatch");

  // Everything after the tip stays zero, including the tip's unused bytes.
  NOTIFYICONDATAA expected{};
  expected.cbSize = 488;
  expected.hWnd = 1000;
  // 7 is NIF_MESSAGE 1, NIF_ICON 2 and NIF_TIP 4 together. Without a tip the flags are 3, as the
  // tests for empty texts expect.
  expected.uFlags = 7;
  expected.uCallbackMessage = 0x401;
  expected.hIcon = ApplicationIcon;
  std::strcpy(expected.szTip, "Quorbel StopWatch");
  // A string comparison stops at the first zero byte. Comparing the whole record also catches
  // stray bytes behind the tip's text and values in fields that are not named above.
  EXPECT_EQ(std::memcmp(&data, &expected, sizeof expected), 0);

  // The title fills only the tip. This is why setting an empty hint straight after construction
  // counts as no change.
  EXPECT_EQ(tray->Hint(), "") << "the hint text does not start as the title";
  EXPECT_EQ(tray->Icon()->Handle(), ApplicationIcon);
  EXPECT_EQ(tray->PopupMenu(), nullptr);
}

TEST_F(TrayIconTest, AllocatesTheHiddenWindowBeforeAddingTheIcon) {
  auto tray = Create();
  // The icon's record carries the window's handle, so the window has to exist first.
  EXPECT_EQ(log, (Log{"AllocateHWnd 1000", "NIM_ADD"}));
}

TEST_F(TrayIconTest, AnEmptyTitleAddsTheIconWithoutATip) {
  application.SetTitle("");
  auto tray = Create();
  // 3 is NIF_MESSAGE 1 plus NIF_ICON 2; NIF_TIP is left out when there is no text to show.
  EXPECT_EQ(shell.Records.at(0).Data.uFlags, 3u);
  EXPECT_STREQ(shell.Records.at(0).Data.szTip, "");
}

TEST_F(TrayIconTest, ALongTitleIsCutTo127CharactersInTheTip) {
  application.SetTitle(std::string(150, 'T'));
  auto tray = Create();
  // The tip field has 128 bytes and the last must hold the terminator, so 23 of the 150 characters
  // are dropped.
  EXPECT_EQ(std::string(shell.Records.at(0).Data.szTip), std::string(127, 'T'));
}

TEST_F(TrayIconTest, TakesOverTheApplicationsMinimizeAndRestore) {
  bool oldHandlerCalled = false;
  // Set before the component is created, to show that it replaces the handlers instead of chaining
  // to them.
  application.OnMinimize = [&](TObject*) { oldHandlerCalled = true; };
  application.OnRestore = [&](TObject*) { oldHandlerCalled = true; };
  auto tray = Create();
  RecordEvents(*tray);
  log.clear();

  application.Minimize();
  application.Restore();

  EXPECT_FALSE(oldHandlerCalled);
  // 0 is SW_HIDE and 9 is SW_RESTORE. In both directions the window changes first and the event
  // follows.
  EXPECT_EQ(log, (Log{"ShowWindow 77 0", "OnMinimize", "ShowWindow 77 9", "OnRestore"}));
}

TEST_F(TrayIconTest, MinimizeAndRestoreWithoutHandlersOnlyHideAndShowTheWindow) {
  auto tray = Create();
  log.clear();
  application.Minimize();
  application.Restore();
  EXPECT_EQ(log, (Log{"ShowWindow 77 0", "ShowWindow 77 9"}));
}

TEST_F(TrayIconTest, WithoutANotificationAreaMinimizeLeavesTheWindowToTheApplication) {
  // Set before creation, so the component never sees an area in this test. The icon is still added
  // without a failure.
  shell.NotificationArea = false;
  auto tray = Create();
  RecordEvents(*tray);
  log.clear();

  application.Minimize();
  application.Restore();

  // Not hidden: the application minimizes it the ordinary way; Restore still shows it.
  EXPECT_EQ(log, (Log{"OnMinimize", "ShowWindow 77 9", "OnRestore"}));
}

TEST_F(TrayIconTest, MinimizeHidesOnceANotificationAreaAppears) {
  shell.NotificationArea = false;
  auto tray = Create();
  application.Minimize();
  application.Restore();
  shell.NotificationArea = true;
  log.clear();

  application.Minimize();

  // The component asks for a notification area at each minimize; an answer remembered from
  // construction would leave the window unhidden here.
  EXPECT_EQ(log, (Log{"ShowWindow 77 0"}));
}

// --- notification areas that go and come back ------------------------------------------------

struct AreaChangeRow {
  const char* Name;
  // Whether application.Minimize() runs before the change is announced.
  bool Minimized;
  bool WindowShown;  // on show, or minimized the ordinary way
  // The answer HasNotificationArea gives while the message is handled.
  bool AreaNow;
  // Only the ShowWindow entries are compared, so other shell queries made on the way do not
  // matter.
  Log Expected;
};
// GoogleTest finds this overload by argument type and prints the row's name on a failure, in place
// of a dump of the row.
void PrintTo(const AreaChangeRow& Row, std::ostream* Out) {
  *Out << Row.Name;
}

// Deriving from TrayIconTest keeps the fakes and helpers, while the second base adds GetParam().
class NotificationAreaChangeTest : public TrayIconTest,
                                   public ::testing::WithParamInterface<AreaChangeRow> {};

// Found on every real shell: a tray that ended while the clock was hidden in it stranded the clock.
TEST_P(NotificationAreaChangeTest, KeepsTheWindowReachable) {
  const AreaChangeRow& row = GetParam();
  auto tray = Create();
  // Runs while the fake still reports an area, so it logs a hide of its own, which the clear below
  // removes.
  if (row.Minimized) application.Minimize();
  // Set by hand because the fake's ShowWindow does not change visibility. It puts the window in
  // the row's state whatever Minimize did just before.
  shell.ApplicationVisible = row.WindowShown;
  shell.NotificationArea = row.AreaNow;
  log.clear();

  shell.Send(TrayIconTestAccess::IconData(*tray).hWnd, NotificationAreaChanged, 0, 0);

  Log shows;
  for (const std::string& entry : log) {
    // Drops entries such as visibility queries, which the table does not prescribe.
    if (entry.rfind("ShowWindow", 0) == 0) shows.push_back(entry);
  }
  EXPECT_EQ(shows, row.Expected);
}

// A minimized window is touched only when its visibility no longer fits the area. Hidden with no
// area gives 7, SW_SHOWMINNOACTIVE, which puts it on the task bar without activating it; shown
// with an area gives 0, SW_HIDE. The two fitting combinations, and a window that is not minimized,
// give no call.
INSTANTIATE_TEST_SUITE_P(
    Areas, NotificationAreaChangeTest,
    ::testing::Values(
        AreaChangeRow{"AHiddenWindowIsMinimizedTheOrdinaryWayWhenTheLastAreaGoes",
                      true,
                      false,
                      false,
                      {"ShowWindow 77 7"}},
        AreaChangeRow{"AWindowMinimizedTheOrdinaryWayHidesAgainWhenAnAreaIsBack",
                      true,
                      true,
                      true,
                      {"ShowWindow 77 0"}},
        AreaChangeRow{"AHiddenWindowStaysHiddenWhileAnAreaShowsItsIcon", true, false, true, {}},
        AreaChangeRow{"AWindowMinimizedTheOrdinaryWayStaysSoWithoutAnArea", true, true, false, {}},
        AreaChangeRow{"AWindowOnShowIsLeftAloneWhenTheAreaGoes", false, true, false, {}},
        AreaChangeRow{"AWindowOnShowIsLeftAloneWhenAnAreaIsBack", false, true, true, {}}),
    [](const ::testing::TestParamInfo<AreaChangeRow>& info) {
      // GoogleTest builds the test's name from this text, so Name must be unique within the table
      // and hold only letters, digits and underscores.
      return std::string(info.param.Name);
    });

TEST_F(TrayIconTest, AWindowBroughtToTheTaskBarByAVanishedAreaRestoresAsEver) {
  auto tray = Create();
  const HWND hidden = TrayIconTestAccess::IconData(*tray).hWnd;
  application.Minimize();
  shell.ApplicationVisible = false;
  shell.NotificationArea = false;
  // Brings the window back as "ShowWindow 77 7", the first row of the table above; the clear below
  // removes that entry.
  shell.Send(hidden, NotificationAreaChanged, 0, 0);
  // Stands in for the effect of that call, since the fake's ShowWindow leaves the flag alone.
  shell.ApplicationVisible = true;
  log.clear();

  application.Restore();
  application.Minimize();

  // Minimized again with no area: left to the application, the ordinary way.
  EXPECT_EQ(log, (Log{"ShowWindow 77 9"}));
}

TEST_F(TrayIconTest, ARefusedAddFailsWithOutOfResourcesAndLeavesNothingBehind) {
  // Must come before Create, because the add happens inside the constructor.
  shell.Answers[NIM_ADD] = false;
  int oldHandlerCalls = 0;
  application.OnMinimize = [&](TObject*) { ++oldHandlerCalls; };
  application.OnRestore = [&](TObject*) { ++oldHandlerCalls; };

  try {
    Create();
    FAIL() << "construction succeeded";
  } catch (const EOutOfResources& error) {
    EXPECT_STREQ(error.what(), "Cannot create shell notification icon");
  }

  // A constructor that throws gets no destructor call for its object, so the constructor itself
  // has to release the window it allocated.
  EXPECT_TRUE(shell.Windows.empty()) << "the hidden window leaked";
  // No icon was added, so there is none to delete.
  EXPECT_EQ(ShellCalls(NIM_DELETE), 0u);
  application.Minimize();
  application.Restore();
  // One call from Minimize and one from Restore. The count reaches 2 only if both earlier handlers
  // are still in place, so the component may not hook the events before the add has succeeded.
  EXPECT_EQ(oldHandlerCalls, 2) << "the application's events were taken";
}

// --- designing ------------------------------------------------------------------------------

TEST_F(TrayIconTest, WhileDesignedItHoldsOnlyItsIconAndNeverCallsTheShell) {
  TComponent form(nullptr);
  // Has to precede the component's creation, because its constructor must already know not to
  // allocate a window or add an icon.
  form.SetDesigning(true);
  bool oldHandlerCalled = false;
  application.OnMinimize = [&](TObject*) { oldHandlerCalled = true; };

  // Built directly, since Create passes no owner and the designing state comes from the form.
  auto tray = std::make_unique<TTrayIcon>(&form, application, shell);
  EXPECT_TRUE(tray->Designing());
  EXPECT_EQ(tray->Icon()->Handle(), ApplicationIcon);

  tray->SetHint("12:00:00");
  EXPECT_STREQ(TrayIconTestAccess::IconData(*tray).szTip, "12:00:00")
      << "the record is still kept up to date";
  EXPECT_EQ(TrayIconTestAccess::IconData(*tray).uFlags & NIF_TIP, NIF_TIP);
  TIcon other;
  other.SetHandle(9);
  // The new picture reaches the record's hIcon although nothing is sent.
  tray->SetIcon(&other);
  EXPECT_EQ(TrayIconTestAccess::IconData(*tray).hIcon, 9u);

  application.Minimize();
  EXPECT_TRUE(oldHandlerCalled);
  // Destroyed before the log is checked, so the check covers construction, changes and destruction
  // alike.
  tray.reset();
  // The streamed text is evaluated only when the check fails, and then the log has a first entry
  // to show.
  EXPECT_TRUE(log.empty()) << log.front();
}

// --- destruction ----------------------------------------------------------------------------

TEST_F(TrayIconTest, DestructionDeletesTheIconAndReleasesTheHiddenWindow) {
  auto tray = Create();
  // Read before the reset, because the record goes away with the component.
  const HWND window = TrayIconTestAccess::IconData(*tray).hWnd;
  log.clear();

  tray.reset();

  // The icon goes first, while the window named in its record still exists.
  EXPECT_EQ(log, (Log{"NIM_DELETE", "DeallocateHWnd " + std::to_string(window)}));
  // The shell identifies an icon by window handle and uID together, so the delete must carry the
  // same pair as the add.
  EXPECT_EQ(shell.Records.back().Data.hWnd, window);
  EXPECT_EQ(shell.Records.back().Data.uID, 0u);
  EXPECT_TRUE(shell.Windows.empty());
}

TEST_F(TrayIconTest, AfterDestructionTheApplicationsEventsNoLongerReachTheComponent) {
  auto tray = Create();
  tray.reset();
  log.clear();

  application.Minimize();
  application.Restore();

  EXPECT_TRUE(log.empty()) << log.front();
  // The events are left empty; handlers that were there before the component are not put back.
  EXPECT_FALSE(application.OnMinimize);
  EXPECT_FALSE(application.OnRestore);
}

TEST_F(TrayIconTest, ARefusedDeleteIsIgnored) {
  auto tray = Create();
  // Set after Create, so only the delete sent by the destructor is refused.
  shell.Answers[NIM_DELETE] = false;
  EXPECT_NO_THROW(tray.reset());
}

TEST_F(TrayIconTest, TwoComponentsEachShowTheirOwnIconAndOnlyTheLastGetsTheApplicationsEvents) {
  auto first = Create();
  auto second = Create();
  Log firstEvents;
  first->OnMinimize = [&](TObject*) { firstEvents.push_back("first minimize"); };
  first->OnRestore = [&](TObject*) { firstEvents.push_back("first restore"); };
  // The second component was created last and has taken over the application's events, so its
  // handlers are the ones to record.
  RecordEvents(*second);

  // An ASSERT, because Records[1] is read below.
  ASSERT_EQ(ShellCalls(NIM_ADD), 2u);
  // Both icons use uID 0, so only the different window handles tell them apart for the shell.
  EXPECT_NE(shell.Records[0].Data.hWnd, shell.Records[1].Data.hWnd);
  EXPECT_EQ(shell.Records[0].Data.uID, 0u);
  EXPECT_EQ(shell.Records[1].Data.uID, 0u);

  application.Minimize();
  application.Restore();
  EXPECT_TRUE(firstEvents.empty());
  EXPECT_EQ(Events(), (Log{"OnMinimize", "OnRestore"}));

  // The earlier component going away must not unhook the later one.
  first.reset();
  // Removes the first component's own delete and window release along with the events recorded so
  // far.
  log.clear();
  application.Minimize();
  EXPECT_EQ(Events(), (Log{"OnMinimize"}));
}

// --- Hint -----------------------------------------------------------------------------------

// The 128 bytes of a record's tip holding Text, the rest zero.
std::string TipBytes(const std::string& Text) {
  // Text may have at most 128 characters; a longer one would make the unsigned subtraction wrap
  // round to a huge count. The longest tip used here has 127.
  return Text + std::string(128 - Text.size(), '\0');
}
// Takes the whole field and does not stop at the terminator, so leftovers of an earlier, longer
// tip show up as a difference.
std::string TipBytes(const NOTIFYICONDATAA& Data) {
  return std::string(Data.szTip, sizeof Data.szTip);
}

// 200 characters with the change from a to b at 120, so the cut at 127 leaves 120 a's and 7 b's,
// and a cut at another place gives a different text.
const std::string LongHint = std::string(120, 'a') + std::string(80, 'b');

struct HintRow {
  const char* Name;
  std::vector<std::string> Hints;  // set one after the other
  // How many NIM_MODIFY messages the whole sequence of hints causes.
  std::size_t Modifies;
  std::string Tip;  // in the record last sent and in the one kept
  // 7 with a tip, 3 once the tip is empty.
  UINT Flags;
};

TEST_F(TrayIconTest, EachNewHintReachesTheShellAsTheTipOfTheWholeRecord) {
  // A modify is sent only when the hint differs from the stored one. Thus "00:00:01" twice and
  // then "00:00:02" makes two, and an empty hint on a new component makes none and leaves the
  // title in the tip.
  const HintRow rows[] = {
      {"a long hint is cut in the tip but kept whole in the hint",
       {LongHint},
       1,
       LongHint.substr(0, 127),
       7},
      {"the same hint twice reaches the shell once", {"00:00:01", "00:00:01"}, 1, "00:00:01", 7},
      {"a new hint after it does", {"00:00:01", "00:00:01", "00:00:02"}, 2, "00:00:02", 7},
      {"an empty hint right after construction does nothing", {""}, 0, "Quorbel StopWatch", 7},
      {"a text then an empty hint clears the tip", {"00:00:01", ""}, 2, "", 3},
      {"a shorter hint leaves nothing of the longer one", {"a long tip text", "x"}, 2, "x", 7},
  };
  for (const HintRow& row : rows) {
    SCOPED_TRACE(row.Name);
    // Each row needs a new component, because both the stored hint and the tip carry over from one
    // SetHint to the next.
    auto tray = Create();
    for (const std::string& hint : row.Hints) tray->SetHint(hint);

    // The hint keeps the full text even where the tip is cut.
    EXPECT_EQ(tray->Hint(), row.Hints.back());
    EXPECT_EQ(ShellCalls(NIM_MODIFY), row.Modifies);
    // If no modify was sent, the last record is the add from construction, which still holds the
    // title.
    EXPECT_EQ(shell.Records.back().Message, row.Modifies == 0 ? NIM_ADD : NIM_MODIFY);
    EXPECT_EQ(TipBytes(shell.Records.back().Data), TipBytes(row.Tip));
    EXPECT_EQ(shell.Records.back().Data.uFlags, row.Flags);
    EXPECT_EQ(TipBytes(TrayIconTestAccess::IconData(*tray)), TipBytes(row.Tip));
    EXPECT_EQ(TrayIconTestAccess::IconData(*tray).uFlags, row.Flags);
    tray.reset();
    // Cleared after the component is gone, so its delete record is removed too and the next row
    // counts from zero.
    shell.Records.clear();
  }
}

TEST_F(TrayIconTest, ARefusedModifyIsIgnored) {
  auto tray = Create();
  shell.Answers[NIM_MODIFY] = false;
  EXPECT_NO_THROW(tray->SetHint("00:00:01"));
  EXPECT_EQ(tray->Hint(), "00:00:01");
  // The refused text was stored as the hint all the same, so setting it again counts as no change
  // and sends nothing.
  tray->SetHint("00:00:01");
  EXPECT_EQ(ShellCalls(NIM_MODIFY), 1u) << "no retry of a refused modify";
}

// --- Icon -----------------------------------------------------------------------------------

// What SetIcon is handed.
enum class Assigned { ItsOwnIconObject, AnotherPicture, TheSamePictureInAnotherObject, NoObject };

struct IconRow {
  const char* Name;
  Assigned Icon;
  // The number of NIM_MODIFY messages the one assignment causes.
  std::size_t Modifies;
  HICON Picture;  // the component's, and the one last sent
};

TEST_F(TrayIconTest, AssigningAnIconSharesItsPictureAndShowsIt) {
  // What counts is the object, not the picture. Another object holding the same handle, 501, is
  // still sent, while the component's own object and a null pointer are skipped.
  const IconRow rows[] = {
      {"assigning its own icon object changes nothing", Assigned::ItsOwnIconObject, 0,
       ApplicationIcon},
      {"assigning another icon shares its picture and shows it", Assigned::AnotherPicture, 1,
       ApplicationIcon + 1},
      {"the same picture through another object is still sent",
       Assigned::TheSamePictureInAnotherObject, 1, ApplicationIcon},
      {"no icon object keeps the picture", Assigned::NoObject, 0, ApplicationIcon},
  };
  for (const IconRow& row : rows) {
    SCOPED_TRACE(row.Name);
    auto tray = Create();
    TIcon other;
    other.SetHandle(ApplicationIcon + 1);
    TIcon samePicture;
    // Gives a separate object the component's picture, so handle and object identity can be told
    // apart.
    samePicture.Assign(*tray->Icon());
    // Remembered before the assignment, to check that SetIcon copies the picture and does not swap
    // the object.
    TIcon* const own = tray->Icon();

    switch (row.Icon) {
      case Assigned::ItsOwnIconObject:
        tray->SetIcon(tray->Icon());
        break;
      case Assigned::AnotherPicture:
        tray->SetIcon(&other);
        break;
      case Assigned::TheSamePictureInAnotherObject:
        tray->SetIcon(&samePicture);
        break;
      case Assigned::NoObject:
        tray->SetIcon(nullptr);
        break;
    }

    EXPECT_EQ(tray->Icon(), own) << "the component keeps its own icon object";
    EXPECT_EQ(tray->Icon()->Handle(), row.Picture);
    EXPECT_EQ(ShellCalls(NIM_MODIFY), row.Modifies);
    // In the rows without a modify this reads the add, which already carries the application's
    // icon.
    EXPECT_EQ(shell.Records.back().Data.hIcon, row.Picture);
    tray.reset();
    shell.Records.clear();
  }
}

TEST_F(TrayIconTest, ChangingTheIconObjectDirectlyIsNotSentToTheShell) {
  auto tray = Create();
  tray->Icon()->SetHandle(ApplicationIcon + 7);
  EXPECT_EQ(ShellCalls(NIM_MODIFY), 0u);
  // Sends the whole record, and its hIcon still shows 501, not the 508 set directly on the icon
  // object.
  tray->SetHint("00:00:01");
  EXPECT_EQ(shell.Records.back().Data.hIcon, ApplicationIcon) << "only ChangeIcon sets hIcon";
}

// --- the hidden window's messages -----------------------------------------------------------

struct MessageRow {
  const char* Name;
  UINT Msg;
  std::uintptr_t WParam;
  std::intptr_t LParam;
  // The value the handler must leave in the message, checked against a start value that no row
  // expects.
  std::intptr_t Result;
  // The complete log, shell calls included, so an empty list means that the message had no effect
  // of any kind.
  Log Calls;
};
void PrintTo(const MessageRow& Row, std::ostream* Out) {
  *Out << Row.Name;
}

class TrayMessageTest : public TrayIconTest, public ::testing::WithParamInterface<MessageRow> {};

TEST_P(TrayMessageTest, AnswersAndActsAsTheMessageTableSays) {
  const MessageRow& row = GetParam();
  auto tray = Create();
  RecordEvents(*tray);
  log.clear();

  // Result starts at 12345, so a row that expects 0 passes only if the handler wrote the 0 itself.
  // Send would start from 0 and hide the difference.
  TMessage message{row.Msg, row.WParam, row.LParam, 12345};
  shell.Windows.at(TrayIconTestAccess::IconData(*tray).hWnd)(message);

  EXPECT_EQ(message.Result, row.Result);
  EXPECT_EQ(log, row.Calls);
}

// WM_QUERYENDSESSION answers 1 to let the session end. WM_ENDSESSION acts only on a nonzero
// WParam, as 0 means the end was called off; 0x10000 has its low 16 bits clear and so checks that
// the full value is tested.
INSTANTIATE_TEST_SUITE_P(
    Messages, TrayMessageTest,
    ::testing::Values(
        MessageRow{"QueryEndSession", WM_QUERYENDSESSION, 0, 0, 1, {}},
        MessageRow{"EndSessionCancelled", WM_ENDSESSION, 0, 0, 0, {}},
        MessageRow{"EndSession", WM_ENDSESSION, 1, 0, 0, {"NIM_DELETE"}},
        MessageRow{"EndSessionAnyNonZero", WM_ENDSESSION, 0x10000, 0, 0, {"NIM_DELETE"}},
        MessageRow{"UnlistedMessage", 0xC123, 1, 2, 0, {}},
        MessageRow{"UnlistedNotification", WM_TRAYNOTIFY, 0, 0x20A, 0, {}},
        MessageRow{
            "NotificationIgnoresWParam", WM_TRAYNOTIFY, 5, WM_LBUTTONDBLCLK, 0, {"OnDblClick"}}),
    [](const ::testing::TestParamInfo<MessageRow>& info) { return std::string(info.param.Name); });

TEST_F(TrayIconTest, AfterTheSessionEndedNothingAddsTheIconAgain) {
  auto tray = Create();
  shell.Send(TrayIconTestAccess::IconData(*tray).hWnd, WM_ENDSESSION, 1, 0);
  // Once the icon is deleted the shell has nothing to modify or delete, so both are refused from
  // here on. The component must not answer that with a new add.
  shell.Answers[NIM_MODIFY] = false;
  shell.Answers[NIM_DELETE] = false;
  tray->SetHint("00:00:01");
  tray.reset();
  EXPECT_EQ(ShellCalls(NIM_ADD), 1u);
  // One delete at the end of the session and a second one from the destructor.
  EXPECT_EQ(ShellCalls(NIM_DELETE), 2u);
}

// --- mouse notifications --------------------------------------------------------------------

struct NotificationRow {
  const char* Name;
  // Signed, so that a row can pass -1.
  std::intptr_t Notification;
  // Keys not listed here read as up.
  std::map<int, SHORT> Keys;
  // Events and popups only; the key and cursor queries are checked in a test of their own.
  Log Events;
};
void PrintTo(const NotificationRow& Row, std::ostream* Out) {
  *Out << Row.Name;
}

// Both tests below run for every row, once with handlers and once without.
class TrayNotificationTest : public TrayIconTest,
                             public ::testing::WithParamInterface<NotificationRow> {};

TEST_P(TrayNotificationTest, ReportsTheEventsOfTheNotificationTable) {
  const NotificationRow& row = GetParam();
  auto tray = Create();
  RecordEvents(*tray);
  shell.Keys = row.Keys;
  log.clear();

  // The result is 0 for every notification, including the unknown and the negative one.
  EXPECT_EQ(Notify(*tray, row.Notification), 0);

  EXPECT_EQ(Events(), row.Events);
}

TEST_P(TrayNotificationTest, WithoutHandlersReportsNothingAndDoesNotFail) {
  // RecordEvents is left out on purpose, so every event is unset when the notification arrives.
  auto tray = Create();
  shell.Keys = GetParam().Keys;
  EXPECT_EQ(Notify(*tray, GetParam().Notification), 0);
}

// A button event carries its own button in the shift state next to the held keys: a right press
// with Control gives "[ssCtrl ssRight]". A release without an earlier press gives no OnClick, and
// a double click raises OnDblClick alone.
INSTANTIATE_TEST_SUITE_P(
    Notifications, TrayNotificationTest,
    ::testing::Values(
        NotificationRow{"MouseMove", WM_MOUSEMOVE, {}, {"OnMouseMove [] 30,40"}},
        NotificationRow{"LeftDown", WM_LBUTTONDOWN, {}, {"OnMouseDown mbLeft [ssLeft] 30,40"}},
        NotificationRow{
            "LeftUpWithoutPress", WM_LBUTTONUP, {}, {"OnMouseUp mbLeft [ssLeft] 30,40"}},
        NotificationRow{"LeftDouble", WM_LBUTTONDBLCLK, {}, {"OnDblClick"}},
        NotificationRow{"RightDown", WM_RBUTTONDOWN, {}, {"OnMouseDown mbRight [ssRight] 30,40"}},
        NotificationRow{"RightUp", WM_RBUTTONUP, {}, {"OnMouseUp mbRight [ssRight] 30,40"}},
        NotificationRow{"RightDouble", WM_RBUTTONDBLCLK, {}, {"OnDblClick"}},
        NotificationRow{
            "MiddleDown", WM_MBUTTONDOWN, {}, {"OnMouseDown mbMiddle [ssMiddle] 30,40"}},
        NotificationRow{"MiddleUp", WM_MBUTTONUP, {}, {"OnMouseUp mbMiddle [ssMiddle] 30,40"}},
        NotificationRow{"MiddleDouble", WM_MBUTTONDBLCLK, {}, {"OnDblClick"}},
        NotificationRow{"UnknownValue", 0x20A, {}, {}},
        NotificationRow{"NegativeValue", -1, {}, {}},
        NotificationRow{
            "MoveWithOnlyShift", WM_MOUSEMOVE, {{VK_SHIFT, Down}}, {"OnMouseMove [ssShift] 30,40"}},
        NotificationRow{"MoveWithAllKeys",
                        WM_MOUSEMOVE,
                        {{VK_SHIFT, Down}, {VK_CONTROL, Down}, {VK_MENU, Down}},
                        {"OnMouseMove [ssShift ssAlt ssCtrl] 30,40"}},
        NotificationRow{"ToggledIsNotDown",
                        WM_MOUSEMOVE,
                        {{VK_SHIFT, Toggled}, {VK_CONTROL, Toggled}, {VK_MENU, Toggled}},
                        {"OnMouseMove [] 30,40"}},
        NotificationRow{"RightDownWithControl",
                        WM_RBUTTONDOWN,
                        {{VK_CONTROL, Down}},
                        {"OnMouseDown mbRight [ssCtrl ssRight] 30,40"}},
        NotificationRow{"MiddleUpWithAlt",
                        WM_MBUTTONUP,
                        {{VK_MENU, Down}},
                        {"OnMouseUp mbMiddle [ssAlt ssMiddle] 30,40"}}),
    [](const ::testing::TestParamInfo<NotificationRow>& info) {
      return std::string(info.param.Name);
    });

TEST_F(TrayIconTest, ReadsTheKeysShiftControlMenuThenThePosition) {
  auto tray = Create();
  log.clear();
  Notify(*tray, WM_MOUSEMOVE);
  // 16, 17 and 18 are VK_SHIFT, VK_CONTROL and VK_MENU. No handler is set here, so the queries are
  // made whether or not anybody listens.
  EXPECT_EQ(log, (Log{"GetKeyState 16", "GetKeyState 17", "GetKeyState 18", "GetCursorPos"}));
}

TEST_F(TrayIconTest, ASingleLeftClickReportsPressClickRelease) {
  auto tray = Create();
  RecordEvents(*tray);
  Notify(*tray, WM_LBUTTONDOWN);
  Notify(*tray, WM_LBUTTONUP);
  // The click comes out of the release, and OnClick runs before OnMouseUp.
  EXPECT_EQ(Events(), (Log{"OnMouseDown mbLeft [ssLeft] 30,40", "OnClick",
                           "OnMouseUp mbLeft [ssLeft] 30,40"}));
}

TEST_F(TrayIconTest, ALeftDoubleClickReportsOneClickAndASecondReleaseWithoutPress) {
  auto tray = Create();
  RecordEvents(*tray);
  // The order in which Windows reports a double click: the second press arrives as
  // WM_LBUTTONDBLCLK. That message does not set a pending click, so the last release raises only
  // OnMouseUp.
  for (const UINT notification : {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP}) {
    Notify(*tray, notification);
  }
  EXPECT_EQ(Events(),
            (Log{"OnMouseDown mbLeft [ssLeft] 30,40", "OnClick", "OnMouseUp mbLeft [ssLeft] 30,40",
                 "OnDblClick", "OnMouseUp mbLeft [ssLeft] 30,40"}));
}

TEST_F(TrayIconTest, APressWhoseReleaseWasMissedGivesAClickAtTheNextRelease) {
  auto tray = Create();
  RecordEvents(*tray);
  Notify(*tray, WM_LBUTTONDOWN);
  // A move in between leaves the pending click as it is.
  Notify(*tray, WM_MOUSEMOVE);
  log.clear();

  Notify(*tray, WM_LBUTTONUP);
  Notify(*tray, WM_LBUTTONUP);

  EXPECT_EQ(Events(),
            (Log{"OnClick", "OnMouseUp mbLeft [ssLeft] 30,40", "OnMouseUp mbLeft [ssLeft] 30,40"}))
      << "one click only: the release clears the pending click";
}

TEST_F(TrayIconTest, TheReleaseReportsThePositionReadBeforeTheClick) {
  auto tray = Create();
  RecordEvents(*tray);
  // Replaces the recorded OnClick with one that also moves the cursor, so a position read after
  // the click would show as 500,600.
  tray->OnClick = [this](TObject*) {
    log.push_back("OnClick");
    shell.Cursor = TPoint{500, 600};
  };
  Notify(*tray, WM_LBUTTONDOWN);
  log.clear();

  Notify(*tray, WM_LBUTTONUP);

  // Position and keys are read once, ahead of OnClick, and OnMouseUp uses those same values.
  EXPECT_EQ(log, (Log{"GetKeyState 16", "GetKeyState 17", "GetKeyState 18", "GetCursorPos",
                      "OnClick", "OnMouseUp mbLeft [ssLeft] 30,40"}));
}

TEST_F(TrayIconTest, ARightPressWhileTheWindowIsVisibleShowsNoMenu) {
  auto tray = Create();
  RecordEvents(*tray);
  // Declared after tray and therefore destroyed before it, while the component still refers to it.
  FakeMenu menu(log);
  tray->SetPopupMenu(&menu);
  shell.ApplicationVisible = true;

  Notify(*tray, WM_RBUTTONDOWN);
  Notify(*tray, WM_RBUTTONUP);

  EXPECT_EQ(Events(),
            (Log{"OnMouseDown mbRight [ssRight] 30,40", "OnMouseUp mbRight [ssRight] 30,40"}));
}

TEST_F(TrayIconTest, ARightPressWhileTheWindowIsHiddenOpensTheMenuAtTheCursorAfterThePress) {
  auto tray = Create();
  RecordEvents(*tray);
  FakeMenu menu(log);
  tray->SetPopupMenu(&menu);
  shell.ApplicationVisible = false;
  log.clear();

  Notify(*tray, WM_RBUTTONDOWN);

  // The visibility check comes after OnMouseDown, so a handler can still affect it. The menu then
  // asks for the cursor afresh and does not reuse the position of the press.
  EXPECT_EQ(log, (Log{"GetKeyState 16", "GetKeyState 17", "GetKeyState 18", "GetCursorPos",
                      "OnMouseDown mbRight [ssRight] 30,40", "IsWindowVisible 77", "GetCursorPos",
                      "Popup 30,40"}));
}

TEST_F(TrayIconTest, WithoutAMenuARightPressReportsOnlyItsEvents) {
  auto tray = Create();
  RecordEvents(*tray);
  shell.ApplicationVisible = false;
  log.clear();

  Notify(*tray, WM_RBUTTONDOWN);

  EXPECT_EQ(Events(), (Log{"OnMouseDown mbRight [ssRight] 30,40"}));
  // With no menu assigned there is nothing to show, so the window's visibility is not even asked
  // for.
  EXPECT_EQ(std::count(log.begin(), log.end(), "IsWindowVisible 77"), 0);
}

TEST_F(TrayIconTest, ADestroyedMenuIsNeverShown) {
  auto tray = Create();
  shell.ApplicationVisible = false;
  auto menu = std::make_unique<FakeMenu>(log);
  tray->SetPopupMenu(menu.get());
  // The component does not own the menu, so it has to drop its pointer when the menu is destroyed
  // elsewhere.
  menu.reset();
  log.clear();

  // The hidden window would allow a popup here, so only the cleared pointer keeps the menu from
  // being used.
  Notify(*tray, WM_RBUTTONDOWN);

  EXPECT_EQ(tray->PopupMenu(), nullptr);
  EXPECT_TRUE(Events().empty());
}

// The handlers are reached through the overridable operations.
class CountingTrayIcon : public TTrayIcon {
 public:
  using TTrayIcon::TTrayIcon;
  int Clicks = 0;

 protected:
  // Does not call the base version, so the count shows that the notification reaches Click itself
  // and does not raise OnClick directly.
  void Click() override { ++Clicks; }
};

TEST_F(TrayIconTest, NotificationsGoThroughTheOverridableOperations) {
  // Built directly because Create returns the base component, which has no counter.
  CountingTrayIcon tray(nullptr, application, shell);
  Notify(tray, WM_LBUTTONDOWN);
  Notify(tray, WM_LBUTTONUP);
  // The press only sets the pending click; the one call comes from the release.
  EXPECT_EQ(tray.Clicks, 1);
}

}  // namespace
