// SPDX-License-Identifier: MIT
// The dialogs' button glyphs drawn as shapes, for device pixel ratios other than 1.
#pragma once

#include <QImage>
#include <QSize>
#include <QtGlobal>
#include <optional>

class QString;

namespace ui {

// A glyph as drawn: Normal in its colours, Greyed as a disabled button shows it (the shape in
// dark grey over a white copy a pixel down and to the right).
enum class GlyphLook { Normal, Greyed };

// The glyph the picture file Name holds (ok_glyph.bmp, cancel_glyph.bmp, close_glyph.bmp),
// drawn on a transparent ground at Ratio device pixels a pixel, at the size of one glyph of
// the picture (18 x 18, or 20 x 16 for the door), carrying Ratio as its device pixel ratio. The
// shapes follow the pixel pictures, so the glyph looks the same, only finer. Nothing for another
// name.
std::optional<QImage> DrawGlyph(const QString& Name, GlyphLook Look, qreal Ratio);

}  // namespace ui
