// SPDX-License-Identifier: MIT
// A glyph button's caption kept whole and readable in every language.
#pragma once

class QPushButton;

namespace ui {

// Leaves Button's glyph out where the glyph and the caption together would not fit its width, so
// that a longer translated caption is never cut: the words say more than the picture. A caption in
// a right-to-left script goes without its glyph too: Qt 6.4 draws such a caption at the button's
// far edge, away from the glyph. Call once caption, glyph and size are set.
void FitGlyphAndCaption(QPushButton& Button);

}  // namespace ui
