// SPDX-License-Identifier: MIT
#include "ui/DialogControls.h"

#include "ui/BundledFonts.h"
#include "ui/DesktopCentring.h"

namespace ui {

void SetUpFixedDialog(QDialog& Dialog, const char* Name, const QString& Title, const QSize& Size) {
  Dialog.setObjectName(QLatin1String(Name));
  Dialog.setWindowTitle(Title);
  Dialog.setFont(DialogFont());
  new DesktopCentring(Dialog);
  Dialog.setFixedSize(Size);
}

QFont DialogFont() {
  QFont font;
  // Built in and of about Tahoma's width, so that the designed sizes hold the captions.
  font.setFamily(QString::fromLatin1(BundledSans));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(11);
  return font;
}

namespace {

// Right to left, a caption starts at its control's right edge: a grown control keeps that edge.
void KeepCaptionStart(QWidget& Control, int Right) {
  if (Control.isRightToLeft()) Control.move(Right - Control.width() + 1, Control.y());
}

}  // namespace

void SetAutoSizedCaption(QLabel& Label, const QString& Caption) {
  const int right = Label.geometry().right();
  Label.setText(Caption);
  Label.adjustSize();
  KeepCaptionStart(Label, right);
}

void KeepCaptionWhole(QWidget& Control) {
  const int right = Control.geometry().right();
  Control.resize(Control.size().expandedTo(Control.sizeHint()));
  KeepCaptionStart(Control, right);
}

}  // namespace ui
