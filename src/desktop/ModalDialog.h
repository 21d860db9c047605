// SPDX-License-Identifier: MIT
// A modal dialog's run that only the dialog itself ends, above the window it belongs to.
#pragma once

class QDialog;

namespace desktop {

// Shows Dialog application-modal and returns its result once the dialog is done: accepted,
// rejected or closed by its close box. Nothing else ends the run: a dialog hidden some other way
// shows again, and one iconified by the window manager comes straight back. Whenever the window
// it belongs to (its parent's window) is shown again, the dialog maps anew, transient for that
// window's live native window, and in front of it. Returns QDialog::Rejected when the
// dialog is deleted while it runs.
int RunModal(QDialog& Dialog);

}  // namespace desktop
