// SPDX-License-Identifier: MIT
// What assistive technologies hear of a pick-from-list box.
#pragma once

class QComboBox;

namespace ui {

// Makes assistive technologies see every pick-from-list box (a QComboBox that cannot be edited)
// created from now on with its chosen item as its text: a screen reader speaks the choice when
// the box takes the focus. As in Qt's own view of it, the name is the choice (the box's
// accessible name while nothing is chosen), its caption labels it and its one child is the
// drop-down list. A box created before keeps Qt's own view of it, which has no text. Safe to
// call more than once.
void InstallListAccessibility();

// Tells assistive technologies each new choice of Box as a new text, which a screen reader speaks
// while the box has the focus, as it does for a box one types into.
void SpeakChoices(QComboBox& Box);

}  // namespace ui
