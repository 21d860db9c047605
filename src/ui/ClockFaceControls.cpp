// SPDX-License-Identifier: MIT
#include "ui/ClockFaceControls.h"

#include <QPalette>

#include "ui/BundledFonts.h"

namespace ui {

QFont WindowFont(int PixelSize) {
  QFont font(QString::fromLatin1(BundledSans));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(PixelSize);
  return font;
}

QFont TimeFieldFont() {
  QFont font = WindowFont(19);
  font.setStretch(NarrowStretch);
  return font;
}

QLabel* MakeLabel(QLabel* Label, const char* Name, const QRect& Geometry,
                  const QString& AccessibleName) {
  Label->setObjectName(QLatin1String(Name));
  Label->setGeometry(Geometry);
  // A label of fixed size tells no layout about each new text.
  Label->setFixedSize(Geometry.size());
  Label->setFont(TimeFieldFont());
  Label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QPalette palette = Label->palette();
  palette.setColor(QPalette::WindowText, Qt::white);
  Label->setPalette(palette);
  // A label without an accessible name tells each new text as a new name: a hundred times a
  // second for the hundredths.
  Label->setAccessibleName(AccessibleName);
  return Label;
}

PanelButton* MakePanel(QWidget* Parent, const char* Name, const QRect& Geometry,
                       const QString& Caption, const QColor& Colour, PanelButton::Bevel Edge,
                       int FontPixels) {
  auto* panel = new PanelButton(Parent, Caption, Colour, Edge);
  panel->setObjectName(QLatin1String(Name));
  panel->setGeometry(Geometry);
  panel->setFont(WindowFont(FontPixels));
  return panel;
}

}  // namespace ui
