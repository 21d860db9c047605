// SPDX-License-Identifier: MIT
// Whether a compositor draws the desktop, so that a window's see-through pixels need an alpha
// channel: decided once at start.
#pragma once

#include <QString>
#include <functional>

#include "desktop/PlatformChoice.h"

namespace desktop {

enum class Compositing {
  // Plain X11: the window server draws each window's own pixels; the X shape alone cuts it out.
  Absent,
  // A compositor blends each window's pixels over what lies below: on Wayland always (which has
  // no colour key), and on X11 where a compositing manager holds its selection or the X display
  // is XWayland's (whose compositor may ignore the X shape, as wlroots does).
  Present,
};

// The answer for the platform Qt runs on ("xcb", "wayland" …; any other, such as "offscreen",
// counts as no compositor) in the session Environment describes. CompositorSelectionOwned asks
// the X display whether the screen's compositing-manager selection has an owner; it is asked
// only on X11 outside a Wayland session.
//
// A compositing manager that starts on X11 after the clock is not followed: X11 compositors keep
// honouring the X shape, so the corners stay see-through there without alpha.
Compositing ProbeCompositing(const QString& PlatformName, const EnvironmentFunction& Environment,
                             const std::function<bool()>& CompositorSelectionOwned);

// Whether _NET_WM_CM_S0 has an owner on the X display Qt opened; false without one.
bool X11CompositorSelectionOwned();

}  // namespace desktop
