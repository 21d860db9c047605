// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QBitmap>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QRegion>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "desktop/Compositing.h"
#include "desktop/QtApplication.h"
#include "desktop/WindowTable.h"
#include "platform/DateTime.h"
#include "platform/Exceptions.h"
#include "platform/RegistryHive.h"
#include "support/Catalogues.h"
#include "support/ClockWindowFixture.h"
#include "support/DialogTestSupport.h"
#include "ui/BundledFonts.h"
#include "ui/ClockAccessibility.h"
#include "ui/ClockWindow.h"
#include "ui/SettingsDialog.h"
#include "ui/Translations.h"

namespace ui {

// The clock's numbers and the handlers a click, the timer and the settings command run, which
// the window keeps to itself.
struct TStopWatchFrmTestPeer {
  // Returned by reference, so tests both read the clock's numbers and set presets or the mode; the
  // window shows such a change once ApplySettings runs.
  static app::ClockState& Clock(TStopWatchFrm& Window) { return Window.clock_; }
  static void StartPanelClick(TStopWatchFrm& Window) { Window.StartPanelClick(); }
  static void Timer1Timer(TStopWatchFrm& Window) { Window.Timer1Timer(); }
  static void ApplySettings(TStopWatchFrm& Window) { Window.ApplySettings(); }
};

}  // namespace ui

namespace {

using platform::DWORD;
using platform::HWND;
using test_support::Catalogues;
using test_support::FakeShell;
using test_support::Message;
using Peer = ui::TStopWatchFrmTestPeer;
using ui::TStopWatchFrm;

app::ClockState& ClockOf(TStopWatchFrm& Window) {
  return ui::TStopWatchFrmTestPeer::Clock(Window);
}

// Opens without the Text flag, so the CRLF line ends reach the comparisons unchanged. A file that
// can't be opened gives a text of its own, which a failed comparison then tells apart from an
// empty file.
std::string Bytes(const QString& Path) {
  QFile file(Path);
  if (!file.open(QIODevice::ReadOnly)) return "<missing>";
  return file.readAll().toStdString();
}

void WriteBytes(const QString& Path, const std::string& Text) {
  QFile file(Path);
  // ASSERT_TRUE leaves only this helper: the calling test is marked failed but runs on.
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(Text.data(), static_cast<qint64>(Text.size()));
}

// Adds clock helpers to the shared fixture. The time, the fake shell, the registry hive and the
// lists of messages, notices and beeps that the tests inspect are inherited from it, so a test
// moves the time with Advance, runs a tick with Timer1Timer and then looks at the window or at
// those records.
class StopWatchFrmTest : public test_support::ClockWindowFixture {
 protected:
  // A window in countdown mode with a two-second preset, shown as the mode starts.
  std::unique_ptr<TStopWatchFrm> MakeTwoSecondCountdown() {
    auto window = MakeWindow();
    // These go straight into the clock's state and show nothing by themselves; ApplySettings then
    // brings the fields to 00:00:02.
    ClockOf(*window).ClockMode = app::TClockMode::cmCountdown;
    ClockOf(*window).PresetSeconds = 2;
    ClockOf(*window).CountdownSeconds = 2;
    Peer::ApplySettings(*window);
    return window;
  }

  // Reads one value under the clock's registry key. Each way to fail has its own bracketed text,
  // so a failed comparison names the step: no key, no value or a value that is not REG_SZ.
  std::string StoredValue(const std::string& Name) {
    platform::HKEY key = 0;
    if (hive.OpenKey(platform::HKEY_CURRENT_USER, "Software\\Ostrel\\StopWatchFrm", key) !=
        platform::RegStatus::Success) {
      return "<no key>";
    }
    platform::RegValue value;
    const bool found = hive.QueryValue(key, Name, value) == platform::RegStatus::Success;
    // Closed before the outcome is judged, so none of the returns below leaves the key open.
    hive.CloseKey(key);
    if (!found) return "<no value>";
    if (value.Type != platform::REG_SZ) return "<not text>";
    // The data keeps its terminating zero byte, so a stored 265 comes back as four characters.
    return value.Data;
  }

  // Hours, minutes, seconds, hundredths. TenthSecondLabel holds hundredths in spite of its name:
  // 61,500 ms give 50 there, not 5.
  static std::vector<std::string> Fields(const TStopWatchFrm& Window) {
    return {Window.HoursLabel->text().toStdString(), Window.MinutesLabel->text().toStdString(),
            Window.SecondsLabel->text().toStdString(),
            Window.TenthSecondLabel->text().toStdString()};
  }

  // Moves only the time the clock will read next. The fields stay as they are until a tick or a
  // command reads it, which is why tests call Timer1Timer after this.
  void Advance(int Milliseconds) { now += Milliseconds; }
};

// --- The layout --------------------------------------------------------------------------------

struct ControlRow {
  const char* Name;
  QRect Geometry;
  const char* Caption;
};

// A kind of widget not listed here gives a text that no row expects, so a control of a new kind
// fails the layout test until it is added. Image2 shows a pixmap and therefore has an empty text.
QString CaptionOf(QWidget* Control) {
  if (auto* label = qobject_cast<QLabel*>(Control)) return label->text();
  if (auto* panel = qobject_cast<ui::PanelButton*>(Control)) return panel->Caption();
  if (auto* box = qobject_cast<QCheckBox*>(Control)) return box->text();
  return QStringLiteral("<unknown kind>");
}

TEST_F(StopWatchFrmTest, ControlsHaveTheirNamesPlacesSizesAndCaptions) {
  // The order of the rows counts as well: it is the order of creation, and Qt stacks later
  // siblings above earlier ones. Image2, as large as the window, comes first and so lies beneath
  // the rest.
  const ControlRow rows[] = {
      {"Image2", {0, 0, 136, 81}, ""},
      {"SecondsLabel", {72, 27, 20, 24}, "00"},
      {"MinutesLabel", {42, 27, 20, 24}, "00"},
      {"HoursLabel", {14, 27, 20, 24}, "00"},
      {"Label1", {35, 25, 5, 24}, ":"},
      {"Label2", {64, 25, 5, 24}, ":"},
      {"Label3", {94, 25, 5, 24}, ":"},
      {"TenthSecondLabel", {102, 27, 20, 24}, "00"},
      {"ClosePanel", {108, 5, 14, 14}, "X"},
      {"StartPanel", {22, 55, 44, 20}, "Start"},
      {"ResetPanel", {68, 55, 44, 20}, "Reset"},
      {"Panel1", {93, 5, 14, 14}, "-"},
      {"AlwaysOnTopCheckBox", {8, 95, 97, 17}, "Always On Top"},
      {"SettingsPanel", {11, 5, 14, 14}, "s"},
  };
  const auto window = MakeWindow();
  // Qt lists children in the order they were created. Menus parented to the window are widgets
  // too, but windows of their own, so isWindow() sorts them out below.
  const QList<QWidget*> children =
      window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
  std::vector<std::string> created;
  for (QWidget* child : children) {
    // The announcer is no control: nobody sees or clicks it.
    if (!child->isWindow() && qobject_cast<ui::Announcer*>(child) == nullptr) {
      created.push_back(child->objectName().toStdString());
    }
  }
  std::vector<std::string> expected;
  for (const ControlRow& row : rows) expected.emplace_back(row.Name);
  EXPECT_EQ(created, expected) << "controls in the order the layout creates them";

  for (const ControlRow& row : rows) {
    SCOPED_TRACE(row.Name);
    auto* control = window->findChild<QWidget*>(QLatin1String(row.Name));
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->geometry(), row.Geometry);
    EXPECT_EQ(CaptionOf(control), QLatin1String(row.Caption));
  }
}

TEST_F(StopWatchFrmTest, WindowIsBorderlessTealAndTheSizeOfItsSkin) {
  const auto window = MakeWindow();
  EXPECT_EQ(window->objectName(), "StopWatchFrm");
  EXPECT_EQ(window->windowTitle(), "StopWatch");
  EXPECT_TRUE(window->windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_EQ(window->size(), QSize(136, 81));
  EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "the size is the skin's, fixed";
  EXPECT_EQ(window->palette().color(QPalette::Window), QColor(0, 128, 128));
  // Asks whether the box would show if the window did. The window is not shown here, so
  // isVisible() would be false for each control and prove nothing. The box keeps the option's
  // state though nobody sees it.
  EXPECT_FALSE(window->AlwaysOnTopCheckBox->isVisibleTo(window.get()));
}

struct PanelRow {
  const char* Name;
  QColor Colour;
  ui::PanelButton::Bevel Edge;
  int FontPixels;
  const char* AccessibleName;
};

TEST_F(StopWatchFrmTest, PanelsHaveTheirColoursBevelsFontsAndAccessibleNames) {
  using Bevel = ui::PanelButton::Bevel;
  const PanelRow rows[] = {
      {"ClosePanel", QColor(128, 128, 128), Bevel::Flat, 11, "Close"},
      {"StartPanel", QColor(255, 255, 0), Bevel::Raised, 11, "Start"},
      {"ResetPanel", QColor(0, 255, 0), Bevel::Raised, 11, "Reset"},
      {"Panel1", QColor(128, 128, 128), Bevel::Flat, 16, "Minimize"},
      {"SettingsPanel", QColor(128, 128, 128), Bevel::Flat, 11, "Settings"},
  };
  const auto window = MakeWindow();
  for (const PanelRow& row : rows) {
    SCOPED_TRACE(row.Name);
    auto* panel = window->findChild<ui::PanelButton*>(QLatin1String(row.Name));
    ASSERT_NE(panel, nullptr);
    // A raised edge is light on the top and left and dark on the bottom and right.
    const QImage shown = panel->grab().toImage();
    const bool raised = row.Edge == Bevel::Raised;
    const QString colour = row.Colour.name();
    // The bevel is one pixel wide, so (1, 1) is already the panel's face and must have its colour
    // with a raised or a flat edge.
    EXPECT_EQ(shown.pixelColor(1, 1).name(), colour);
    EXPECT_EQ(shown.pixelColor(0, 0).name(), raised ? QStringLiteral("#ffffff") : colour);
    EXPECT_EQ(shown.pixelColor(shown.width() - 1, shown.height() - 1).name(),
              raised ? QStringLiteral("#808080") : colour);
    EXPECT_EQ(panel->font().pixelSize(), row.FontPixels);
    EXPECT_EQ(panel->cursor().shape(), Qt::PointingHandCursor);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(panel);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Button);
    EXPECT_EQ(accessible->text(QAccessible::Name), QLatin1String(row.AccessibleName));
  }
  // The settings caption is drawn tilted by four degrees, as a panel told so draws it.
  const auto drawnAt = [&window](double Degrees) {
    // Builds a panel that matches the settings panel in caption, colour, font, palette and size,
    // so that the angle is the only thing left that can make the two pictures differ.
    ui::PanelButton panel(nullptr, QStringLiteral("s"), QColor(128, 128, 128),
                          ui::PanelButton::Bevel::Flat);
    panel.setFont(window->SettingsPanel->font());
    panel.setPalette(window->SettingsPanel->palette());
    panel.resize(window->SettingsPanel->size());
    panel.SetTextAngle(Degrees);
    return panel.grab().toImage().convertToFormat(QImage::Format_RGB32);
  };
  const QImage settings =
      window->SettingsPanel->grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(settings, drawnAt(4));
  // Shows that the comparison can fail: were four degrees too little to change the picture, the
  // equality above would prove nothing.
  EXPECT_NE(settings, drawnAt(0));
  EXPECT_EQ(window->SettingsPanel->toolTip(), "Settings (S)");
}

