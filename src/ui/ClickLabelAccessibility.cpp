// SPDX-License-Identifier: MIT
#include "ui/ClickLabelAccessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "ui/ClickLabel.h"

namespace ui {

namespace {

class ClickLabelAccessible : public QAccessibleWidget {
 public:
  ClickLabelAccessible(ClickLabel* Label, QAccessible::Role Role)
      : QAccessibleWidget(Label, Role) {}

  QString text(QAccessible::Text Kind) const override {
    if (Kind == QAccessible::Name && widget()->accessibleName().isEmpty()) return Label()->text();
    return QAccessibleWidget::text(Kind);
  }
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& Action) override {
    if (Action == pressAction()) Label()->Click();
  }

 private:
  ClickLabel* Label() const { return static_cast<ClickLabel*>(widget()); }
};

// Asked with the most derived class name first, for every object; only ours are answered.
QAccessibleInterface* ClickLabelFactory(const QString& ClassName, QObject* Object) {
  auto* label = qobject_cast<ClickLabel*>(Object);
  if (label == nullptr) return nullptr;
  if (ClassName == QLatin1String("ui::LinkLabel")) {
    return new ClickLabelAccessible(label, QAccessible::Link);
  }
  if (ClassName == QLatin1String("ui::ClickLabel")) {
    return new ClickLabelAccessible(label, QAccessible::Graphic);
  }
  return nullptr;
}

}  // namespace

void InstallClickLabelAccessibility() {
  // Qt keeps one copy of a factory however often it is installed.
  QAccessible::installFactory(ClickLabelFactory);
}

}  // namespace ui
