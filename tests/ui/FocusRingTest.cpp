// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTest>

#include "ui/FocusRing.h"

namespace {

// The control the frame is shown just outside of, as one sees it; null while none is shown.
QWidget* FramedControl(const QWidget& Dialog, const ui::FocusRing& Ring) {
  // The visibility test comes first because a hidden widget keeps its last geometry, so a frame
  // that has been hidden could still match a control.
  if (!Ring.isVisible()) return nullptr;
  for (QWidget* control : Dialog.findChildren<QWidget*>()) {
    // The ring is skipped so that it never counts as its own target. Its margin is 3 pixels on
    // each side: a control at (10, 10) of 80 x 25 matches a ring at (7, 7) of 86 x 31.
    if (control != &Ring && Ring.geometry() == control->geometry().adjusted(-3, -3, 3, 3))
      return control;
  }
  return nullptr;
}

class FocusRingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dialog_.resize(200, 100);
    first_->setGeometry(10, 10, 80, 25);
    second_->setGeometry(100, 10, 80, 25);
    first_->setFocus();
    dialog_.show();
    dialog_.activateWindow();
    // Keyboard focus exists only in the active window. Failing here with ASSERT keeps the test
    // body from running and reporting misleading focus errors.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog_));
  }

  // Declared first because the members below take it in their initialisers. It is the buttons'
  // parent and deletes them.
  QDialog dialog_;
  QPushButton* first_ = new QPushButton(QStringLiteral("First"), &dialog_);
  QPushButton* second_ = new QPushButton(QStringLiteral("Second"), &dialog_);
  ui::FocusRing* ring_ = new ui::FocusRing(dialog_);
};

TEST_F(FocusRingTest, DialogOpensAsItAlwaysLookedWithoutTheFrame) {
  EXPECT_EQ(QApplication::focusWidget(), first_);
  EXPECT_EQ(FramedControl(dialog_, *ring_), nullptr);
  EXPECT_FALSE(ring_->isVisible());
}

TEST_F(FocusRingTest, TabShowsTheFrameJustOutsideTheNewControlAndAClickHidesIt) {
  QTest::keyClick(&dialog_, Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), second_);
  EXPECT_EQ(FramedControl(dialog_, *ring_), second_);
  EXPECT_EQ(ring_->geometry(), second_->geometry().adjusted(-3, -3, 3, 3));
  EXPECT_TRUE(ring_->testAttribute(Qt::WA_TransparentForMouseEvents));

  QTest::mouseClick(first_, Qt::LeftButton);
  EXPECT_FALSE(ring_->isVisible()) << "the mouse hides it";
}

TEST_F(FocusRingTest, AnyKeyShowsTheFrameWhereTheFocusAlreadyIs) {
  QTest::keyClick(first_, Qt::Key_Shift);
  EXPECT_EQ(FramedControl(dialog_, *ring_), first_);
  // Moved before it gets the focus, so the frame must use the position at that moment: 100 - 3, 50
  // - 3, 80 + 6 and 25 + 6 give the rectangle below.
  second_->move(100, 50);
  second_->setFocus(Qt::OtherFocusReason);
  EXPECT_EQ(FramedControl(dialog_, *ring_), second_)
      << "it follows the focus once the keyboard is in use";
  EXPECT_EQ(ring_->geometry(), QRect(97, 47, 86, 31));
}

TEST_F(FocusRingTest, IsNoControlForAssistiveTechnologies) {
  QTest::keyClick(&dialog_, Qt::Key_Tab);
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&dialog_);
  ASSERT_NE(window, nullptr);
  for (int i = 0; i < window->childCount(); ++i) {
    EXPECT_NE(window->child(i)->object(), ring_) << "child " << i;
  }
  // Only the two buttons count.
  EXPECT_EQ(window->childCount(), 2);
}

}  // namespace
