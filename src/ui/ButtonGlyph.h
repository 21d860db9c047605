// SPDX-License-Identifier: MIT
// Button glyphs cut from a built-in picture strip.
#pragma once

#include <QIcon>
#include <QString>

namespace ui {

// A button glyph: NumGlyphs images side by side (normal, then greyed for the disabled state), the
// colour of the bottom-left pixel drawn transparent.
QIcon ButtonGlyph(const QString& Name, int NumGlyphs);

}  // namespace ui
