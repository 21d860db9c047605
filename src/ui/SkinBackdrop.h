// SPDX-License-Identifier: MIT
// The clock's skin as the picture label below every control, drawn for the device pixels.
#pragma once

#include <QImage>
#include <QLabel>
#include <QRgb>

#include "desktop/Compositing.h"

namespace ui {

// A label that shows the skin at the device pixel ratio it is painted at (SkinAtRatio, through
// ShowForRatio), so that the time fields, which paint their piece of its picture themselves, and
// the skin show the same pixels.
class SkinBackdrop : public QLabel {
 public:
  // Stretched is the skin at the window's size, its ColourKey pixels outside the window's shape.
  // Where a compositor draws the desktop those pixels are shown fully transparent, else as the
  // colour key that the window's shape cuts out.
  SkinBackdrop(QWidget* Parent, QImage Stretched, QRgb ColourKey, desktop::Compositing Compositor);
};

}  // namespace ui