TEST_F(StopWatchFrmTest, TimeFieldDigitsShareOneWidthAndTwoFitTheField) {
  const auto window = MakeWindow();
  const QFontMetrics metrics(window->HoursLabel->font());
  EXPECT_EQ(window->HoursLabel->font().pixelSize(), 19);
  // Digits of unequal width would make the time shift sideways as it runs, so each is measured
  // against the zero.
  const int zero = metrics.horizontalAdvance(QLatin1Char('0'));
  for (char digit = '1'; digit <= '9'; ++digit) {
    EXPECT_EQ(metrics.horizontalAdvance(QLatin1Char(digit)), zero) << "digit " << digit;
  }
  // 20 is the width the layout gives each time field.
  EXPECT_LE(metrics.horizontalAdvance(QStringLiteral("00")), 20)
      << "face in use: " << QFontInfo(window->HoursLabel->font()).family().toStdString();
  EXPECT_EQ(window->HoursLabel->palette().color(QPalette::WindowText), QColor(Qt::white));
}

TEST_F(StopWatchFrmTest, ThreeDigitHoursGrowTheFieldToTheRight) {
  const auto window = MakeWindow();
  ClockOf(*window).ClockMode = app::TClockMode::cmCountdown;
  ClockOf(*window).PresetHours = 150;
  Peer::ApplySettings(*window);
  EXPECT_EQ(window->HoursLabel->text(), "150");
  EXPECT_EQ(window->HoursLabel->x(), 14);
  EXPECT_GE(window->HoursLabel->width(),
            QFontMetrics(window->HoursLabel->font()).horizontalAdvance("150"));
  // Back to hours that fit: the whole geometry must return, since a field left wide would go on
  // lying over the colon next to it.
  ClockOf(*window).PresetHours = 1;
  Peer::ApplySettings(*window);
  EXPECT_EQ(window->HoursLabel->geometry(), QRect(14, 27, 20, 24));
}

// The hundredths field told a new name to every screen reader a hundred times a second.
TEST_F(StopWatchFrmTest, TimeFieldsKeepTheirNameAndGiveTheirDigitsAsTheirText) {
  const auto window = MakeWindow();
  ClockOf(*window).ClockMode = app::TClockMode::cmCountdown;
  ClockOf(*window).PresetMinutes = 5;
  Peer::ApplySettings(*window);
  QTest::mouseClick(window->StartPanel, Qt::LeftButton);
  // 1,230 ms into five minutes the minutes read 04 and the seconds 58. The name of each field must
  // stay the same word meanwhile; only its value and text follow the digits.
  Advance(1230);
  Peer::Timer1Timer(*window);
  const std::pair<QLabel*, const char*> fields[] = {{window->HoursLabel, "Hours"},
                                                    {window->MinutesLabel, "Minutes"},
                                                    {window->SecondsLabel, "Seconds"},
                                                    {window->TenthSecondLabel, "Hundredths"}};
  for (const auto& [field, name] : fields) {
    SCOPED_TRACE(name);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(field);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), name);
    EXPECT_EQ(accessible->text(QAccessible::Value), field->text());
    ASSERT_NE(accessible->textInterface(), nullptr);
    EXPECT_EQ(accessible->textInterface()->text(0, -1), field->text());
    EXPECT_EQ(accessible->textInterface()->selectionCount(), 0);
  }
  EXPECT_EQ(window->MinutesLabel->text(), "04");
  EXPECT_EQ(window->SecondsLabel->text(), "58");
}

struct AnnouncementRow {
  const char* Name;
  std::function<void(TStopWatchFrm&)> Act;
  const char* Heard;
};

// Orca echoed only "space": the button's new caption went unheard while the window had the focus.
TEST_F(StopWatchFrmTest, StartStopResetAndTheCountdownsEndAreAnnouncedToScreenReaders) {
  const auto window = MakeTwoSecondCountdown();
  auto* announcer = window->findChild<ui::Announcer*>();
  ASSERT_NE(announcer, nullptr);
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(announcer);
  EXPECT_EQ(accessible->role(), QAccessible::Notification);
  EXPECT_EQ(announcer->size(), QSize(1, 1)) << "under the see-through corner";
  EXPECT_TRUE(announcer->testAttribute(Qt::WA_TransparentForMouseEvents));
  // The rows run in turn on one window, each from the state the last one left: started, stopped,
  // reset, started again, run out. What is heard after Start or Stop is the button's new caption,
  // so starting is heard as Stop.
  const AnnouncementRow rows[] = {
      {"Start", [](TStopWatchFrm& W) { QTest::mouseClick(W.StartPanel, Qt::LeftButton); }, "Stop"},
      {"Stop", [](TStopWatchFrm& W) { QTest::mouseClick(W.StartPanel, Qt::LeftButton); }, "Start"},
      {"Reset", [](TStopWatchFrm& W) { QTest::mouseClick(W.ResetPanel, Qt::LeftButton); }, "Reset"},
      {"StartAgain", [](TStopWatchFrm& W) { W.StartPanel->Click(); }, "Stop"},
      {"CountdownEnd",
       [this](TStopWatchFrm& W) {
         // A single late tick, 2,100 ms into a two-second countdown, must still find the end.
         Advance(2100);
         Peer::Timer1Timer(W);
       },
       "Countdown finished"},
  };
  for (const AnnouncementRow& row : rows) {
    SCOPED_TRACE(row.Name);
    // Hidden by hand so that the check below sees this row's announcement bring it up; otherwise
    // it might still be visible from the row before.
    announcer->hide();
    row.Act(*window);
    EXPECT_TRUE(announcer->isVisibleTo(window.get())) << "comes up anew with each line";
    EXPECT_EQ(accessible->text(QAccessible::Name), row.Heard);
  }
  EXPECT_EQ(window->StartPanel->Caption(), "Start");
}

struct MenuItemRow {
  const char* Name;
  const char* Caption;  // empty for a separator
};

std::vector<std::pair<std::string, std::string>> ItemsOf(const QMenu* Menu) {
  std::vector<std::pair<std::string, std::string>> items;
  for (const QAction* action : Menu->actions()) {
    // A separator has no text of its own to compare, so a dash stands for it; its object name is
    // kept.
    items.emplace_back(action->objectName().toStdString(),
                       action->isSeparator() ? "-" : action->text().toStdString());
  }
  return items;
}

TEST_F(StopWatchFrmTest, PopupMenusHoldTheirItemsInOrder) {
  const auto window = MakeWindow();
  using Items = std::vector<std::pair<std::string, std::string>>;
  EXPECT_EQ(ItemsOf(window->PopupMenu1), (Items{{"Restore1", "Restore"},
                                                {"Settings1", "Settings"},
                                                {"N1", "-"},
                                                {"WebSite1", "Web Site"},
                                                {"About1", "About"},
                                                {"N2", "-"},
                                                {"Close1", "Exit"}}));
  EXPECT_EQ(
      ItemsOf(window->PopupMenu2),
      (Items{
          {"Settings2", "Settings"}, {"N3", "-"}, {"WebSite2", "Web Site"}, {"About2", "About"}}));
  EXPECT_EQ(window->OpenSettingsAction->text(), "Settings");
  EXPECT_EQ(window->AboutAction->text(), "About");
  EXPECT_EQ(window->GoToWebSiteAction->text(), "Web Site");
  EXPECT_EQ(window->OpenSettingsAction->parent(), window->ActionList1);
}

// The menus showed no key, so their items' keys were hard to find.
TEST_F(StopWatchFrmTest, MenuItemsShowTheKeysThatRunTheirCommandsOnTheClock) {
  const auto window = MakeWindow();
  const std::pair<const char*, QStringList> rows[] = {
      {"Restore1", {}},
      {"Settings1", {"S", "Ctrl+,"}},
      {"WebSite1", {}},
      {"About1", {"F1"}},
      {"Close1", {"Ctrl+Q", "Alt+F4"}},
      {"Settings2", {"S", "Ctrl+,"}},
      {"WebSite2", {}},
      {"About2", {"F1"}},
  };
  for (const auto& [name, keys] : rows) {
    SCOPED_TRACE(name);
    const auto* item = window->findChild<QAction*>(QLatin1String(name));
    ASSERT_NE(item, nullptr);
    QStringList shown;
    for (const QKeySequence& key : item->shortcuts()) shown.append(key.toString());
    EXPECT_EQ(shown, keys);
    // The window answers the keys itself; the item only while its menu is open.
    if (!keys.isEmpty()) {
      EXPECT_EQ(item->shortcutContext(), Qt::WidgetShortcut);
    }
  }
}

// Two menus show S for Settings: owned by the window, the two would make the key ambiguous to
// the toolkit, which then runs neither.
TEST_F(StopWatchFrmTest, AKeyShownInTwoMenusStillRunsItsCommandOnTheClock) {
  const auto window = MakeWindow();
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  // RunModal runs the first function, hands the settings dialog that comes up to the second, and
  // returns whether there was one.
  const bool opened = test_support::RunModal<ui::TSWSettingsForm>(
      [&] { QTest::keyClick(window.get(), Qt::Key_S); },
      [](ui::TSWSettingsForm& Dialog) { Dialog.reject(); });
  EXPECT_TRUE(opened);
}

