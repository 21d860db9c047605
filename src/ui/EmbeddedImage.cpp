#include "ui/EmbeddedImage.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>

namespace ui {

QImage EmbeddedImage(const QString& Name) {
  QImageReader reader(QStringLiteral(":/") + Name, QFileInfo(Name).suffix().toLatin1());
  reader.setAutoDetectImageFormat(false);
  return reader.read();
}

}  // namespace ui
