// SPDX-License-Identifier: MIT
// What the program does so that window managers keep its windows as it asked: above the others,
// within reach, and where they were.
#pragma once

class QWidget;
class QWindowStateChangeEvent;

namespace desktop {

// Brings a modal window straight back whenever the window manager iconifies it. Some window
// managers offer to minimize any dialog whatever it asks for, and an iconified modal window would
// strand the program: it blocks the clock and the tray menu, so nothing on screen leads back.
void KeepWithinReach(QWidget& ModalWindow);

// Sets or clears the stay-on-top flag on the native window the widget already has, if it has
// one: recreating it would give a new window id and make the window flash.
void SetStayOnTopInPlace(QWidget& Window, bool StayOnTop);

// Call on each window-state change of a stay-on-top window. Leaving the minimized state, the
// toolkit drops the window manager's "above" state although the window still asks for it; saying
// it again once the window is back restores it.
void KeepAboveAfterRestore(QWidget& Window, const QWindowStateChangeEvent& Change);

// Call before showing again a window that was iconified through the toolkit, brought back by the
// window system, then hidden: the toolkit would still ask the window manager to map it iconified.
// A native window made anew asks for a normal one.
void ForgetIconicRequest(QWidget& Window);

// Each time the frameless Window is shown at a place it asked for (moved before), puts it back
// there if the window manager moved it on mapping (i3 adds a normal window's border offset, so the
// clock crept down on every start and restore), a few times at most, until it is seen there. Later
// moves are the user's.
void KeepAskedPlace(QWidget& Window);

// A hidden window is placed anew by the window manager when it comes back, unless it asks for its
// place: call before showing it, so that it reappears where it was.
void AskForOwnPlace(QWidget& Window);

}  // namespace desktop
