// SPDX-License-Identifier: MIT
// Pictures built into the program, shown without an image reader.
#pragma once

class QImage;
class QString;

namespace ui {

// The embedded picture decoded from the file Name, or a null image when there is none. 32-bit
// (ARGB32 with an alpha channel, else RGB32), sharing the program's constant pixels until changed.
QImage EmbeddedImage(const QString& Name);

}  // namespace ui
