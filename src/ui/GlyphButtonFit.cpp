// SPDX-License-Identifier: MIT
#include "ui/GlyphButtonFit.h"

#include <QIcon>
#include <QPushButton>
#include <QString>
#include <QStyle>
#include <QStyleOptionButton>

namespace ui {

namespace {

// The gap the style leaves between a push button's icon and its text.
constexpr int IconSpacing = 4;

// The caption as drawn: a mnemonic's mark ("&C") is not, a doubled one ("&&") is one "&".
QString ShownCaption(const QString& Caption) {
  QString shown;
  for (qsizetype i = 0; i < Caption.size(); ++i) {
    if (Caption[i] == QLatin1Char('&') && ++i == Caption.size()) break;
    shown += Caption[i];
  }
  return shown;
}

// The width the style needs for the glyph and the caption side by side, without the least width
// it gives every button with a caption.
int GlyphAndCaptionWidth(const QPushButton& Button) {
  QStyleOptionButton option;
  option.initFrom(&Button);
  const QStyle* style = Button.style();
  return Button.fontMetrics().horizontalAdvance(ShownCaption(Button.text())) +
         Button.iconSize().width() + IconSpacing +
         style->pixelMetric(QStyle::PM_ButtonMargin, &option, &Button) +
         2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &Button);
}

}  // namespace

void FitGlyphAndCaption(QPushButton& Button) {
  if (Button.text().isRightToLeft() || GlyphAndCaptionWidth(Button) > Button.width())
    Button.setIcon(QIcon());
}

}  // namespace ui
