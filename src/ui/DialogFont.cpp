// SPDX-License-Identifier: MIT
#include "ui/DialogFont.h"

#include "ui/BundledFonts.h"

namespace ui {

QFont DialogFont() {
  QFont font;
  // Built in and of about Tahoma's width, so that the designed sizes hold the captions.
  font.setFamily(QString::fromLatin1(BundledSans));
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
