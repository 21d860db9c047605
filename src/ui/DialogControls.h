// SPDX-License-Identifier: MIT
// The dialogs' frame and face, and the placing and sizing of their child controls.
#pragma once

#include <QDialog>
#include <QFont>
#include <QLabel>
#include <QLatin1String>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStyle>
#include <QWidget>

namespace ui {

// Fixed size, a caption bar with the close box only.
inline constexpr Qt::WindowFlags FixedDialogBorder = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint |
                                                     Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                     Qt::WindowCloseButtonHint;

// Names and titles a dialog made with FixedDialogBorder, gives it the dialogs' face and the fixed
// Size and keeps it at the desktop's centre each time it shows. Run it with desktop::RunModal.
void SetUpFixedDialog(QDialog& Dialog, const char* Name, const QString& Title, const QSize& Size);

// Places Control at Geometry in its parent, mirrored in a right-to-left parent.
inline void PlaceInParent(QWidget& Control, const QRect& Geometry) {
  const QWidget* parent = Control.parentWidget();
  Control.setGeometry(QStyle::visualRect(parent->layoutDirection(), parent->rect(), Geometry));
}

// A child control with its object name and place in its parent, as PlaceInParent puts it.
template <class Control>
Control* MakeControl(QWidget* Parent, const char* Name, const QRect& Geometry) {
  auto* control = new Control(Parent);
  control->setObjectName(QLatin1String(Name));
  PlaceInParent(*control, Geometry);
  return control;
}

// The dialogs' face font: Tahoma at 8 points (11 pixels at 96 dpi), drawn with the built-in face
// of its width (ui/BundledFonts.h).
QFont DialogFont();

// A caption set on a label that sizes itself to its text.
void SetAutoSizedCaption(QLabel& Label, const QString& Caption);

// Enlarges a control whose caption the designed size would cut short (a fallback face for Tahoma
// can be wider or taller, and an underline can fall below the designed height); never shrinks it.
void KeepCaptionWhole(QWidget& Control);

}  // namespace ui
