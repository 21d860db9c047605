// SPDX-License-Identifier: MIT
#include "ui/AboutDialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>

#include "desktop/ModalDialog.h"
#include "ui/ButtonGlyph.h"
#include "ui/DialogControls.h"
#include "ui/FocusRing.h"
#include "ui/ProgramName.h"
#include "ui/ProgramVersion.h"
#include "ui/ScaledPictures.h"
#include "ui/WebSite.h"

namespace ui {

// Builds a fixed-size dialog from controls at set pixel positions and shows it modally over the
// clock window. The constructor gives the program and version labels placeholder texts, which
// AboutCommand replaces before it runs the dialog. Both actions come in as callbacks: the button's
// clicked signal closes the dialog, and the link's OnClick passes the stored shell to OpenWebSite.
// The shell is kept by reference, so it must outlive the dialog.
TfrmAbout::TfrmAbout(QWidget* Parent, platform::IShellExecute& Shell)
    : QDialog(Parent, FixedDialogBorder), shell_(Shell) {
  SetUpFixedDialog(*this, "frmAbout", tr("About"), {183, 211});

  Image1 = MakeControl<QLabel>(this, "Image1", QRect(0, 0, 189, 49));
  ShowBanner(*Image1);
  Image1->setAccessibleName(tr("Quorbel banner"));

  Label1 = MakeControl<LinkLabel>(this, "Label1", QRect(8, 94, 76, 13));
  StyleAsLink(*Label1);
  Label1->setText(WebSiteLinkText);
  KeepCaptionWhole(*Label1);
  Label1->setAccessibleDescription(tr("Opens the web site"));
  Label1->OnClick = [this] { Label1Click(); };

  ProgramLabel = MakeControl<QLabel>(this, "ProgramLabel", QRect(8, 56, 40, 13));
  SetAutoSizedCaption(*ProgramLabel, tr("Program"));
  VersionLabel = MakeControl<QLabel>(this, "VersionLabel", QRect(8, 75, 60, 13));
  SetAutoSizedCaption(*VersionLabel, QStringLiteral("VersionLabel"));

  BitBtn1 = MakeControl<QPushButton>(this, "BitBtn1", QRect(40, 174, 97, 29));
  BitBtn1->setText(tr("&Close"));
  SetGlyph(*BitBtn1, QStringLiteral("close_glyph.bmp"), 1);
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  // The link comes after the button, so the button still has the focus when the dialog opens.
  setTabOrder(BitBtn1, Label1);
  BitBtn1->setFocus();
  new FocusRing(*this);
}

void TfrmAbout::BitBtn1Click() {
  close();
}

void TfrmAbout::Label1Click() {
  OpenWebSite(*this, shell_);
}

// QDialog would reject the dialog on Esc, so the cancel key is accepted here and never reaches the
// base class; other keys keep their usual dialog behaviour.
void TfrmAbout::keyPressEvent(QKeyEvent* Event) {
  // No cancel button here: Esc is bound to nothing and leaves the dialog open.
  if (Event->matches(QKeySequence::Cancel)) {
    Event->accept();
    return;
  }
  QDialog::keyPressEvent(Event);
}

void AboutCommand(QWidget& ClockWindow, platform::IShellExecute& Shell) {
  QPointer<TfrmAbout> dialog = new TfrmAbout(&ClockWindow, Shell);
  // The dialog is freed on every way out, an exception included. Should it be destroyed while it
  // runs, for example along with its parent, the QPointer turns null and the delete does nothing.
  const auto freeDialog = qScopeGuard([&dialog] { delete dialog.data(); });
  SetAutoSizedCaption(*dialog->ProgramLabel, QLatin1String(ProgramShortName));
  SetAutoSizedCaption(*dialog->VersionLabel, QLatin1String(ProgramVersion));
  // A bare version number says nothing to someone who hears it.
  dialog->ProgramLabel->setAccessibleName(
      TfrmAbout::tr("Program %1").arg(QLatin1String(ProgramShortName)));
  dialog->VersionLabel->setAccessibleName(TfrmAbout::tr("Version %1").arg(ProgramVersion));
  desktop::RunModal(*dialog);
}

}  // namespace ui
