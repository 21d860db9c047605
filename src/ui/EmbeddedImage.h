// SPDX-License-Identifier: MIT
// Pictures built into the program, shown without an image reader: the table of pixels the build
// decoded (resources/embed_pictures.cpp writes it) and each picture of it as an image.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

class QImage;
class QString;

namespace ui {

// One picture, Width by Height pixels, rows from the top; each pixel 0xAARRGGBB, alpha 0xff
// throughout a picture without an alpha channel.
struct EmbeddedPixels {
  std::string_view Name;  // the file name of the picture it was decoded from
  int Width;
  int Height;
  bool HasAlpha;
  const std::uint32_t* Pixels;
};

// Every embedded picture.
std::span<const EmbeddedPixels> EmbeddedPictures();

// The embedded picture decoded from the file Name, or a null image when there is none. 32-bit
// (ARGB32 with an alpha channel, else RGB32), sharing the program's constant pixels until changed.
QImage EmbeddedImage(const QString& Name);

}  // namespace ui
