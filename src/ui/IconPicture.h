// SPDX-License-Identifier: MIT
// The application icon as a drawing, for its generator and for sizes no stored picture has.
#pragma once

#include <QImage>

class QPainter;

namespace ui {

// The side of the square PaintIcon draws in.
inline constexpr int IconUnits = 64;

// A stopwatch: a steel case with a crown and a side button, a white dial with twelve ticks and
// one hand, in a square of IconUnits; also the scalable picture.
void PaintIcon(QPainter& Painter);

// The icon Pixels wide and high. Below 20 pixels it is drawn for its size: four ticks instead of
// twelve and every line at least a pixel and a quarter wide, where the whole drawing scaled down
// blurs its ticks into a grey dial.
QImage DrawIcon(int Pixels);

}  // namespace ui