TEST_F(StopWatchFrmTest, MenuItemsFollowTheirActionsCaptionAndState) {
  const auto window = MakeWindow();
  window->AboutAction->setText(QStringLiteral("About StopWatch"));
  window->AboutAction->setEnabled(false);
  window->GoToWebSiteAction->setVisible(false);
  for (const char* name : {"About1", "About2"}) {
    SCOPED_TRACE(name);
    const auto* item = window->findChild<QAction*>(QLatin1String(name));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), "About StopWatch");
    EXPECT_FALSE(item->isEnabled());
  }
  for (const char* name : {"WebSite1", "WebSite2"}) {
    SCOPED_TRACE(name);
    const auto* item = window->findChild<QAction*>(QLatin1String(name));
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->isVisible());
  }
}

TEST_F(StopWatchFrmTest, EveryControlButTheCheckBoxOpensTheControlsMenu) {
  const auto window = MakeWindow();
  for (QWidget* control : window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (control->isWindow() || control == window->AlwaysOnTopCheckBox) continue;
    if (qobject_cast<ui::Announcer*>(control) != nullptr) continue;  // lets every click through
    SCOPED_TRACE(control->objectName().toStdString());
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2),
                            control->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(control, &event);
    EXPECT_TRUE(window->PopupMenu2->isVisible());
    EXPECT_FALSE(window->PopupMenu1->isVisible());
    // Closed again, or the next control would find the menu already open and pass without opening
    // it.
    window->PopupMenu2->hide();
  }
}

TEST_F(StopWatchFrmTest, TrayIconIsAddedWithTheTrayMenu) {
  const auto window = MakeWindow();
  ASSERT_NE(window->TrayIcon1, nullptr);
  EXPECT_EQ(shell.NotifyCalls, std::vector<DWORD>{platform::NIM_ADD});
  ASSERT_NE(window->TrayIcon1->PopupMenu(), nullptr);
  // The tray component's menu is the window's first popup menu: popping it up shows that one.
  bool shown = false;
  // Queued before the menu opens, because Popup is expected to return only once the menu has
  // closed: the event loop that runs meanwhile looks at the menu and closes it.
  QTimer::singleShot(0, window->PopupMenu1, [&] {
    shown = window->PopupMenu1->isVisible();
    window->PopupMenu1->close();
  });
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, window->PopupMenu1, &QMenu::close);
  // Closes a menu that is still open after five seconds, so that a failure cannot block the run.
  guard.start(5000);
  window->TrayIcon1->PopupMenu()->Popup(120, 90);
  EXPECT_TRUE(shown);
}

TEST_F(StopWatchFrmTest, RefusedTrayIconFailsTheWindowsCreation) {
  // The fake shell now refuses NIM_ADD, and MakeWindow has to throw EOutOfResources; an unrelated
  // exception would leave the try block and fail the test.
  shell.AcceptAdd = false;
  try {
    MakeWindow();
    FAIL() << "the window was created without its tray icon";
  } catch (const platform::EOutOfResources& E) {
    EXPECT_STREQ(E.what(), "Cannot create shell notification icon");
  }
  EXPECT_TRUE(messages.empty()) << "the caller shows this error, not the create handler";
}

// --- Commands ------------------------------------------------------------------------------

// Runs Command and closes the modal dialog it opens; returns the dialog's object name and whether
// its parent was the clock window, or "" when no dialog came up. A guard ends any dialog left open.
std::pair<std::string, bool> ModalDialogOf(QWidget* Clock, const std::function<void()>& Command) {
  std::pair<std::string, bool> seen{"", false};
  test_support::RunModal<QDialog>(Command, [&](QDialog& Dialog) {
    seen = {Dialog.objectName().toStdString(), Dialog.parentWidget() == Clock};
    Dialog.reject();
  });
  return seen;
}

struct CommandRow {
  const char* Name;
  std::function<void(TStopWatchFrm&)> Run;
  const char* Dialog;  // empty: no dialog
  bool OpensWebSite;
};

void Trigger(TStopWatchFrm& Window, const char* Item) {
  QAction* action = Window.findChild<QAction*>(QLatin1String(Item));
  ASSERT_NE(action, nullptr) << Item;
  action->trigger();
}

TEST_F(StopWatchFrmTest, CommandsReachTheirDialogsAndTheWebSite) {
  const CommandRow rows[] = {
      {"SettingsPanel",
       [](TStopWatchFrm& W) { QTest::mouseClick(W.SettingsPanel, Qt::LeftButton); },
       "SWSettingsForm", false},
      {"Settings1", [](TStopWatchFrm& W) { Trigger(W, "Settings1"); }, "SWSettingsForm", false},
      {"Settings2", [](TStopWatchFrm& W) { Trigger(W, "Settings2"); }, "SWSettingsForm", false},
      {"About1", [](TStopWatchFrm& W) { Trigger(W, "About1"); }, "frmAbout", false},
      {"About2", [](TStopWatchFrm& W) { Trigger(W, "About2"); }, "frmAbout", false},
      {"WebSite1", [](TStopWatchFrm& W) { Trigger(W, "WebSite1"); }, "", true},
      {"WebSite2", [](TStopWatchFrm& W) { Trigger(W, "WebSite2"); }, "", true},
  };
  const auto window = MakeWindow();
  window->show();
  for (const CommandRow& row : rows) {
    SCOPED_TRACE(row.Name);
    // Calls add up over the rows, so each row starts from an empty list.
    shellExecute.Calls.clear();
    const auto [dialog, parentIsClock] = ModalDialogOf(window.get(), [&] { row.Run(*window); });
    EXPECT_EQ(dialog, row.Dialog);
    EXPECT_TRUE(dialog.empty() || parentIsClock) << "a dialog must stack above the clock";
    EXPECT_EQ(shellExecute.Calls.size(), row.OpensWebSite ? 1u : 0u);
  }
  EXPECT_TRUE(messages.empty());
}

// --- The skin ----------------------------------------------------------------------------------

struct MaskRow {
  const char* Name;
  QPoint Point;
  bool Shown;
};

TEST_F(StopWatchFrmTest, ColourKeyCutsTheCornersAndTheEdgeOutOfTheWindow) {
  // The window is 136 by 81, so (135, 80) is its last pixel. The points at (2, 2) and (8, 8) lie
  // on either side of the rounded corner's edge.
  const MaskRow rows[] = {
      {"TopLeftCorner", {0, 0}, false},        {"InsideTopLeftRounding", {2, 2}, false},
      {"TopRightCorner", {135, 0}, false},     {"BottomLeftCorner", {0, 80}, false},
      {"BottomRightCorner", {135, 80}, false}, {"TopEdgeMiddle", {68, 0}, false},
      {"LeftEdgeMiddle", {0, 40}, false},      {"Middle", {68, 40}, true},
      {"StartButton", {44, 65}, true},         {"JustInsideTheRounding", {8, 8}, true},
  };
  const auto window = MakeWindow();
  const QRegion mask = window->mask();
  // An empty region would mean that no mask is set, yet it contains no point and so would satisfy
  // the rows that expect a cut.
  ASSERT_FALSE(mask.isEmpty());
  for (const MaskRow& row : rows) {
    EXPECT_EQ(mask.contains(row.Point), row.Shown) << row.Name;
  }
}

// Under a compositor the shape alone left the corners black (wlroots' XWayland) or teal (Wayland).
struct SeeThroughRow {
  const char* Name;
  desktop::Compositing Compositor;
  QRgb Corner;  // as drawn, alpha included
  bool Translucent;
};

TEST_F(StopWatchFrmTest, CornersAreTheColourKeyOnPlainX11AndClearWhereACompositorRuns) {
  const SeeThroughRow rows[] = {
      {"PlainX11", desktop::Compositing::Absent, ui::ColourKey, false},
      {"Compositor", desktop::Compositing::Present, 0x00000000, true},
  };
  // The expected shape, built from the skin: the pixels that do not have the colour key.
  const QRegion shape(
      QBitmap::fromImage(ui::StretchedSkin().createMaskFromColor(ui::ColourKey, Qt::MaskInColor)));
  for (const SeeThroughRow& row : rows) {
    const auto window = MakeWindow(row.Compositor);
    // ARGB32 keeps the alpha channel, which is what tells a cleared corner from a painted one.
    const QImage drawn = window->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    for (const QPoint corner : {QPoint(0, 0), QPoint(2, 2), QPoint(135, 0), QPoint(0, 80),
                                QPoint(135, 80), QPoint(68, 0)}) {
      EXPECT_EQ(drawn.pixel(corner), row.Corner)
          << row.Name << " at " << corner.x() << "," << corner.y();
    }
    EXPECT_EQ(window->testAttribute(Qt::WA_TranslucentBackground), row.Translucent) << row.Name;
    // The shape stays either way: it keeps clicks on the corners going to the window below.
    EXPECT_EQ(window->mask(), shape) << row.Name;
  }
}

TEST_F(StopWatchFrmTest, OnPlainX11TheBackdropShowsTheStretchedSkinItself) {
  const auto window = MakeWindow(desktop::Compositing::Absent);
  // QImage's comparison wants the same format on both sides, so the pixmap's picture is brought to
  // RGB32 first.
  EXPECT_EQ(window->Image2->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
            ui::StretchedSkin());
}

TEST_F(StopWatchFrmTest, WhereACompositorRunsTheShapeIsOpaqueAndTheRestClearWithNoTeal) {
  const auto window = MakeWindow(desktop::Compositing::Present);
  const QImage drawn = window->grab().toImage().convertToFormat(QImage::Format_ARGB32);
  const QRegion shape = window->mask();
  ASSERT_EQ(drawn.size(), ui::SkinSize);
  for (int y = 0; y < drawn.height(); ++y) {
    for (int x = 0; x < drawn.width(); ++x) {
      const QRgb pixel = drawn.pixel(x, y);
      // ASSERT ends the test at the first bad pixel; 136 by 81 makes 11,016, and a wrong shape
      // could otherwise report thousands of them.
      ASSERT_EQ(qAlpha(pixel), shape.contains(QPoint(x, y)) ? 255 : 0) << x << "," << y;
      ASSERT_NE(pixel, ui::ColourKey) << x << "," << y;
    }
  }
}

