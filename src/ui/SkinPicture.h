// SPDX-License-Identifier: MIT
// The clock's skin as a drawing: the face its generator paints and the face at a device pixel
// ratio.
#pragma once

#include <QImage>
#include <QRgb>
#include <QSize>

namespace ui {

// The skin picture's own size; the window stretches it to its size.
inline constexpr QSize SkinPictureSize(134, 80);

// True for a pixel of the skin picture inside its rounded outline; the pixels outside are the
// colour key. The edge is hard, so that no pixel blends the face with the key.
bool InsideSkinOutline(int X, int Y);

// The face's colour at X, Y in the skin picture's pixels; defined inside the outline and beyond.
QRgb SkinFaceColour(double X, double Y);

// The skin for a window drawn at Ratio device pixels a pixel. Stretched is the skin at the window's
// size, whose colour-key pixels give the window its shape: at a ratio of 1 it is the answer itself.
// At any other ratio every device pixel that touches a pixel of the shape is drawn from the face
// at that device pixel's centre, and the rest is the colour key, so the window's shape, scaled by
// the window system, shows only face colours. The image carries Ratio as its device pixel ratio.
QImage SkinAtRatio(const QImage& Stretched, qreal Ratio, QRgb ColourKey);

}  // namespace ui
