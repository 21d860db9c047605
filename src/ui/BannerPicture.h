// SPDX-License-Identifier: MIT
// The maker's banner as a drawing, for the dialogs at any device pixel ratio.
#pragma once

#include <QImage>
#include <QSize>
#include <QtGlobal>

namespace ui {

// The banner's size in pixels at a ratio of 1.
inline constexpr QSize BannerSize(184, 40);

// The banner drawn at Ratio device pixels a pixel (its letters from a fixed pixel font, no system
// font), carrying Ratio as its device pixel ratio. Its generator stores it at a ratio of 1.
QImage DrawBanner(qreal Ratio);

}  // namespace ui
