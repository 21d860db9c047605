// SPDX-License-Identifier: MIT
// The clock face's fonts, time fields and panels.
#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QRect>
#include <QString>
#include <QWidget>

#include "ui/PanelButton.h"

namespace ui {

// The width and height a time field has while it shows two digits.
inline constexpr int TimeFieldWidth = 20;
inline constexpr int TimeFieldHeight = 24;

// The window font stands in for a small bitmap sans face of 11-pixel characters.
QFont WindowFont(int PixelSize);

// The time fields need a face whose digits share one width narrow enough that "00" fits their
// 20 pixels at a character height of 19 pixels, so that the numbers never jump as they change.
QFont TimeFieldFont();

// Names, places and dresses a label of the clock face. AccessibleName: what a time field counts,
// the name assistive technologies know it by while its digits change. Empty for the colons.
QLabel* MakeLabel(QLabel* Label, const char* Name, const QRect& Geometry,
                  const QString& AccessibleName = {});

// A panel button of the clock face, named and placed, in the window font of FontPixels.
PanelButton* MakePanel(QWidget* Parent, const char* Name, const QRect& Geometry,
                       const QString& Caption, const QColor& Colour, PanelButton::Bevel Edge,
                       int FontPixels);

}  // namespace ui
