// SPDX-License-Identifier: MIT
// The dialogs' frame and the placing of their child controls.
#pragma once

#include <QDialog>
#include <QLatin1String>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

namespace ui {

// Fixed size, a caption bar with the close box only.
inline constexpr Qt::WindowFlags FixedDialogBorder = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint |
                                                     Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                     Qt::WindowCloseButtonHint;

// Names and titles a dialog made with FixedDialogBorder, gives it the dialogs' face and the fixed
// Size and keeps it at the desktop's centre each time it shows. Run it with desktop::RunModal.
void SetUpFixedDialog(QDialog& Dialog, const char* Name, const QString& Title, const QSize& Size);

// A child control with its object name and place in its parent.
template <class Control>
Control* MakeControl(QWidget* Parent, const char* Name, const QRect& Geometry) {
  auto* control = new Control(Parent);
  control->setObjectName(QLatin1String(Name));
  control->setGeometry(Geometry);
  return control;
}

}  // namespace ui