TEST_F(StopWatchFrmTest, StretchedSkinKeepsTheColourKeyExact) {
  const QImage skin = ui::StretchedSkin();
  EXPECT_EQ(skin.size(), QSize(136, 81));
  EXPECT_EQ(skin.pixel(0, 0), ui::ColourKey);
  EXPECT_EQ(skin.pixel(135, 80), ui::ColourKey);
  for (int x = 0; x < skin.width(); ++x) {
    const QColor colour = skin.pixelColor(x, 40);
    if (colour.rgb() == ui::ColourKey) continue;
    // No blend of teal and blue anywhere along the row.
    EXPECT_NE(colour.green(), 128) << "x " << x;
  }
}

// --- Start, Stop, Reset ------------------------------------------------------------------------

TEST_F(StopWatchFrmTest, StartTickStopAndResetThroughTheWindow) {
  const auto window = MakeWindow();
  QTest::mouseClick(window->StartPanel, Qt::LeftButton);
  EXPECT_EQ(window->StartPanel->Caption(), "Stop");
  EXPECT_TRUE(window->Timer1->isActive());
  EXPECT_EQ(window->Timer1->interval(), 10);
  EXPECT_EQ(window->Timer1->timerType(), Qt::PreciseTimer);

  // 61,500 ms are one minute, one second and 50 hundredths. The tray hint shows the same time
  // without the hundredths.
  Advance(61'500);
  // Calls the handler directly rather than waiting for Timer1, so the result depends on the test's
  // time alone.
  Peer::Timer1Timer(*window);
  EXPECT_EQ(Fields(*window), (std::vector<std::string>{"00", "01", "01", "50"}));
  EXPECT_EQ(window->TrayIcon1->Hint(), "00:01:01");

  QTest::mouseClick(window->StartPanel, Qt::LeftButton);
  EXPECT_EQ(window->StartPanel->Caption(), "Start");
  EXPECT_FALSE(window->Timer1->isActive());
  // Stopping keeps the time run so far; the reset below is what clears it.
  EXPECT_EQ(ClockOf(*window).AccumulatedMs, 61'500);

  QTest::mouseClick(window->ResetPanel, Qt::LeftButton);
  EXPECT_EQ(Fields(*window), (std::vector<std::string>{"00", "00", "00", "00"}));
  EXPECT_EQ(ClockOf(*window).AccumulatedMs, 0);
  EXPECT_TRUE(messages.empty());
}

TEST_F(StopWatchFrmTest, StartCaptionIsTheStartPanelsAccessibleName) {
  const auto window = MakeWindow();
  QTest::mouseClick(window->StartPanel, Qt::LeftButton);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(window->StartPanel)->text(QAccessible::Name),
            "Stop");
}

TEST_F(StopWatchFrmTest, PressActionOfAPanelClicksIt) {
  const auto window = MakeWindow();
  QAccessibleInterface* start = QAccessible::queryAccessibleInterface(window->StartPanel);
  ASSERT_NE(start->actionInterface(), nullptr);
  // Assistive technologies press a button this way, without a mouse or key event, and it must
  // start the clock as a click does.
  start->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(window->StartPanel->Caption(), "Stop");
}

TEST_F(StopWatchFrmTest, ReleaseOutsideThePanelIsNoClick) {
  const auto window = MakeWindow();
  QTest::mousePress(window->StartPanel, Qt::LeftButton, {}, QPoint(5, 5));
  // The panel is 44 pixels wide, so x 60 lies outside it. The release still goes to the panel that
  // took the press, which must then drop the click.
  QTest::mouseRelease(window->StartPanel, Qt::LeftButton, {}, QPoint(60, 5));
  EXPECT_EQ(window->StartPanel->Caption(), "Start");
}

TEST_F(StopWatchFrmTest, CountdownEndRingsTheBellAndShowsThePresetAgain) {
  const auto window = MakeTwoSecondCountdown();
  QTest::mouseClick(window->StartPanel, Qt::LeftButton);
  Advance(10);
  Peer::Timer1Timer(*window);
  // 10 ms into the two seconds the seconds already read 01, and the hundredths read 01 as well
  // rather than 99.
  EXPECT_EQ(Fields(*window), (std::vector<std::string>{"00", "00", "01", "01"}));
  EXPECT_TRUE(beeps.empty());
  // 1,010 ms have now passed in all, and this tick is expected to end the two-second preset.
  Advance(1000);
  Peer::Timer1Timer(*window);
  EXPECT_EQ(beeps, std::vector<platform::UINT>{0});
  EXPECT_EQ(window->StartPanel->Caption(), "Start");
  EXPECT_FALSE(window->Timer1->isActive());
  EXPECT_EQ(Fields(*window), (std::vector<std::string>{"00", "00", "02", "00"}));
}

TEST_F(StopWatchFrmTest, CountdownEndPostsOneDesktopNotificationNamingThePreset) {
  const auto window = MakeTwoSecondCountdown();
  QTest::mouseClick(window->StartPanel, Qt::LeftButton);
  Advance(10);
  Peer::Timer1Timer(*window);
  EXPECT_TRUE(notices.empty()) << "posted before the end";
  Advance(1000);
  Peer::Timer1Timer(*window);
  // The notice names the preset, not the time that really ran.
  EXPECT_EQ(notices, (std::vector<Message>{{"Countdown finished", "00:00:02 is up"}}));
}

// --- Moving, minimizing, closing ---------------------------------------------------------------

void SendMouse(QWidget* Target, QEvent::Type Type, const QPoint& Local, Qt::MouseButton Button,
               Qt::MouseButtons Buttons) {
  // Qt wants the position twice, within the target and on the screen. Button is the one that
  // caused the event, so a move passes NoButton, while Buttons holds those still down, so a
  // release passes none.
  QMouseEvent event(Type, QPointF(Local), QPointF(Target->mapToGlobal(Local)), Button, Buttons,
                    Qt::NoModifier);
  QApplication::sendEvent(Target, &event);
}

TEST_F(StopWatchFrmTest, DraggingATimeFieldMovesTheWindow) {
  const auto window = MakeWindow();
  window->move(100, 100);
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  // A label leaves the press to the window.
  QTest::mousePress(window->HoursLabel, Qt::LeftButton, {}, QPoint(5, 5));
  // The same point in the window's coordinates: the window takes the press, so the moves that
  // follow go to it and count from here.
  const QPoint pressed = window->HoursLabel->mapTo(window.get(), QPoint(5, 5));
  // 30 to the right and 20 down, more than the usual drag distance, must carry the window from
  // (100, 100) to (130, 120).
  SendMouse(window.get(), QEvent::MouseMove, pressed + QPoint(30, 20), Qt::NoButton,
            Qt::LeftButton);
  SendMouse(window.get(), QEvent::MouseButtonRelease, pressed + QPoint(30, 20), Qt::LeftButton,
            Qt::NoButton);
  EXPECT_EQ(window->pos(), QPoint(130, 120));
}

// A move begun on the press outlived a quick click under KWin, xfwm4 and i3: the clock followed
// the pointer until the next click. A press and a jitter short of the drag distance move nothing.
TEST_F(StopWatchFrmTest, AClickThatWavesLessThanTheDragDistanceDoesNotMoveTheWindow) {
  const auto window = MakeWindow();
  window->move(100, 100);
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  QTest::mousePress(window->HoursLabel, Qt::LeftButton, {}, QPoint(5, 5));
  const QPoint pressed = window->HoursLabel->mapTo(window.get(), QPoint(5, 5));
  // Half the distance at which Qt counts a move as a drag, so 5 pixels if that is 10.
  const QPoint jitter(QApplication::startDragDistance() / 2, 0);
  SendMouse(window.get(), QEvent::MouseMove, pressed + jitter, Qt::NoButton, Qt::LeftButton);
  SendMouse(window.get(), QEvent::MouseButtonRelease, pressed + jitter, Qt::LeftButton,
            Qt::NoButton);
  EXPECT_EQ(window->pos(), QPoint(100, 100));
}

TEST_F(StopWatchFrmTest, PressingAPanelDoesNotMoveTheWindow) {
  const auto window = MakeWindow();
  window->move(100, 100);
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  QTest::mousePress(window->ResetPanel, Qt::LeftButton, {}, QPoint(5, 5));
  const QPoint pressed = window->ResetPanel->mapTo(window.get(), QPoint(5, 5));
  // Goes to the window although the panel took the press: a drag may begin only from a press the
  // window itself received.
  SendMouse(window.get(), QEvent::MouseMove, pressed + QPoint(30, 20), Qt::NoButton,
            Qt::LeftButton);
  EXPECT_EQ(window->pos(), QPoint(100, 100));
  // Completes the press begun above, so no button stays down when the test ends.
  QTest::mouseRelease(window->ResetPanel, Qt::LeftButton, {}, QPoint(5, 5));
}

TEST_F(StopWatchFrmTest, MinimizeHidesThroughTheTrayAndRestoreShowsAgain) {
  const auto window = MakeWindow();
  window->show();
  // Minimizing and restoring go through this handle; the window table has to lead from it back to
  // the clock window.
  const HWND handle = application.Handle();
  ASSERT_NE(handle, 0u);
  EXPECT_EQ(windows.Widget(handle), window.get());

  QTest::mouseClick(window->Panel1, Qt::LeftButton);
  EXPECT_TRUE(application.Minimized());
  EXPECT_EQ(shell.ShowWindowCalls,
            (std::vector<std::pair<HWND, int>>{{handle, platform::SW_HIDE}}));

  window->findChild<QAction*>("Restore1")->trigger();
  EXPECT_FALSE(application.Minimized());
  EXPECT_EQ(shell.ShowWindowCalls.back(), std::make_pair(handle, platform::SW_RESTORE));

  const auto calls = shell.ShowWindowCalls.size();
  window->findChild<QAction*>("Restore1")->trigger();
  EXPECT_EQ(shell.ShowWindowCalls.size(), calls) << "restore while not minimized does nothing";
}

TEST_F(StopWatchFrmTest, CloseButtonAndExitCloseTheWindow) {
  for (const char* how : {"ClosePanel", "Close1"}) {
    SCOPED_TRACE(how);
    // A new window for each way, since the first one is closed after its pass.
    const auto window = MakeWindow();
    window->show();
    // Connected before the command runs, so the signal is counted; one close must send it once.
    QSignalSpy closed(window.get(), &TStopWatchFrm::closed);
    if (std::string(how) == "ClosePanel") {
      QTest::mouseClick(window->ClosePanel, Qt::LeftButton);
    } else {
      window->findChild<QAction*>("Close1")->trigger();
    }
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(window->isVisible());
  }
}

TEST_F(StopWatchFrmTest, StayOnTopChangesTheNativeWindowWithoutRecreatingIt) {
  const auto window = MakeWindow();
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  // QWidget::setWindowFlags hides a window and can give it a new native one. The test therefore
  // notes the QWindow and its native id and expects both to survive the change, with the window
  // still visible.
  QWindow* native = window->windowHandle();
  const WId id = native->winId();

  window->AlwaysOnTopCheckBox->setChecked(true);
  Peer::ApplySettings(*window);
  EXPECT_EQ(window->windowHandle(), native);
  EXPECT_EQ(native->winId(), id);
  EXPECT_TRUE(native->flags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_TRUE(window->isVisible());

  window->AlwaysOnTopCheckBox->setChecked(false);
  Peer::ApplySettings(*window);
  EXPECT_FALSE(native->flags().testFlag(Qt::WindowStaysOnTopHint));
  // Taking away one flag must leave the others: without the frameless one the window could get a
  // title bar.
  EXPECT_TRUE(native->flags().testFlag(Qt::FramelessWindowHint));
}

// --- Settings between runs ---------------------------------------------------------------------

TEST_F(StopWatchFrmTest, FirstStartHasNoSettingsAndShowsZeros) {
  const auto window = MakeWindow();
  EXPECT_EQ(Fields(*window), (std::vector<std::string>{"00", "00", "00", "00"}));
  EXPECT_EQ(ClockOf(*window).ClockMode, app::TClockMode::cmNormal);
  EXPECT_FALSE(window->AlwaysOnTopCheckBox->isChecked());
  EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(StoredValue("Top"), "<no value>") << "restoring only creates the key";
}

TEST_F(StopWatchFrmTest, ShutDownWritesTheSettingsFileAndThePlacement) {
  {
    // The settings are written as the window is destroyed, so it lives in a block of its own and
    // the checks come after it.
    const auto window = MakeWindow();
    window->move(460, 265);
    ClockOf(*window).PresetMinutes = 5;
    ClockOf(*window).PresetSeconds = 30;
    ClockOf(*window).ClockMode = app::TClockMode::cmCountdown;
    window->AlwaysOnTopCheckBox->setChecked(true);
  }
  // Compares the whole file byte by byte, which also pins the order of the sections and keys and
  // the CRLF line ends.
  EXPECT_EQ(Bytes(iniPath),
            "[AlwaysOnTopCheckBox]\r\nChecked=1\r\n[Setting]\r\nCountDownH=0\r\nCountDownM=5\r\n"
            "CountDownS=30\r\nMode=Countdown\r\n");
  // A stored text includes its terminating zero, so 265 takes four bytes. The length is given
  // because std::string would otherwise stop at that zero.
  const std::map<std::string, std::string> expected = {{"Top", std::string("265\0", 4)},
                                                       {"Left", std::string("460\0", 4)},
                                                       {"Width", std::string("136\0", 4)},
                                                       {"Height", std::string("81\0", 3)},
                                                       {"InitMax", std::string("0\0", 2)}};
  for (const auto& [name, data] : expected) EXPECT_EQ(StoredValue(name), data) << name;
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(shell.NotifyCalls.back(), platform::NIM_DELETE) << "the tray icon goes last";
}

TEST_F(StopWatchFrmTest, NextStartReadsWhatTheLastShutDownWrote) {
  {
    // The first window writes its settings when the block ends; the second one, made afterwards,
    // must start from them.
    const auto window = MakeWindow();
    window->move(460, 265);
    ClockOf(*window).PresetHours = 1;
    ClockOf(*window).PresetMinutes = 5;
    ClockOf(*window).PresetSeconds = 30;
    ClockOf(*window).ClockMode = app::TClockMode::cmCountdown;
    window->AlwaysOnTopCheckBox->setChecked(true);
  }
  const auto window = MakeWindow();
  EXPECT_EQ(window->pos(), QPoint(460, 265));
  EXPECT_EQ(Fields(*window), (std::vector<std::string>{"01", "05", "30", "00"}));
  EXPECT_EQ(ClockOf(*window).ClockMode, app::TClockMode::cmCountdown);
  // The remaining time starts at the preset, so the loaded values appear in both sets of numbers.
  EXPECT_EQ(ClockOf(*window).CountdownHours, 1);
  EXPECT_EQ(ClockOf(*window).CountdownMinutes, 5);
  EXPECT_EQ(ClockOf(*window).CountdownSeconds, 30);
  EXPECT_TRUE(window->AlwaysOnTopCheckBox->isChecked());
  EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

TEST_F(StopWatchFrmTest, LettersInAPresetShowTheConversionErrorAndOpenCountingUp) {
  WriteBytes(iniPath,
             "[AlwaysOnTopCheckBox]\r\nChecked=1\r\n[Setting]\r\nCountDownH=7\r\nCountDownM=abc\r\n"
             "CountDownS=9\r\nMode=Countdown\r\n");
  {
    const auto window = MakeWindow();
    EXPECT_EQ(messages,
              (std::vector<Message>{{"Quorbel StopWatch", "'abc' is not a valid integer value."}}));
    // The presets are read in the order hours, minutes, seconds. The 7 is in before abc fails, and
    // the 9 after it is never read, so the seconds stay at 0.
    EXPECT_EQ(ClockOf(*window).PresetHours, 7);
    EXPECT_EQ(ClockOf(*window).PresetMinutes, 0);
    EXPECT_EQ(ClockOf(*window).PresetSeconds, 0);
    EXPECT_EQ(ClockOf(*window).CountdownHours, 0) << "the start point is never reached";
    EXPECT_EQ(ClockOf(*window).ClockMode, app::TClockMode::cmNormal);
    EXPECT_EQ(Fields(*window), (std::vector<std::string>{"00", "00", "00", "00"}));
    // Read before the presets, so the failure does not touch it.
    EXPECT_TRUE(window->AlwaysOnTopCheckBox->isChecked());
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        << "stay-on-top waits for the next ApplySettings";
  }
  // The bad preset is replaced by the value the clock ran with; what was never read stays.
  EXPECT_EQ(Bytes(iniPath),
            "[AlwaysOnTopCheckBox]\r\nChecked=1\r\n[Setting]\r\nCountDownH=7\r\nCountDownM=0\r\n"
            "CountDownS=9\r\nMode=Countdown\r\n");
}

struct ModeRow {
  const char* Name;
  const char* Line;
  app::TClockMode Mode;
  const char* WrittenBack;
};

// The value of the Mode line, blanks around the equals sign left out.
std::string ModeWritten(const std::string& Ini) {
  // Takes the first Mode in the text, which suits these files as only the key has that word.
  const auto start = Ini.find("Mode");
  if (start == std::string::npos) return "<none>";
  const auto equals = Ini.find('=', start);
  // Without a line end after the value, find gives npos and the substring runs to the end of the
  // text.
  const auto end = Ini.find('\r', equals);
  std::string value = Ini.substr(equals + 1, end - equals - 1);
  // A value of blanks only has no first other character; erase then gets npos and leaves it empty.
  value.erase(0, value.find_first_not_of(' '));
  return value;
}

TEST_F(StopWatchFrmTest, OnlyTheExactModeTextsChooseTheMode) {
  // Upper and lower case are told apart: countdown counts up. Quotes and blanks around the text do
  // not matter. A text that is not recognised, an empty one or a missing key gives the normal
  // mode, and the shutdown then writes Normal in its place.
  const ModeRow rows[] = {
      {"Countdown", "Mode=Countdown", app::TClockMode::cmCountdown, "Countdown"},
      {"Normal", "Mode=Normal", app::TClockMode::cmNormal, "Normal"},
      {"LowerCase", "Mode=countdown", app::TClockMode::cmNormal, "Normal"},
      {"Empty", "Mode=", app::TClockMode::cmNormal, "Normal"},
      {"Missing", "", app::TClockMode::cmNormal, "Normal"},
      {"BlanksAndQuotes", "Mode = \"Countdown\" ", app::TClockMode::cmCountdown, "Countdown"},
  };
  for (const ModeRow& row : rows) {
    SCOPED_TRACE(row.Name);
    // The Missing row leaves an empty line here, so the section exists without the key.
    WriteBytes(iniPath, std::string("[Setting]\r\n") + row.Line + "\r\n");
    {
      // The mode is checked while the window lives; leaving the block then writes it back.
      const auto window = MakeWindow();
      EXPECT_EQ(ClockOf(*window).ClockMode, row.Mode);
    }
    EXPECT_EQ(ModeWritten(Bytes(iniPath)), row.WrittenBack) << Bytes(iniPath);
  }
  EXPECT_TRUE(messages.empty());
}

TEST_F(StopWatchFrmTest, StoredSizeIsIgnored) {
  StoreValue("Top", "50");
  StoreValue("Left", "70");
  StoreValue("Width", "300");
  StoreValue("Height", "200");
  const auto window = MakeWindow();
  // Left is x and Top is y, hence (70, 50). The stored 300 by 200 gives way to the skin's fixed
  // size.
  EXPECT_EQ(window->pos(), QPoint(70, 50));
  EXPECT_EQ(window->size(), QSize(136, 81));
}

struct PlacementRow {
  const char* Name;
  const char* Left;
  const char* Top;
  bool Used;
};

TEST_F(StopWatchFrmTest, PositionOffEveryScreenIsLeftToTheWindowSystem) {
  const PlacementRow rows[] = {
      {"OnScreen", "200", "100", true},
      {"FarRight", "100000", "100", false},
      {"FarAbove", "200", "-5000", false},
  };
  for (const PlacementRow& row : rows) {
    SCOPED_TRACE(row.Name);
    StoreValue("Left", row.Left);
    StoreValue("Top", row.Top);
    const auto window = MakeWindow();
    const QPoint stored(std::stoi(row.Left), std::stoi(row.Top));
    if (row.Used) {
      EXPECT_EQ(window->pos(), stored);
    } else {
      // Where the window system puts the window is its own choice, so only the stored place is
      // ruled out.
      EXPECT_NE(window->pos(), stored);
    }
  }
}

struct MovedOnRow {
  const char* Name;
  QPoint Stored;
  QPoint Shown;
};

// A window overlapping the screen by a pixel was once left there, nearly all of it off the screen.
TEST_F(StopWatchFrmTest, PositionPartlyOffTheScreenBringsTheWholeWindowOn) {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  // QRect::right() is the last column inside, not the one after it. A window 136 wide therefore
  // fits with its left edge 135 before it: on a screen 1920 wide right() is 1919 and the window
  // goes to 1784. The 80 belongs to the height of 81 in the same way.
  const int right = screen.right() - 135, bottom = screen.bottom() - 80;
  // Only a coordinate that puts part of the window off the screen is changed; the other keeps its
  // stored value, such as the 300 in the last row.
  const MovedOnRow rows[] = {
      {"PartlyLeftOfTheScreen", {screen.left() - 100, 100}, {screen.left(), 100}},
      {"OnePixelOnTheRight", {screen.right(), 100}, {right, 100}},
      {"OnePixelOnTheBottomRight", {screen.right(), screen.bottom()}, {right, bottom}},
      {"AboveTheScreen", {300, screen.top() - 40}, {300, screen.top()}},
  };
  for (const MovedOnRow& row : rows) {
    SCOPED_TRACE(row.Name);
    StoreValue("Left", std::to_string(row.Stored.x()));
    StoreValue("Top", std::to_string(row.Stored.y()));
    const auto window = MakeWindow();
    EXPECT_EQ(window->pos(), row.Shown);
  }
}

TEST_F(StopWatchFrmTest, FailingShutDownWriteIsShownAndTheWindowStillGoes) {
  // The folder does not exist, so writing the file at shutdown fails. iniPath is changed before
  // the window is made.
  const QString unwritable = folder.filePath("missing-folder/StopWatch.INI");
  iniPath = unwritable;
  { const auto window = MakeWindow(); }
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].Caption, "Quorbel StopWatch");
  EXPECT_EQ(messages[0].Text, "Unable to write to " + unwritable + ".");
  // The icon must go even when the settings could not be written, or it would stay behind in the
  // tray.
  EXPECT_EQ(shell.NotifyCalls.back(), platform::NIM_DELETE);
}

// --- Keys ----------------------------------------------------------------------------------------

void Press(QWidget& Window, QKeyCombination Key) {
  QTest::keyClick(&Window, Key.key(), Key.keyboardModifiers());
}

struct KeyRow {
  const char* Name;
  QKeyCombination Key;
  const char* Outcome;
};

class StopWatchFrmKeys : public StopWatchFrmTest {
 protected:
  // Presses Key on a shown clock that stands stopped at 00:01:01.50 and tells what followed.
  std::string WhatKeyDoes(QKeyCombination Key) {
    const auto window = MakeWindow();
    window->show();
    // 61.5 seconds are run and stopped first, so that each outcome leaves its own trace: starting
    // turns the caption to Stop, and resetting brings the accumulated time to 0, which it is not
    // beforehand.
    Peer::StartPanelClick(*window);
    Advance(61'500);
    Peer::StartPanelClick(*window);
    QSignalSpy closed(window.get(), &TStopWatchFrm::closed);

    // The dialog is looked for first because it closes inside ModalDialogOf and leaves nothing to
    // see afterwards. The other outcomes are then read off the window and the application, and
    // nothing is the answer only when no check has matched.
    const auto [dialog, onClock] = ModalDialogOf(window.get(), [&] { Press(*window, Key); });
    if (!dialog.empty()) return "opens " + dialog;
    if (closed.count() == 1) return "closes";
    if (application.Minimized()) {
      application.Restore();  // the application outlives this window
      return "minimizes";
    }
    if (window->PopupMenu1->isVisible()) {
      // With a key there is no pointer position to use, so the menu belongs at the centre of the
      // window.
      const bool atWindow =
          window->PopupMenu1->pos() == window->mapToGlobal(window->rect().center());
      window->PopupMenu1->hide();
      return atWindow ? "opens the window menu at the window" : "opens the window menu elsewhere";
    }
    if (window->StartPanel->Caption() == "Stop") return "starts";
    if (ClockOf(*window).AccumulatedMs == 0) return "resets";
    return "nothing";
  }
};

TEST_F(StopWatchFrmKeys, EachKeyDoesWhatItsButtonOrMenuDoes) {
  // Shift is accepted along with R and S but not with Space, Ctrl+S does not count as S, and F10
  // needs Shift to open the menu.
  const KeyRow rows[] = {
      {"Space", Qt::Key_Space, "starts"},
      {"Return", Qt::Key_Return, "starts"},
      {"KeypadEnter", Qt::KeypadModifier | Qt::Key_Enter, "starts"},
      {"R", Qt::Key_R, "resets"},
      {"ShiftR", Qt::SHIFT | Qt::Key_R, "resets"},
      {"Backspace", Qt::Key_Backspace, "resets"},
      {"S", Qt::Key_S, "opens SWSettingsForm"},
      {"ShiftS", Qt::SHIFT | Qt::Key_S, "opens SWSettingsForm"},
      {"CtrlComma", Qt::CTRL | Qt::Key_Comma, "opens SWSettingsForm"},
      {"F1", Qt::Key_F1, "opens frmAbout"},
      {"Escape", Qt::Key_Escape, "minimizes"},
      {"CtrlM", Qt::CTRL | Qt::Key_M, "minimizes"},
      {"CtrlQ", Qt::CTRL | Qt::Key_Q, "closes"},
      {"AltF4", Qt::ALT | Qt::Key_F4, "closes"},
      {"ShiftF10", Qt::SHIFT | Qt::Key_F10, "opens the window menu at the window"},
      {"Menu", Qt::Key_Menu, "opens the window menu at the window"},
      {"Tab", Qt::Key_Tab, "nothing"},
      {"A", Qt::Key_A, "nothing"},
      {"CtrlS", Qt::CTRL | Qt::Key_S, "nothing"},
      {"ShiftSpace", Qt::SHIFT | Qt::Key_Space, "nothing"},
      {"F10", Qt::Key_F10, "nothing"},
  };
  for (const KeyRow& row : rows) {
    SCOPED_TRACE(row.Name);
    EXPECT_EQ(WhatKeyDoes(row.Key), row.Outcome);
  }
}

TEST_F(StopWatchFrmKeys, SecondSpaceStopsAndAHeldSpaceDoesNotFlickTheClock) {
  const auto window = MakeWindow();
  Press(*window, Qt::Key_Space);
  ASSERT_EQ(window->StartPanel->Caption(), "Stop");
  // The last argument marks the event as an auto-repeat, which is what Qt sends while a key is
  // held.
  QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
  QApplication::sendEvent(window.get(), &repeat);
  EXPECT_EQ(window->StartPanel->Caption(), "Stop") << "an auto-repeat is no new press";
  Press(*window, Qt::Key_Space);
  EXPECT_EQ(window->StartPanel->Caption(), "Start");
}

// Holding Enter on a busy X11 desktop flicked the clock: the toolkit had not marked one repeat,
// whose release and press share a timestamp.
TEST_F(StopWatchFrmKeys, AnUnmarkedRepeatIsKnownByTheTimestampItSharesWithItsRelease) {
  const auto window = MakeWindow();
  const auto send = [&](QEvent::Type Type, quint64 Timestamp) {
    QKeyEvent event(Type, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    // Set by hand because the timestamp is the only sign of a repeat here: these events carry no
    // auto-repeat mark.
    event.setTimestamp(Timestamp);
    QApplication::sendEvent(window.get(), &event);
  };
  // The clock starts at 1000. At 1660 release and press share a stamp, so the press is a repeat
  // and the clock runs on. From 1700 to 1900 the stamps differ, so that press is new and stops it.
  send(QEvent::KeyPress, 1000);
  ASSERT_EQ(window->StartPanel->Caption(), "Stop");
  send(QEvent::KeyRelease, 1660);
  send(QEvent::KeyPress, 1660);
  EXPECT_EQ(window->StartPanel->Caption(), "Stop") << "the repeat ran the command again";
  send(QEvent::KeyRelease, 1700);
  send(QEvent::KeyPress, 1900);
  EXPECT_EQ(window->StartPanel->Caption(), "Start")
      << "a new press of the key was taken for a repeat";
}

TEST_F(StopWatchFrmKeys, ButtonsNameTheirKeyInTheirTipAndToAssistiveTechnologies) {
  const struct {
    const char* Name;
    const char* Tip;
    const char* Key;
  } rows[] = {
      {"StartPanel", "Start or stop (Space)", "Space"}, {"ResetPanel", "Reset (R)", "R"},
      {"SettingsPanel", "Settings (S)", "S"},           {"Panel1", "Minimize (Esc)", "Esc"},
      {"ClosePanel", "Close (Ctrl+Q)", "Ctrl+Q"},
  };
  const auto window = MakeWindow();
  for (const auto& row : rows) {
    SCOPED_TRACE(row.Name);
    auto* panel = window->findChild<ui::PanelButton*>(QLatin1String(row.Name));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->toolTip(), row.Tip);
    QAccessibleActionInterface* actions =
        QAccessible::queryAccessibleInterface(panel)->actionInterface();
    ASSERT_NE(actions, nullptr);
    EXPECT_EQ(actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
              QStringList{row.Key});
  }
}

// --- Assistive technologies
// -----------------------------------------------------------------------

TEST_F(StopWatchFrmTest, ClockIsAFrameThatShowsOnlyItsFieldsAndButtons) {
  const auto window = MakeWindow();
  window->show();
  QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(window.get());
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->role(), QAccessible::Window);
  EXPECT_EQ(frame->text(QAccessible::Name), "Quorbel StopWatch");

  using Child = std::tuple<QAccessible::Role, std::string, std::string>;
  std::vector<Child> children;
  // Walks the children as a screen reader would and checks the way back too: each child must name
  // the window as its parent and be found again at its own index.
  for (int i = 0; i < frame->childCount(); ++i) {
    QAccessibleInterface* child = frame->child(i);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->parent()->object(), window.get());
    EXPECT_EQ(frame->indexOfChild(child), i);
    children.emplace_back(child->role(), child->text(QAccessible::Name).toStdString(),
                          child->text(QAccessible::Description).toStdString());
  }
  // The order is the one read out, hours first, and not the order of creation, in which the
  // seconds label comes before the hours.
  const std::vector<Child> expected = {
      {QAccessible::StaticText, "Hours", ""},
      {QAccessible::StaticText, "Minutes", ""},
      {QAccessible::StaticText, "Seconds", ""},
      {QAccessible::StaticText, "Hundredths", ""},
      {QAccessible::Button, "Start", "Start or stop (Space)"},
      {QAccessible::Button, "Reset", "Reset (R)"},
      {QAccessible::Button, "Settings", "Settings (S)"},
      {QAccessible::Button, "Minimize", "Minimize (Esc)"},
      {QAccessible::Button, "Close", "Close (Ctrl+Q)"},
  };
  EXPECT_EQ(children, expected) << "never the hidden option box, the skin or the colons";
  // A control left out of the children must have no index either, or the two answers would
  // contradict each other.
  EXPECT_EQ(frame->indexOfChild(QAccessible::queryAccessibleInterface(window->AlwaysOnTopCheckBox)),
            -1);
}

