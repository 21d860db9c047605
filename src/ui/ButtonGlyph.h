// SPDX-License-Identifier: MIT
// Glyph buttons: their glyphs cut from a built-in picture strip, and their captions kept whole.
#pragma once

#include <QString>

class QPushButton;

namespace ui {

// Gives Button the glyph of the built-in picture Name: NumGlyphs images side by side (normal,
// then greyed for the disabled state), the colour of the bottom-left pixel drawn transparent,
// shown at the size of one. At a device pixel ratio other than 1 the glyph is drawn for the
// device pixels (DrawGlyph) instead of the picture scaled. The glyph is left out where it and the
// caption together would not fit Button's width, so that a longer translated caption is never
// cut: the words say more than the picture. A caption in a right-to-left script goes without its
// glyph too: Qt 6.4 draws such a caption at the button's far edge, away from the glyph. Call once
// caption and size are set.
void SetGlyph(QPushButton& Button, const QString& Name, int NumGlyphs);

}  // namespace ui
