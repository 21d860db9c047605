// SPDX-License-Identifier: MIT
// The dialogs' frame and the placing of their child controls.
#pragma once

#include <QLatin1String>
#include <QRect>
#include <QWidget>

namespace ui {

// Fixed size, a caption bar with the close box only.
inline constexpr Qt::WindowFlags FixedDialogBorder = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint |
                                                     Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                     Qt::WindowCloseButtonHint;

// A child control with its object name and place in its parent.
template <class Control>
Control* MakeControl(QWidget* Parent, const char* Name, const QRect& Geometry) {
  auto* control = new Control(Parent);
  control->setObjectName(QLatin1String(Name));
  control->setGeometry(Geometry);
  return control;
}

}  // namespace ui
