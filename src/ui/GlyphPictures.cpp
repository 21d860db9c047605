// SPDX-License-Identifier: MIT
#include "ui/GlyphPictures.h"

#include <QColor>
#include <QPainter>
#include <QPolygonF>
#include <QString>
#include <cmath>

namespace ui {

namespace {

// The classic palette's colours the pixel pictures use.
const QColor Green(0, 128, 0);
const QColor Lime(0, 255, 0);
const QColor Red(255, 0, 0);
const QColor Maroon(128, 0, 0);
const QColor Navy(0, 0, 128);
const QColor Black(0, 0, 0);
const QColor Yellow(255, 255, 0);
const QColor Grey(128, 128, 128);
const QColor White(255, 255, 255);

// Gives each part of a glyph its colour; the greyed look paints them all in one.
using Fill = QColor (*)(const QColor&);

// A check mark: a short arm down to the right and a long arm up to the right, each lit along its
// upper edge. The bands follow the diagonals the pixel picture's arms run along.
void PaintOk(QPainter& Painter, Fill Colour) {
  Painter.setBrush(Colour(Green));
  Painter.drawPolygon(QPolygonF({{3, 7.5}, {9, 13.5}, {9, 16.5}, {3, 10.5}}));
  Painter.setBrush(Colour(Lime));
  Painter.drawPolygon(QPolygonF({{3, 7.5}, {9, 13.5}, {9, 14.5}, {3, 8.5}}));
  Painter.setBrush(Colour(Green));
  Painter.drawPolygon(QPolygonF({{7, 12.5}, {15.5, 4}, {16, 4}, {16, 6.5}, {7, 15.5}}));
  Painter.setBrush(Colour(Lime));
  Painter.drawPolygon(QPolygonF({{9, 10.5}, {15.5, 4}, {16, 4}, {16, 4.5}, {9, 11.5}}));
}

// A cross from two diagonals, each shaded on one side.
void PaintCancel(QPainter& Painter, Fill Colour) {
  Painter.save();
  Painter.setClipRect(QRectF(4, 4, 10, 10));
  Painter.setBrush(Colour(Red));
  Painter.drawPolygon(QPolygonF({{4, 2.5}, {15.5, 14}, {15.5, 17}, {4, 5.5}}));
  Painter.setBrush(Colour(Maroon));
  Painter.drawPolygon(QPolygonF({{4, 2.5}, {15.5, 14}, {15.5, 15}, {4, 3.5}}));
  Painter.setBrush(Colour(Red));
  Painter.drawPolygon(QPolygonF({{4, 12.5}, {12.5, 4}, {15.5, 4}, {4, 15.5}}));
  Painter.setBrush(Colour(Maroon));
  Painter.drawPolygon(QPolygonF({{4, 14.5}, {14.5, 4}, {15.5, 4}, {4, 15.5}}));
  Painter.restore();
}

// An open door, its leaf swung out, and an arrow pointing left towards it.
void PaintClose(QPainter& Painter, Fill Colour) {
  Painter.setBrush(Colour(Black));
  Painter.drawRect(QRectF(2, 1, 7, 14));
  Painter.setBrush(Colour(Navy));
  Painter.drawRect(QRectF(3, 2, 5, 12));
  Painter.setBrush(Colour(Maroon));
  Painter.drawPolygon(QPolygonF({{3, 2}, {3.5, 2}, {6, 4.5}, {6, 15}, {5, 15}, {3, 13}}));
  Painter.setBrush(Colour(Yellow));
  Painter.drawEllipse(QPointF(4.5, 8.5), 0.6, 0.6);
  const QPolygonF arrow(
      {{12.5, 8.5}, {16.5, 4.5}, {16.5, 7.5}, {20, 7.5}, {20, 9.5}, {16.5, 9.5}, {16.5, 12.5}});
  Painter.setBrush(Colour(Lime));
  Painter.setPen(QPen(Colour(Green), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  Painter.drawPolygon(arrow);
  Painter.setPen(Qt::NoPen);
}

struct GlyphDrawing {
  const char* Name;
  QSize Size;
  void (*Paint)(QPainter&, Fill);
};

const GlyphDrawing Drawings[] = {
    {"ok_glyph.bmp", {18, 18}, PaintOk},
    {"cancel_glyph.bmp", {18, 18}, PaintCancel},
    {"close_glyph.bmp", {20, 16}, PaintClose},
};

}  // namespace

std::optional<QImage> DrawGlyph(const QString& Name, GlyphLook Look, qreal Ratio) {
  for (const GlyphDrawing& drawing : Drawings) {
    if (Name != QLatin1String(drawing.Name)) continue;
    QImage image(int(std::ceil(drawing.Size.width() * Ratio)),
                 int(std::ceil(drawing.Size.height() * Ratio)),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(Ratio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    if (Look == GlyphLook::Normal) {
      drawing.Paint(painter, [](const QColor& Colour) { return Colour; });
    } else {
      painter.save();
      painter.translate(1, 1);
      drawing.Paint(painter, [](const QColor&) { return White; });
      painter.restore();
      drawing.Paint(painter, [](const QColor&) { return Grey; });
    }
    painter.end();
    return image;
  }
  return std::nullopt;
}

}  // namespace ui
