// Pictures built into the program, read without waking every image plugin.
#pragma once

class QImage;
class QString;

namespace ui {

// Registers the pictures, which live in a static library. Registering again is harmless.
void RegisterEmbeddedPictures();

// Reads an embedded picture (":/" + Name) with the reader of the format its name ends in, alone.
// Left to guess, Qt tries every image plugin there is on it, which loads them all and their
// libraries for good. A null image when the picture is missing or unreadable.
QImage EmbeddedImage(const QString& Name);

}  // namespace ui