TEST_F(StopWatchFrmTest, ControlsHiddenOrOfNoSizeAreNotShownToAssistiveTechnologies) {
  const auto window = MakeWindow();
  window->show();
  QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(window.get());
  const int all = frame->childCount();
  window->ResetPanel->hide();
  // Having no width is enough to leave a control out, though it is not hidden.
  window->SettingsPanel->resize(0, 14);
  EXPECT_EQ(frame->childCount(), all - 2);
  EXPECT_EQ(frame->indexOfChild(QAccessible::queryAccessibleInterface(window->ResetPanel)), -1);
  window->ResetPanel->show();
  // The count is taken anew each time: Reset is back at once, while the settings panel, still
  // without width, stays out. From nine children the count goes to seven and then to eight.
  EXPECT_EQ(frame->childCount(), all - 1);
}

TEST_F(StopWatchFrmTest, FrameDescriptionGivesTheWholeTimeAndChangesOncePerSecond) {
  const auto window = MakeWindow();
  EXPECT_EQ(window->accessibleDescription(), "Elapsed time 00:00:00");
  Peer::StartPanelClick(*window);
  // 62,340 ms are 1:02 and 34 hundredths; the description leaves the hundredths out.
  Advance(62'340);
  Peer::Timer1Timer(*window);
  EXPECT_EQ(window->accessibleDescription(), "Elapsed time 00:01:02");

  // Two seconds of 10 ms ticks change the hundredths two hundred times, the description twice.
  QStringList seen{window->accessibleDescription()};
  // From 62,340 ms the 66th tick reaches 63,000 and the 166th 64,000; the last one ends at 64,340.
  // A text is kept only when it differs from the one before, so three entries mean two changes.
  for (int tick = 0; tick < 200; ++tick) {
    Advance(10);
    Peer::Timer1Timer(*window);
    if (window->accessibleDescription() != seen.back())
      seen.append(window->accessibleDescription());
  }
  EXPECT_EQ(seen, QStringList(
                      {"Elapsed time 00:01:02", "Elapsed time 00:01:03", "Elapsed time 00:01:04"}));
}

TEST_F(StopWatchFrmTest, FrameIsDescribedAlsoWhenTheStartWasCutShortByBadSettings) {
  WriteBytes(iniPath, "[Setting]\r\nCountDownM=abc\r\nMode=Countdown\r\n");
  const auto window = MakeWindow();
  ASSERT_EQ(messages.size(), 1u);
  // The mode is Countdown in the file, but the bad minutes stop the reading before it takes
  // effect, so the description speaks of elapsed time.
  EXPECT_EQ(window->accessibleDescription(), "Elapsed time 00:00:00");
}

TEST_F(StopWatchFrmTest, FrameDescriptionSaysTimeLeftWhenCountingDown) {
  const auto window = MakeWindow();
  // Both modes start at zero here: only the wording tells them apart.
  ClockOf(*window).ClockMode = app::TClockMode::cmCountdown;
  Peer::ApplySettings(*window);
  EXPECT_EQ(window->accessibleDescription(), "Time left 00:00:00");
  ClockOf(*window).PresetMinutes = 5;
  Peer::ApplySettings(*window);
  EXPECT_EQ(window->accessibleDescription(), "Time left 00:05:00");
}

TEST(ClockDescription, NamesTheModeAndJoinsTheFieldsWithColons) {
  EXPECT_EQ(ui::ClockDescription(false, "00", "01", "02"), "Elapsed time 00:01:02");
  // The fields come as texts, so three-digit hours pass through as they are.
  EXPECT_EQ(ui::ClockDescription(true, "100", "04", "59"), "Time left 100:04:59");
}

// --- Dialogs while the clock runs --------------------------------------------------------------

struct BehindDialogRow {
  const char* Name;
  std::function<void(TStopWatchFrm&, desktop::QtApplication&)> Open;
};

// A command that was queued while a tick ran used to open its dialog inside the tick's timer
// handler, and the clock then stood still until the dialog closed.
TEST_F(StopWatchFrmTest, ClockKeepsTickingBehindADialogOpenedWhileATickRuns) {
  // Three ways to a modal dialog: a click, a menu item and an exception that Protect catches and
  // shows in a message box.
  const BehindDialogRow rows[] = {
      {"Settings",
       [](TStopWatchFrm& W, desktop::QtApplication&) {
         QTest::mouseClick(W.SettingsPanel, Qt::LeftButton);
       }},
      {"About", [](TStopWatchFrm& W, desktop::QtApplication&) { Trigger(W, "About2"); }},
      {"ErrorBox",
       [](TStopWatchFrm&, desktop::QtApplication& A) {
         A.Protect([] { throw platform::EConvertError("'x' is not a valid integer value"); });
       }},
  };
  // Has the error messages come up as real modal dialogs, which the probe below can find and
  // close.
  modalMessages = true;
  const auto window = MakeWindow();
  window->show();
  QTest::mouseClick(window->StartPanel, Qt::LeftButton);
  for (const BehindDialogRow& row : rows) {
    SCOPED_TRACE(row.Name);
    // The command is queued from inside a tick, as a click that arrives while the clock is read.
    bool queued = false;
    // Runs when the clock reads the time, so within a tick. The flag lets it queue the command
    // once, since the clock reads the time again with each later tick.
    onNow = [&] {
      if (queued) return;
      queued = true;
      QMetaObject::invokeMethod(
          window.get(), [&] { row.Open(*window, application); }, Qt::QueuedConnection);
    };
    std::vector<std::string> atOpen;
    std::vector<std::string> behind;
    bool seen = false;
    // The dialog may block the code that opened it, so a timer of the test's own watches from
    // within the event loop, 5 ms apart.
    QTimer probe;
    probe.setInterval(5);
    QObject::connect(&probe, &QTimer::timeout, [&] {
      QWidget* dialog = QApplication::activeModalWidget();
      if (dialog == nullptr || seen) return;
      seen = true;
      atOpen = Fields(*window);
      // Three seconds are enough to change the fields for certain; the wait then runs the event
      // loop until they do, or until five seconds pass.
      Advance(3'000);
      // The ticks that run behind the dialog show the new time, unless the fields stand still.
      static_cast<void>(QTest::qWaitFor([&] { return Fields(*window) != atOpen; }, 5000));
      behind = Fields(*window);
      dialog->close();
    });
    probe.start();
    // Waits until the probe has seen the dialog and it is gone again; a dialog that never opens
    // fails after five seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return seen && !QApplication::activeModalWidget(); }, 5000));
    probe.stop();
    // The function refers to queued and row, which end with this pass of the loop, so it must not
    // stay set.
    onNow = nullptr;
    EXPECT_NE(behind, atOpen) << "the fields stood still behind the dialog";
    EXPECT_TRUE(window->Timer1->isActive());
  }
}

}  // namespace

// --- Ticks while minimized ---------------------------------------------------------------------

TEST_F(StopWatchFrmTest, MinimizedTicksJustAfterEachSecondAndRestoreShowsTheTimeAtOnce) {
  const auto window = MakeWindow();
  window->show();
  QTest::mouseClick(window->StartPanel, Qt::LeftButton);
  Advance(250);
  Peer::Timer1Timer(*window);

  QTest::mouseClick(window->Panel1, Qt::LeftButton);
  ASSERT_TRUE(application.Minimized());
  EXPECT_TRUE(window->Timer1->isActive());
  EXPECT_TRUE(window->Timer1->isSingleShot());
  // 250 ms have run, so 750 are left to the first whole second, and 2 more make sure it has passed
  // when the tick comes.
  EXPECT_EQ(window->Timer1->interval(), 752) << "2 ms after the first whole second";

  // 1,002 ms in all: the hint shows the first second, and 1,000 more lead to 2,002, again 2 ms
  // after a whole second. Being single-shot, the timer has to be started anew by each tick.
  Advance(752);
  Peer::Timer1Timer(*window);
  EXPECT_EQ(window->TrayIcon1->Hint(), "00:00:01");
  EXPECT_TRUE(window->Timer1->isActive());
  EXPECT_EQ(window->Timer1->interval(), 1000);

  // 4,302 ms in all, which are 4 seconds and 30 hundredths. Restore itself has to read the time,
  // as the test runs no tick here.
  Advance(3'300);
  window->findChild<QAction*>("Restore1")->trigger();
  EXPECT_EQ(Fields(*window), (std::vector<std::string>{"00", "00", "04", "30"}))
      << "the fields catch up before the window is drawn";
  EXPECT_FALSE(window->Timer1->isSingleShot());
  EXPECT_EQ(window->Timer1->interval(), 10);

  QTest::mouseClick(window->StartPanel, Qt::LeftButton);
  QTest::mouseClick(window->Panel1, Qt::LeftButton);
  EXPECT_FALSE(window->Timer1->isActive()) << "a stopped clock has no ticks, hidden or not";
}

TEST_F(StopWatchFrmTest, CountdownThatEndsAsTheWindowComesBackEndsOnce) {
  const auto window = MakeTwoSecondCountdown();
  window->show();
  QTest::mouseClick(window->StartPanel, Qt::LeftButton);
  QTest::mouseClick(window->Panel1, Qt::LeftButton);
  // The end falls due while the window is hidden, and no tick has seen it: Restore finds it while
  // catching up. A single beep shows that nothing in the restoring ends the countdown a second
  // time.
  Advance(1'005);
  window->findChild<QAction*>("Restore1")->trigger();
  EXPECT_EQ(beeps, std::vector<platform::UINT>{0});
  EXPECT_EQ(window->StartPanel->Caption(), "Start");
  EXPECT_FALSE(window->Timer1->isActive());
  EXPECT_EQ(Fields(*window), (std::vector<std::string>{"00", "00", "02", "00"}));
}

// --- Drawing of the time fields ----------------------------------------------------------------

// What is on screen: the window's backing store, changed by every repaint since the first.
QImage OnScreen(QWidget& Window) {
  // Repaints are queued, so the event loop must run them before the screen is read. The picture
  // comes from the screen and not from QWidget::grab(), which would draw the window afresh and
  // hide a field that had not been repainted.
  QCoreApplication::processEvents();
  return Window.screen()->grabWindow(Window.winId()).toImage();
}

// The window's image with every time field drawn by a plain label in its place instead.
QImage AsPlainLabelsDrawIt(QWidget& Window, const std::vector<QLabel*>& Fields) {
  // The object has to live until the picture is taken, so it is a named local and the screen is
  // read within this function.
  const test_support::PlainLabelsInstead plain(Window, Fields);
  return OnScreen(Window);
}

struct DrawingRow {
  const char* Name;
  std::int32_t Hours, Minutes, Seconds;
  const char* Hundredths;
};

TEST_F(StopWatchFrmTest, TimeFieldsRepaintAloneAndShowWhatPlainLabelsWould) {
  // The last two rows hold values no running clock reaches, such as 150 minutes or 5678 seconds,
  // to make the fields overflow into their neighbours.
  const DrawingRow rows[] = {
      {"two digits each", 7, 59, 30, "37"},
      {"three digits reach over the colons", 100, 150, 199, "99"},
      {"four digits reach into the next field", 1000, 1234, 5678, "01"},
  };
  const auto window = MakeWindow();
  window->move(50, 50);
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  const std::vector<QLabel*> fields{window->SecondsLabel, window->MinutesLabel, window->HoursLabel,
                                    window->TenthSecondLabel};
  for (const DrawingRow& row : rows) {
    SCOPED_TRACE(row.Name);
    ClockOf(*window).ClockMode = app::TClockMode::cmCountdown;
    ClockOf(*window).PresetHours = row.Hours;
    ClockOf(*window).PresetMinutes = row.Minutes;
    ClockOf(*window).PresetSeconds = row.Seconds;
    Peer::ApplySettings(*window);
    // The presets have no hundredths, so these go straight to the label, after ApplySettings has
    // set the other fields.
    window->TenthSecondLabel->setText(QString::fromLatin1(row.Hundredths));

    // Taken before the comparison picture, while the window's own fields are still in place.
    const QImage shown = OnScreen(*window);
    EXPECT_TRUE(shown == AsPlainLabelsDrawIt(*window, fields));
  }
}

struct RotationRow {
  const char* Name;
  double Degrees;
};

TEST(CaptionRotationTest, TurnsAsThePainterWould) {
  const RotationRow rows[] = {
      {"the settings caption's tilt", 4},
      {"clockwise", -4},
      {"a right angle", 90},
      {"past a right angle", 135},
      {"past a half turn", 200},
      {"clockwise past a right angle", -170},
      {"more than a turn", 724},
      {"no turn", 0},
  };
  for (const RotationRow& row : rows) {
    SCOPED_TRACE(row.Name);
    // CaptionRotation counts degrees anticlockwise, while QTransform::rotate, with y pointing
    // down, turns clockwise for a positive angle; hence the minus sign. 724 is two full turns and
    // 4 degrees, so it must give the same as 4.
    const QTransform expected = QTransform().rotate(-row.Degrees);
    const QTransform actual = ui::CaptionRotation(row.Degrees);
    // Sines and cosines found in different ways may differ in the last bits, so the four numbers
    // are compared within 1e-12.
    EXPECT_NEAR(actual.m11(), expected.m11(), 1e-12);
    EXPECT_NEAR(actual.m12(), expected.m12(), 1e-12);
    EXPECT_NEAR(actual.m21(), expected.m21(), 1e-12);
    EXPECT_NEAR(actual.m22(), expected.m22(), 1e-12);
  }
}

// --- In the user's language ---------------------------------------------------------------------

TEST_F(StopWatchFrmTest, InGermanTheClockShowsGermanCaptionsTipsMenusAndNotices) {
  const ui::Translations german({QStringLiteral("de-DE")}, Catalogues());
  // A request for de-DE has to settle on the catalogue de. Without this check, a catalogue that
  // was not found would show up only as a list of wrong captions.
  ASSERT_EQ(test_support::ShownLanguage(), "de");
  const auto window = MakeTwoSecondCountdown();
  EXPECT_EQ(window->ResetPanel->Caption(), "Reset") << "Zur\u00fccksetzen would not fit";
  EXPECT_EQ(window->ResetPanel->toolTip(), QString::fromUtf8("Zur\u00fccksetzen (R)"));
  // Checked only up to the bracket, as the name of the key follows there.
  EXPECT_TRUE(window->StartPanel->toolTip().startsWith(QStringLiteral("Starten oder stoppen (")));
  EXPECT_EQ(window->Panel1->accessibleName(), "Minimieren");
  using Items = std::vector<std::pair<std::string, std::string>>;
  EXPECT_EQ(ItemsOf(window->PopupMenu1), (Items{{"Restore1", "Wiederherstellen"},
                                                {"Settings1", "Einstellungen"},
                                                {"N1", "-"},
                                                {"WebSite1", "Website"},
                                                {"About1", "\u00dcber"},
                                                {"N2", "-"},
                                                {"Close1", "Beenden"}}));
  QTest::mouseClick(window->StartPanel, Qt::LeftButton);
  EXPECT_EQ(window->StartPanel->Caption(), "Stopp");
  Advance(10);
  Peer::Timer1Timer(*window);
  Advance(1000);
  Peer::Timer1Timer(*window);
  EXPECT_EQ(window->StartPanel->Caption(), "Start");
  EXPECT_EQ(notices, (std::vector<Message>{{"Countdown abgelaufen", "00:00:02 sind abgelaufen"}}));
  EXPECT_EQ(window->accessibleDescription(), "Verbleibende Zeit 00:00:02");
}

// The engine decides by its English words: a translated caption must still stop what it started.
TEST_F(StopWatchFrmTest, InFrenchStartAndStopAlternateUnderTheirFrenchCaptions) {
  const ui::Translations french({QStringLiteral("fr-FR")}, Catalogues());
  const auto window = MakeWindow();
  EXPECT_EQ(window->StartPanel->Caption(), QString::fromUtf8("D\u00e9part"));
  // Two clicks, told apart only by what the first one left behind: the first must start Timer1 and
  // the second stop it, with the captions in French.
  Peer::StartPanelClick(*window);
  EXPECT_EQ(window->StartPanel->Caption(), QString::fromUtf8("Arr\u00eat"));
  EXPECT_TRUE(window->Timer1->isActive());
  Peer::StartPanelClick(*window);
  EXPECT_EQ(window->StartPanel->Caption(), QString::fromUtf8("D\u00e9part"));
  EXPECT_FALSE(window->Timer1->isActive());
}

TEST_F(StopWatchFrmTest, InGermanAnErrorBoxCarriesAGermanCaption) {
  const ui::Translations german({QStringLiteral("de")}, Catalogues());
  // No window is made here: the caption comes from the application object itself.
  application.ShowUnhandledException(platform::EOutOfResources("x"), "StopWatch");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].Caption, "Anwendungsfehler");
}

TEST_F(StopWatchFrmTest, InHebrewTheMenusMirrorButTheClockFaceKeepsItsPlaces) {
  // Made before the Hebrew catalogue is installed, and its geometry copied, so there is a
  // left-to-right layout to compare with.
  const auto english = MakeWindow();
  const QRect hoursInEnglish = english->HoursLabel->geometry();
  const ui::Translations hebrew({QStringLiteral("he")}, Catalogues());
  ASSERT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);
  const auto window = MakeWindow();
  EXPECT_EQ(window->StartPanel->Caption(), QString::fromUtf8("\u05d4\u05ea\u05d7\u05dc"));
  // Qt widgets take the application's direction unless told otherwise, so the clock face needs a
  // direction of its own to keep hours, minutes and seconds in their places, while the menu
  // follows the language.
  EXPECT_EQ(window->layoutDirection(), Qt::LeftToRight);
  EXPECT_EQ(window->HoursLabel->layoutDirection(), Qt::LeftToRight);
  EXPECT_EQ(window->HoursLabel->geometry(), hoursInEnglish);
  EXPECT_EQ(window->PopupMenu1->layoutDirection(), Qt::RightToLeft);
}

