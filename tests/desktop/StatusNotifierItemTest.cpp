// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QDBusMetaType>
#include <QPixmap>
#include <QSignalSpy>
#include <ostream>
#include <string>
#include <vector>

#include "desktop/StatusNotifierItem.h"

namespace {

using desktop::StatusNotifierItem;

// Checks the tray item as a host on D-Bus would meet it: its properties, its change signals, the
// wire types of its pictures and tip, and the clicks it passes on. The fixture gives the item two
// callbacks, one that records activations and one that says whether a watcher is listening. Tests
// call the item directly and read it back through Qt properties and signal spies.
class StatusNotifierItemTest : public ::testing::Test {
 protected:
  // Runs once before the suite's first test, so that the item's own types are known to Qt's D-Bus
  // code by then.
  static void SetUpTestSuite() { desktop::RegisterItemTypes(); }

  std::vector<QSystemTrayIcon::ActivationReason> activations;
  // The item's callback reads this at each call, so a test can change it after the item is built.
  bool heard = true;
  StatusNotifierItem item{
      "Quorbel StopWatch", QDBusObjectPath("/MenuBar"),
      [this](QSystemTrayIcon::ActivationReason Reason) { activations.push_back(Reason); },
      [this] { return heard; }};
};

// Found on every StatusNotifierItem host: the item was named "StopWatch".
TEST_F(StatusNotifierItemTest, TellsTheHostsItsTitleMenuAndKind) {
  EXPECT_EQ(item.property("Title").toString(), "Quorbel StopWatch");
  EXPECT_EQ(item.property("Id").toString(), "Quorbel StopWatch");
  EXPECT_EQ(item.property("Category").toString(), "ApplicationStatus");
  EXPECT_EQ(item.property("Status").toString(), "Active");
  EXPECT_FALSE(item.property("ItemIsMenu").toBool()) << "a left click would open the menu";
  EXPECT_EQ(item.property("Menu").value<QDBusObjectPath>().path(), "/MenuBar");
}

TEST_F(StatusNotifierItemTest, TheTipIsTheRecordsTipAsItsTitle) {
  QSignalSpy tips(&item, &StatusNotifierItem::NewToolTip);
  item.SetToolTip("00:01:02");
  // The same tip a second time must not raise the signal again, hence the count of one below.
  item.SetToolTip("00:01:02");
  const desktop::ItemToolTip tip = item.property("ToolTip").value<desktop::ItemToolTip>();
  EXPECT_EQ(tip.Title, "00:01:02");
  EXPECT_EQ(tip.Text, "");
  EXPECT_EQ(tips.count(), 1) << "an unchanged tip was announced again";
}

// Minimized into an XEmbed tray, the item woke the program each second to announce a tip that no
// watcher could hear.
TEST_F(StatusNotifierItemTest, WithNoWatcherToHearThemChangesAreKeptButNotAnnounced) {
  // Set before the changes: both properties must still take the new values while neither signal is
  // sent.
  heard = false;
  QSignalSpy tips(&item, &StatusNotifierItem::NewToolTip);
  QSignalSpy icons(&item, &StatusNotifierItem::NewIcon);
  item.SetToolTip("00:01:02");
  QPixmap red(16, 16);
  red.fill(QColor(255, 0, 0));
  item.SetIcon(QIcon(red));
  EXPECT_EQ(item.property("ToolTip").value<desktop::ItemToolTip>().Title, "00:01:02");
  EXPECT_FALSE(item.property("IconPixmap").value<QList<desktop::ItemPixmap>>().isEmpty());
  EXPECT_EQ(tips.count(), 0);
  EXPECT_EQ(icons.count(), 0);
}

TEST_F(StatusNotifierItemTest, ThePicturesAreArgbInNetworkByteOrderAtThePanelsSizes) {
  QPixmap red(48, 48);
  red.fill(QColor(255, 0, 0));
  QSignalSpy icons(&item, &StatusNotifierItem::NewIcon);
  item.SetIcon(QIcon(red));

  const auto pixmaps = item.property("IconPixmap").value<QList<desktop::ItemPixmap>>();
  std::vector<int> sizes;
  for (const desktop::ItemPixmap& pixmap : pixmaps) {
    sizes.push_back(pixmap.Width);
    EXPECT_EQ(pixmap.Height, pixmap.Width);
    // Four bytes a pixel, so the 16 by 16 picture holds 1024. A wrong size ends the test here,
    // before the first pixel is read.
    ASSERT_EQ(pixmap.Pixels.size(), pixmap.Width * pixmap.Height * 4);
    // The length is given because the zero bytes would otherwise end the literal early. Opaque red
    // is ff for alpha and red, 00 for green and blue.
    EXPECT_EQ(pixmap.Pixels.left(4), QByteArray("\xff\xff\x00\x00", 4))
        << "alpha, red, green, blue";
  }
  EXPECT_EQ(sizes, (std::vector<int>{16, 22, 24, 32, 48}));
  // Five sizes are made from one icon, but the change is announced once.
  EXPECT_EQ(icons.count(), 1);
}

struct MarshalRow {
  const char* Name;
  QMetaType Type;
  const char* Signature;
};
void PrintTo(const MarshalRow& Row, std::ostream* Out) {
  *Out << Row.Name;
}

class ItemTypesTest : public ::testing::TestWithParam<MarshalRow> {
 protected:
  static void SetUpTestSuite() { desktop::RegisterItemTypes(); }
};

TEST_P(ItemTypesTest, GoOnTheBusWithTheSignaturesHostsRead) {
  // In D-Bus terms "(iiay)" is a struct of two 32-bit integers and a byte array, here width,
  // height and pixels. The tip carries an array of the same structs between its strings.
  EXPECT_STREQ(QDBusMetaType::typeToSignature(GetParam().Type), GetParam().Signature);
}

INSTANTIATE_TEST_SUITE_P(
    Types, ItemTypesTest,
    ::testing::Values(
        MarshalRow{"Pixmaps", QMetaType::fromType<QList<desktop::ItemPixmap>>(), "a(iiay)"},
        MarshalRow{"ToolTip", QMetaType::fromType<desktop::ItemToolTip>(), "(sa(iiay)ss)"}),
    [](const ::testing::TestParamInfo<MarshalRow>& info) { return std::string(info.param.Name); });

struct ClickRow {
  const char* Name;
  // A pointer to a member function lets one test body make all three calls.
  void (StatusNotifierItem::*Call)(int, int);
  QSystemTrayIcon::ActivationReason Reason;
};
void PrintTo(const ClickRow& Row, std::ostream* Out) {
  *Out << Row.Name;
}

// The base fixture already derives from Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class ItemClickTest : public StatusNotifierItemTest,
                      public ::testing::WithParamInterface<ClickRow> {};

TEST_P(ItemClickTest, ReachesTheIconAsTheActivationOfATrayIcon) {
  (item.*GetParam().Call)(10, 20);
  // Comparing the whole list also proves that one click gives exactly one activation.
  EXPECT_EQ(activations, (std::vector<QSystemTrayIcon::ActivationReason>{GetParam().Reason}));
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, ItemClickTest,
    ::testing::Values(ClickRow{"LeftClickIsATrigger", &StatusNotifierItem::Activate,
                               QSystemTrayIcon::Trigger},
                      ClickRow{"MiddleClickIsAMiddleClick", &StatusNotifierItem::SecondaryActivate,
                               QSystemTrayIcon::MiddleClick},
                      ClickRow{"AHostWithoutMenuAsksForTheContext",
                               &StatusNotifierItem::ContextMenu, QSystemTrayIcon::Context}),
    [](const ::testing::TestParamInfo<ClickRow>& info) { return std::string(info.param.Name); });

TEST_F(StatusNotifierItemTest, ScrollingDoesNothing) {
  // The fixture's callback would have recorded an activation, so an empty list shows that the
  // scroll was dropped.
  item.Scroll(120, "vertical");
  EXPECT_TRUE(activations.empty());
}

}  // namespace
