#pragma once
// Drawing helpers that every kind of picture shares: the canvas, the fonts, captions and
// the glossy button face.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>

namespace generator {

// A transparent canvas of the picture's size.
QImage Canvas(int width, int height);

// The CJK faces: serif for tile characters and claim words, sans for captions.
QFont CjkFont(bool serif, double pixelSize, QFont::Weight weight = QFont::Bold);

// `text` centred in `box`, filled with `fill` and, when `outlineWidth` > 0, outlined.
void DrawText(QPainter& painter, const QRectF& box, const QString& text, const QFont& font,
              const QColor& fill, const QColor& outline = Qt::transparent, double outlineWidth = 0);

// The pixel size at which `text` fills `box` (keeps the glyphs inside both sides).
double FittingPixelSize(const QString& text, const QRectF& box, bool serif);

enum class ButtonState { Normal, Hover, Pressed };

// A rounded, lit button face of colour `base`, lighter on hover and sunk when pressed,
// with `caption` in the middle.
void DrawButton(QPainter& painter, const QRectF& box, const QColor& base, ButtonState state,
                const QString& caption, double radius);

}  // namespace generator
