// SPDX-License-Identifier: MIT
// Bringing a window to the front for a start of the program that a launcher made.
#pragma once

#include <QByteArray>
#include <QList>
#include <QWidget>
#include <cstdint>

namespace desktop {

// When the user asked for the start, as an X11 startup id carries it ("…_TIME1234"); 0 for an id
// without one.
std::uint32_t StartupTime(const QByteArray& StartupId);

// The startup-notification message that tells the launcher a start is done ("remove: ID=…"),
// cut into the 20-byte pieces X11 client messages carry, the last one ending with the message's
// terminating zero.
QList<QByteArray> StartupDoneMessage(const QByteArray& StartupId);

// Raises and activates Window for a later start whose activation token is Token (empty when the
// start had none). On Wayland Qt hands the token to the compositor; on X11 the window manager is
// asked for the focus with the time of the user's request taken from the startup id, which lets
// a window manager that guards against focus stealing grant it, and the launcher is told the
// start is done, which ends its busy cursor.
void ActivateForStart(QWidget& Window, const QByteArray& Token);

}  // namespace desktop
