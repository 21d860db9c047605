// SPDX-License-Identifier: MIT
// The program's pictures for the device pixel ratio they are shown at.
#pragma once

#include <QPixmap>
#include <QtGlobal>
#include <functional>

class QLabel;

namespace ui {

// Shows on Label the pixmap Picture draws for the device pixel ratio Label is painted at, at its
// top left: now, and again before a paint at another ratio (a move to a screen of another
// ratio, which repaints the whole window, the label before the controls above it).
void ShowForRatio(QLabel& Label, std::function<QPixmap(qreal Ratio)> Picture);

// Shows the maker's banner on Label, as ShowForRatio does: the stored picture at a ratio of 1,
// else drawn for the device pixels.
void ShowBanner(QLabel& Label);

}  // namespace ui
