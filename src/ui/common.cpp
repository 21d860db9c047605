/*
 * Opens the web site through the shell and decodes pictures from Qt's embedded resources.
 */
#include "ui/common.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QWidget>

namespace ui {

void OpenWebSite(QWidget& Window, platform::IShellExecute& Shell) {
  Shell.ShellExecuteA(static_cast<platform::HWND>(Window.winId()), "Open", WebSiteAddress, nullptr,
                      nullptr, platform::SW_SHOWNORMAL);
}

QImage EmbeddedImage(const QString& Name) {
  QImageReader reader(QStringLiteral(":/") + Name, QFileInfo(Name).suffix().toLatin1());
  // Needed besides the format argument, which alone would only be tried first.
  reader.setAutoDetectImageFormat(false);
  return reader.read();
}

}  // namespace ui