// A caption wider than its panel would be cut at both ends: each catalogue keeps the English word
// or a shorter one there, and the tooltip says it in full.
TEST_F(StopWatchFrmTest, EveryLanguagesRunAndResetCaptionsFitTheirPanels) {
  // The widths are measured with the fonts the program brings along, so the result does not hang
  // on those of the machine.
  ASSERT_TRUE(ui::AddBundledFonts());
  const QStringList languages = test_support::BuiltInLanguages();
  ASSERT_FALSE(languages.isEmpty());
  for (const QString& language : languages) {
    SCOPED_TRACE(language.toStdString());
    const ui::Translations translations({language}, Catalogues());
    // Makes sure that this language is really in use; falling back to another would let the test
    // measure the wrong words.
    ASSERT_EQ(test_support::ShownLanguage(), language);
    const auto window = MakeWindow();
    const auto expectFits = [](const ui::PanelButton& Panel) {
      // Inside the one-pixel bevel on each side.
      const int room = Panel.width() - 2;
      // A panel 44 wide leaves 42 for the caption.
      const int width = QFontMetrics(Panel.font()).horizontalAdvance(Panel.Caption());
      EXPECT_LE(width, room) << Panel.Caption().toStdString();
      EXPECT_FALSE(Panel.toolTip().isEmpty());
    };
    expectFits(*window->StartPanel);
    expectFits(*window->ResetPanel);
    // The start panel has two captions, so it is measured again while the clock runs; the second
    // click stops the clock before the window goes.
    Peer::StartPanelClick(*window);
    expectFits(*window->StartPanel);
    Peer::StartPanelClick(*window);
  }
}
