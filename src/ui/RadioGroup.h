// SPDX-License-Identifier: MIT
// A framed column of exclusive choices.
#pragma once

#include <QGroupBox>
#include <QList>
#include <QString>
#include <QStringList>

class QAbstractButton;
class QButtonGroup;

namespace ui {

// A framed column of exclusive choices with an item index; -1 while nothing is chosen. Item i is
// the radio button named Name + "Item" + i.
class TRadioGroup : public QGroupBox {
 public:
  TRadioGroup(QWidget* Parent, const QString& Name, const QString& Caption,
              const QStringList& Items);
  int ItemIndex() const;
  void SetItemIndex(int Index);
  QList<QAbstractButton*> Buttons() const;

 private:
  void KeepOneTabStop();

  QButtonGroup* group_;
};

}  // namespace ui
