// SPDX-License-Identifier: MIT
#include "ui/DialogFont.h"

namespace ui {

QFont DialogFont() {
  QFont font;
  // Faces of about Tahoma's width first, so that the designed sizes hold the captions.
  font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"),
                    QStringLiteral("Arial"), QStringLiteral("Nimbus Sans")});
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(11);
  return font;
}

void SetAutoSizedCaption(QLabel& Label, const QString& Caption) {
  Label.setText(Caption);
  Label.adjustSize();
}

void KeepCaptionWhole(QWidget& Control) {
  Control.resize(Control.size().expandedTo(Control.sizeHint()));
}

}  // namespace ui
