// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDBusMetaType>
#include <QMenu>
#include <QSignalSpy>
#include <string>
#include <vector>

#include "desktop/DBusMenu.h"

namespace {

using desktop::DBusMenu;
using desktop::MenuLayout;

// Calls the exported menu's methods directly, the way a tray host would over D-Bus, and compares
// the answers with a real QMenu of two items and a separator. Layout fetches the tree, and Labels
// and IdOf search its top level. Clicks and change signals are held back until the event loop
// runs, so tests that look for them call processEvents first. The last test checks the D-Bus
// signatures of the types instead.
class DBusMenuTest : public ::testing::Test {
 protected:
  // Runs once before the suite's first test. Without it QDBusMetaType has no signature for the
  // menu types.
  static void SetUpTestSuite() { desktop::RegisterMenuTypes(); }

  // The exporter was built with the fixture, when the menu was still empty, so it has to notice
  // actions that are added later.
  void SetUp() override {
    restore = menu.addAction("&Restore");
    menu.addSeparator();
    exit = menu.addAction("E&xit");
  }

  // By default this asks for the root, number 0, and with depth -1 for everything below it. The
  // empty list passed on puts no limit on the properties returned.
  MenuLayout Layout(int Parent = 0, int Depth = -1) {
    MenuLayout layout;
    exported.GetLayout(Parent, Depth, {}, layout);
    return layout;
  }
  std::vector<QString> Labels() {
    std::vector<QString> labels;
    for (const MenuLayout& child : Layout().Children) {
      // A separator is told by its type, not by a label, and shows as "-" in the list.
      labels.push_back(child.Properties.value("type").toString() == "separator"
                           ? QStringLiteral("-")
                           : child.Properties.value("label").toString());
    }
    return labels;
  }
  // Expects the label as exported, "E_xit" and not "E&xit". Items have numbers above 0 and the
  // root has 0, so -1 cannot be mistaken for either.
  int IdOf(const QString& Label) {
    for (const MenuLayout& child : Layout().Children) {
      if (child.Properties.value("label").toString() == Label) return child.Id;
    }
    return -1;
  }

