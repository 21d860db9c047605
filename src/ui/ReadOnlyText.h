// SPDX-License-Identifier: MIT
// The text assistive technologies may read of a control but not change.
#pragma once

#include <QAccessible>
#include <QPoint>
#include <QRect>
#include <QString>

namespace ui {

// The text interface of a control that shows a short text nobody types into: no caret to move,
// no selection to make. Selected says whether the whole text counts as selected, as in a box one
// types into after a choice from its list (screen readers speak a new text that is selected).
class ReadOnlyText : public QAccessibleTextInterface {
 public:
  explicit ReadOnlyText(bool Selected) : selected_(Selected) {}

  QString text(int StartOffset, int EndOffset) const override;
  int characterCount() const override;
  void selection(int SelectionIndex, int* StartOffset, int* EndOffset) const override;
  int selectionCount() const override;
  int cursorPosition() const override;
  QString attributes(int Offset, int* StartOffset, int* EndOffset) const override;
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  void setCursorPosition(int) override {}
  void scrollToSubstring(int, int) override {}

 protected:
  // The text as shown now.
  virtual QString ShownText() const = 0;

 private:
  bool selected_;
};

}  // namespace ui
