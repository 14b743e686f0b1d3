/*
 * Prepares blank canvases and CJK fonts, and paints captions and button faces. A caption is turned
 * into a glyph path, so that it can be measured by its ink, centred, outlined and filled.
 * DrawButton joins the parts: it paints the face, gets a caption size from FittingPixelSize and
 * hands the font to DrawText. Nothing is remembered between calls, and both painting functions
 * restore the painter's settings.
 */
#include "resources/generator/art_common.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <algorithm>

namespace generator {

QImage Canvas(int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  // A new QImage has undefined pixels, so it must be cleared before painting.
  image.fill(Qt::transparent);
  return image;
}

QFont CjkFont(bool serif, double pixelSize, QFont::Weight weight) {
  QFont font(serif ? "Noto Serif CJK SC" : "Noto Sans CJK SC");
  // Truncation turns 37.9 into 37, so a fitted caption does not outgrow its box, and the floor of
  // 1 avoids sizes that QFont rejects.
  font.setPixelSize(std::max(1, static_cast<int>(pixelSize)));
  font.setWeight(weight);
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

void DrawText(QPainter& painter, const QRectF& box, const QString& text, const QFont& font,
              const QColor& fill, const QColor& outline, double outlineWidth) {
  // Glyphs are centred on their ink, not their line box, so captions sit in the middle.
  QPainterPath path;
  path.addText(0, 0, font, text);
  const QRectF ink = path.boundingRect();
  path.translate(box.center() - ink.center());
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  // The stroke is centred on the contour and the fill then hides its inner half, so a width of 3
  // shows 1.5 outside the glyph.
  if (outlineWidth > 0) {
    painter.setPen(QPen(outline, outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
  }
  painter.setPen(Qt::NoPen);
  painter.setBrush(fill);
  painter.drawPath(path);
  painter.restore();
}

double FittingPixelSize(const QString& text, const QRectF& box, bool serif) {
  QPainterPath path;
  path.addText(0, 0, CjkFont(serif, 100), text);
  const QRectF ink = path.boundingRect();
  // Ink grows in proportion to font size: ink of 90 by 80 at 100 px in a box of 45 by 20 gives 100
  // * min(0.5, 0.25) = 25.
  return 100 * std::min(box.width() / ink.width(), box.height() / ink.height());
}

void DrawButton(QPainter& painter, const QRectF& box, const QColor& base, ButtonState state,
                const QString& caption, double radius) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  const QColor face = state == ButtonState::Hover     ? base.lighter(125)
                      : state == ButtonState::Pressed ? base.darker(120)
                                                      : base;
  // Half a pixel in, the 1 px border covers whole pixels and stays sharp.
  const QRectF body = box.adjusted(0.5, 0.5, -0.5, -0.5);
  QLinearGradient shade(body.topLeft(), body.bottomLeft());
  if (state == ButtonState::Pressed) {
    shade.setColorAt(0, face.darker(125));
    shade.setColorAt(1, face.lighter(115));
  } else {
    shade.setColorAt(0, face.lighter(150));
    shade.setColorAt(0.5, face);
    shade.setColorAt(1, face.darker(130));
  }
  painter.setPen(QPen(base.darker(220), 1));
  painter.setBrush(shade);
  painter.drawRoundedRect(body, radius, radius);
  // A soft highlight on the upper half gives the face its gloss.
  if (state != ButtonState::Pressed) {
    QColor gloss(255, 255, 255, state == ButtonState::Hover ? 90 : 60);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gloss);
    const QRectF upper(body.left() + 2, body.top() + 1.5, body.width() - 4, body.height() * 0.42);
    painter.drawRoundedRect(upper, radius * 0.7, radius * 0.7);
  }
  painter.restore();
  const QRectF textBox =
      box.adjusted(box.width() * 0.12, box.height() * 0.2, -box.width() * 0.12, -box.height() * 0.2)
          .translated(state == ButtonState::Pressed ? 1 : 0, state == ButtonState::Pressed ? 1 : 0);
  // An empty caption has no ink and so an infinite fit; the cap at 60% of the button height keeps
  // the size finite.
  const double size = std::min(FittingPixelSize(caption, textBox, false), box.height() * 0.6);
  const QColor ink = state == ButtonState::Hover ? QColor(255, 246, 170) : QColor(Qt::white);
  DrawText(painter, textBox, caption, CjkFont(false, size), ink, base.darker(260), 2.2);
}

}  // namespace generator
