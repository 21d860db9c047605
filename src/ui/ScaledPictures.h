// SPDX-License-Identifier: MIT
// The program's pictures for the device pixel ratio they are shown at.
#pragma once

#include <QPixmap>
#include <QtGlobal>

class QLabel;

namespace ui {

// The maker's banner for a dialog drawn at Ratio: the stored picture at a ratio of 1, else drawn
// for the device pixels.
QPixmap BannerAtRatio(qreal Ratio);

// Shows the banner on Label for the ratio Label is painted at, now and after a move to a screen
// of another ratio.
void ShowBanner(QLabel& Label);

}  // namespace ui
