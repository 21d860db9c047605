// SPDX-License-Identifier: MIT
// The dialogs' face and the captions set in it.
#pragma once

#include <QFont>
#include <QLabel>
#include <QString>
#include <QWidget>

namespace ui {

// The dialogs' face font: Tahoma at 8 points (11 pixels at 96 dpi), drawn with the built-in face
// of its width (ui/BundledFonts.h).
QFont DialogFont();

// A caption set on a label that sizes itself to its text.
void SetAutoSizedCaption(QLabel& Label, const QString& Caption);

// Enlarges a control whose caption the designed size would cut short (a fallback face for Tahoma
// can be wider or taller, and an underline can fall below the designed height); never shrinks it.
void KeepCaptionWhole(QWidget& Control);

}  // namespace ui
