// SPDX-License-Identifier: MIT
#include "ui/BundledFonts.h"

#include <QFontDatabase>
#include <QString>

namespace ui {

// Registers the font embedded in the resources; Qt answers -1 when it cannot load it.
bool AddBundledFonts() {
  return QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/LiberationSans-Regular.ttf")) !=
         -1;
}

}  // namespace ui
