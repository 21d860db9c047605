// SPDX-License-Identifier: MIT
// Button glyphs cut from a built-in picture strip.
#pragma once

#include <QIcon>
#include <QString>

namespace ui {

// A button glyph: NumGlyphs images side by side (normal, then greyed for the disabled state), the
// colour of the bottom-left pixel drawn transparent. At a device pixel ratio other than 1 the
// glyph is drawn for the device pixels (DrawGlyph) instead of the picture scaled.
QIcon ButtonGlyph(const QString& Name, int NumGlyphs);

}  // namespace ui