  QMenu menu;
  QAction* restore = nullptr;
  QAction* exit = nullptr;
  // Declared after the menu it refers to, so it is built once the menu exists and destroyed before
  // the menu goes.
  DBusMenu exported{menu};
};

TEST_F(DBusMenuTest, TheLayoutIsARootHoldingTheMenusItemsWithTheHostsMnemonics) {
  const MenuLayout layout = Layout();
  EXPECT_EQ(layout.Id, 0);
  EXPECT_EQ(layout.Properties.value("children-display").toString(), "submenu");
  EXPECT_EQ(Labels(), (std::vector<QString>{"_Restore", "-", "E_xit"}));
  for (const MenuLayout& child : layout.Children) {
    EXPECT_GT(child.Id, 0);
    EXPECT_TRUE(child.Properties.value("enabled").toBool());
    EXPECT_TRUE(child.Properties.value("visible").toBool());
    EXPECT_TRUE(child.Children.empty());
  }
}

TEST_F(DBusMenuTest, UnderscoresAreDoubledAndADisabledItemSaysSo) {
  // Hosts mark a mnemonic with an underscore, so a literal one is doubled, while Qt's "&&" means
  // one literal ampersand: "a_b && c" becomes "a__b & c".
  QAction* plain = menu.addAction("a_b && c");
  plain->setEnabled(false);
  EXPECT_EQ(Labels().back(), "a__b & c");
  EXPECT_FALSE(Layout().Children.back().Properties.value("enabled").toBool());
}

TEST_F(DBusMenuTest, AnItemKeepsItsNumberWhenTheMenuIsOfferedAgain) {
  const int before = IdOf("E_xit");
  // actions() returns its own list, so removing items does not disturb the loop. removeAction does
  // not delete them, which lets the same QAction objects be added again below.
  for (QAction* action : menu.actions()) menu.removeAction(action);
  // Reading the layout here makes the exporter answer once without the items, so their numbers
  // have to survive a real absence.
  EXPECT_TRUE(Layout().Children.empty());
  menu.addAction(restore);
  menu.addAction(exit);
  EXPECT_EQ(IdOf("E_xit"), before);
}

TEST_F(DBusMenuTest, AClickTriggersTheItemOnceTheLoopRunsAndOtherEventsDoNothing) {
  QSignalSpy exits(exit, &QAction::triggered);
  const int id = IdOf("E_xit");
  exported.Event(id, "hovered", QDBusVariant(0), 0);
  exported.Event(id, "clicked", QDBusVariant(0), 0);
  EXPECT_EQ(exits.count(), 0) << "triggered inside the host's call";
  QCoreApplication::processEvents();
  EXPECT_EQ(exits.count(), 1);
}

TEST_F(DBusMenuTest, AGroupOfEventsNamesTheItemsThereAreNot) {
  QSignalSpy restores(restore, &QAction::triggered);
  // One known and one unknown item in the same call: 999 must come back as unknown without
  // stopping the click on Restore.
  const QList<int> unknown = exported.EventGroup(
      {{IdOf("_Restore"), "clicked", QDBusVariant(0), 0}, {999, "clicked", QDBusVariant(0), 0}});
  QCoreApplication::processEvents();
  EXPECT_EQ(unknown, QList<int>{999});
  EXPECT_EQ(restores.count(), 1);
}

TEST_F(DBusMenuTest, AnItemsLayoutAndPropertiesAreThoseOfTheRootsChild) {
  const int id = IdOf("E_xit");
  const MenuLayout item = Layout(id);
  EXPECT_EQ(item.Id, id);
  EXPECT_EQ(item.Properties.value("label").toString(), "E_xit");
  // The unknown 999 is left out of the answer without an error, hence a single entry.
  const auto group = exported.GetGroupProperties({id, 999}, {});
  ASSERT_EQ(group.size(), 1);
  EXPECT_EQ(group.front().Properties.value("label").toString(), "E_xit");
  EXPECT_EQ(exported.GetProperty(id, "label").variant().toString(), "E_xit");
}

TEST_F(DBusMenuTest, ItNeverAsksTheHostToFetchAgainBeforeShowing) {
  EXPECT_FALSE(exported.AboutToShow(0));
  // Starts with an entry in it, so the check below proves that the call empties the list.
  QList<int> errors{1};
  EXPECT_TRUE(exported.AboutToShowGroup({0, 1}, errors).isEmpty());
  EXPECT_TRUE(errors.isEmpty());
}

TEST_F(DBusMenuTest, ChangesAreAnnouncedOncePerTurnWithANewRevision) {
  QSignalSpy updates(&exported, &DBusMenu::LayoutUpdated);
  MenuLayout layout;
  const uint before = exported.GetLayout(0, -1, {}, layout);
  // Three changes in one turn of the loop must give one signal. The loop has not run since SetUp
  // either, so that signal also covers the filling of the menu.
  menu.removeAction(exit);
  menu.addAction(exit);
  exit->setText("Quit");
  EXPECT_EQ(updates.count(), 0);
  QCoreApplication::processEvents();
  ASSERT_EQ(updates.count(), 1);
  const uint after = updates.front().at(0).toUInt();
  EXPECT_GT(after, before);
  // The signal carries the same revision that GetLayout now returns, so a host can tell whether
  // its layout is current.
  EXPECT_EQ(exported.GetLayout(0, -1, {}, layout), after);
  EXPECT_EQ(updates.front().at(1).toInt(), 0) << "the root changed";
}

TEST_F(DBusMenuTest, TheLayoutGoesOnTheBusAsHostsReadIt) {
  // A D-Bus signature cannot refer to itself, so the children travel as an array of variants (av),
  // each wrapping a layout.
  EXPECT_STREQ(QDBusMetaType::typeToSignature(QMetaType::fromType<MenuLayout>()), "(ia{sv}av)");
  EXPECT_STREQ(QDBusMetaType::typeToSignature(QMetaType::fromType<QList<desktop::MenuEvent>>()),
               "a(isvu)");
}

}  // namespace
