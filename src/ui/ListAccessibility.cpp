// SPDX-License-Identifier: MIT
#include "ui/ListAccessibility.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QKeySequence>

namespace ui {

namespace {

class ListBoxAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit ListBoxAccessible(QComboBox* Box) : QAccessibleWidget(Box, QAccessible::ComboBox) {}

  void* interface_cast(QAccessible::InterfaceType Type) override {
    if (Type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(Type);
  }

  // The name is the box's own; the choice is its value. Accelerator: the key that opens the list.
  QString text(QAccessible::Text Kind) const override {
    if (Kind == QAccessible::Value) return Box()->currentText();
    if (Kind == QAccessible::Accelerator) {
      return QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText);
    }
    return QAccessibleWidget::text(Kind);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.expandable = true;
    state.expanded = Box()->view()->isVisible();
    state.collapsed = !state.expanded;
    return state;
  }

  int childCount() const override { return 1; }
  QAccessibleInterface* child(int Index) const override {
    return Index == 0 ? QAccessible::queryAccessibleInterface(Box()->view()) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* Child) const override {
    return Child != nullptr && Child->object() == Box()->view() ? 0 : -1;
  }

  QStringList actionNames() const override { return {showMenuAction()}; }
  void doAction(const QString& Name) override {
    if (Name != showMenuAction()) return;
    if (Box()->view()->isVisible()) {
      Box()->hidePopup();
    } else {
      Box()->showPopup();
    }
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

  // The text: the chosen item's caption, read only and selected as a whole, as in a box one
  // types into after a choice from its list: screen readers speak a new text that is selected.
  QString text(int StartOffset, int EndOffset) const override {
    const QString all = Box()->currentText();
    if (EndOffset < 0 || EndOffset > all.size()) EndOffset = static_cast<int>(all.size());
    if (StartOffset < 0 || StartOffset >= EndOffset) return {};
    return all.mid(StartOffset, EndOffset - StartOffset);
  }
  int characterCount() const override { return static_cast<int>(Box()->currentText().size()); }
  void selection(int, int* StartOffset, int* EndOffset) const override {
    *StartOffset = 0;
    *EndOffset = characterCount();
  }
  int selectionCount() const override { return characterCount() > 0 ? 1 : 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return characterCount(); }
  void setCursorPosition(int) override {}
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int Offset, int* StartOffset, int* EndOffset) const override {
    *StartOffset = Offset;
    *EndOffset = Offset;
    return {};
  }

 private:
  QComboBox* Box() const { return static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* ListBoxFactory(const QString& ClassName, QObject* Object) {
  if (ClassName != QLatin1String("QComboBox")) return nullptr;
  auto* box = qobject_cast<QComboBox*>(Object);
  if (box == nullptr || box->isEditable()) return nullptr;
  return new ListBoxAccessible(box);
}

}  // namespace

void InstallListAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(ListBoxFactory);
    return true;
  }();
  (void)installed;
}

void SpeakChoices(QComboBox& Box) {
  // Told as a new text only: told as a deletion too, the old choice would be read out as a
  // selection deleted.
  QObject::connect(&Box, &QComboBox::currentTextChanged, &Box, [&Box](const QString& Text) {
    if (Text.isEmpty()) return;
    QAccessibleTextInsertEvent event(&Box, 0, Text);
    QAccessible::updateAccessibility(&event);
  });
}

}  // namespace ui
