// SPDX-License-Identifier: MIT
#include "ui/ComboBoxes.h"

#include <QApplication>
#include <QComboBox>
#include <QProxyStyle>
#include <QStyleFactory>

namespace ui {

void SetItemIndex(QComboBox& Box, int Index) {
  Box.setCurrentIndex(Index >= 0 && Index < Box.count() ? Index : -1);
}

namespace {

// The application's style in every respect but one: lists drop down instead of popping up.
class DropDownListStyle : public QProxyStyle {
 public:
  DropDownListStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

  int styleHint(StyleHint Hint, const QStyleOption* Option, const QWidget* Widget,
                QStyleHintReturn* ReturnData) const override {
    if (Hint == SH_ComboBox_Popup) return 0;
    return QProxyStyle::styleHint(Hint, Option, Widget, ReturnData);
  }
};

}  // namespace

void DropDownBelow(QComboBox& Box) {
  auto* style = new DropDownListStyle;
  style->setParent(&Box);
  Box.setStyle(style);
}

}  // namespace ui
