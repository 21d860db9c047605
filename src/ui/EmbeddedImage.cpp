#include "ui/EmbeddedImage.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>

// Q_INIT_RESOURCE declares the registration function where it stands: outside any namespace.
static void RegisterResources() {
  Q_INIT_RESOURCE(resources);
}

namespace ui {

void RegisterEmbeddedPictures() {
  RegisterResources();
}

QImage EmbeddedImage(const QString& Name) {
  RegisterEmbeddedPictures();
  QImageReader reader(QStringLiteral(":/") + Name, QFileInfo(Name).suffix().toLatin1());
  reader.setAutoDetectImageFormat(false);
  return reader.read();
}

}  // namespace ui
