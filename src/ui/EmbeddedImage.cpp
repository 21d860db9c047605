// SPDX-License-Identifier: MIT
#include "ui/EmbeddedImage.h"

#include <QImage>
#include <QLatin1String>
#include <QString>

namespace ui {

// Takes the first table entry whose name matches exactly, case included.
QImage EmbeddedImage(const QString& Name) {
  for (const EmbeddedPixels& picture : EmbeddedPictures()) {
    if (Name != QLatin1String(picture.Name.data(), static_cast<qsizetype>(picture.Name.size())))
      continue;
    // Wraps the table's pixels without copying, so they must outlive the image; rows are packed,
    // four bytes a pixel.
    return QImage(reinterpret_cast<const uchar*>(picture.Pixels), picture.Width, picture.Height,
                  qsizetype{picture.Width} * 4,
                  picture.HasAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  }
  return {};
}

}  // namespace ui
