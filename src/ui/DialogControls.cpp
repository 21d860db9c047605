// SPDX-License-Identifier: MIT
#include "ui/DialogControls.h"

#include "ui/DesktopCentring.h"
#include "ui/DialogFont.h"

namespace ui {

void SetUpFixedDialog(QDialog& Dialog, const char* Name, const QString& Title, const QSize& Size) {
  Dialog.setObjectName(QLatin1String(Name));
  Dialog.setWindowTitle(Title);
  Dialog.setFont(DialogFont());
  new DesktopCentring(Dialog);
  Dialog.setFixedSize(Size);
}

}  // namespace ui
