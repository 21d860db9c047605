// SPDX-License-Identifier: MIT
// Pick-from-list boxes: what they pre-select and where their list drops.
#pragma once

class QComboBox;

namespace ui {

// Pre-selects Index in a pick-from-list box; an index outside its items leaves nothing chosen.
void SetItemIndex(QComboBox& Box, int Index);

// Makes a pick-from-list box drop its list down below itself (above when the screen ends first),
// at most its maxVisibleItems rows high, in whatever style the program runs with. Some styles,
// Qt's default among them, would pop the list up over the box instead, as tall as the screen.
void DropDownBelow(QComboBox& Box);

}  // namespace ui
