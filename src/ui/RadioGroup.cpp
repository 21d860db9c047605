// SPDX-License-Identifier: MIT
#include "ui/RadioGroup.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QRadioButton>

namespace ui {

TRadioGroup::TRadioGroup(QWidget* Parent, const QString& Name, const QString& Caption,
                         const QStringList& Items)
    : QGroupBox(Caption, Parent), group_(new QButtonGroup(this)) {
  setObjectName(Name);
  constexpr int Top = 20;
  constexpr int Pitch = 22;
  for (int i = 0; i < Items.size(); ++i) {
    auto* button = new QRadioButton(Items[i], this);
    button->setObjectName(Name + QStringLiteral("Item") + QString::number(i));
    button->setGeometry(8, Top + i * Pitch, 154, 17);
    group_->addButton(button, i);
  }
  connect(group_, &QButtonGroup::idToggled, this, [this] { KeepOneTabStop(); });
  KeepOneTabStop();
}

// Tab enters the group once, at the chosen item (the first while none is chosen); the arrow keys
// move between items.
void TRadioGroup::KeepOneTabStop() {
  QAbstractButton* stop = group_->checkedButton();
  if (!stop && !group_->buttons().isEmpty()) stop = group_->buttons().first();
  for (QAbstractButton* button : group_->buttons())
    button->setFocusPolicy(button == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

int TRadioGroup::ItemIndex() const {
  return group_->checkedId();
}

void TRadioGroup::SetItemIndex(int Index) {
  if (QAbstractButton* button = group_->button(Index)) {
    button->setChecked(true);
    return;
  }
  // An exclusive group refuses to clear its last choice.
  group_->setExclusive(false);
  for (QAbstractButton* button : group_->buttons()) button->setChecked(false);
  group_->setExclusive(true);
}

QList<QAbstractButton*> TRadioGroup::Buttons() const {
  return group_->buttons();
}

}  // namespace ui
