// SPDX-License-Identifier: MIT
// The program's pictures as the build decoded them (resources/embed_pictures.cpp writes the table).
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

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

}  // namespace ui
