// SPDX-License-Identifier: MIT
#include "ui/ListAccessibility.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QKeySequence>

#include "ui/ReadOnlyText.h"

namespace ui {

namespace {

// The text: the chosen item's caption, selected as a whole, as in a box one types into after a
// choice from its list.
class ListBoxAccessible : public QAccessibleWidget, public ReadOnlyText {
 public:
  explicit ListBoxAccessible(QComboBox* Box)
      : QAccessibleWidget(Box, QAccessible::ComboBox), ReadOnlyText(true) {}

  void* interface_cast(QAccessible::InterfaceType Type) override {
    if (Type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(Type);
  }

  // As Qt names a box on Linux: by its choice, with its caption as its label (the box's own
  // accessible name while nothing is chosen). The choice is its value too. Accelerator: the key
  // that opens the list.
  QString text(QAccessible::Text Kind) const override {
    if ((Kind == QAccessible::Name || Kind == QAccessible::Value) &&
        !Box()->currentText().isEmpty()) {
      return Box()->currentText();
    }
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

  using QAccessibleWidget::text;
  using ReadOnlyText::text;

 protected:
  QString ShownText() const override { return Box()->currentText(); }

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
  // Qt keeps one copy of a factory however often it is installed.
  QAccessible::installFactory(ListBoxFactory);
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
