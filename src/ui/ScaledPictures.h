// SPDX-License-Identifier: MIT
// The maker's banner on a dialog, for the device pixel ratio it is shown at.
#pragma once

class QLabel;

namespace ui {

// Shows the maker's banner at Label's top left for the ratio Label is painted at, now and after a
// move to a screen of another ratio: the stored picture at a ratio of 1, else drawn for the device
// pixels.
void ShowBanner(QLabel& Label);

}  // namespace ui
