// SPDX-License-Identifier: MIT
// The program's pictures for the device pixel ratio they are shown at.
#pragma once

#include <QPixmap>
#include <QtGlobal>

namespace ui {

// The maker's banner for a dialog drawn at Ratio: the stored picture at a ratio of 1, else drawn
// for the device pixels.
QPixmap BannerAtRatio(qreal Ratio);

}  // namespace ui
