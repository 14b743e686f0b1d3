// Decorations the table may carry: round emblems and red lanterns.

#include <QLinearGradient>
#include <QRadialGradient>
#include <array>

#include "resources/generator/art.h"
#include "resources/generator/art_common.h"

namespace generator {

// The emblem number indexes both arrays unchecked, so it must be 0, 1 or 2.
QImage DrawEmblem(int emblem, int width, int height) {
  static const std::array<const char16_t*, 3> Mottos = {u"雀", u"福", u"发"};
  static const std::array<QColor, 3> Colours = {QColor(180, 30, 30), QColor(200, 140, 20),
                                                QColor(20, 120, 70)};
  QImage image = Canvas(width, height);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // The 4 px rim reaches 2 px outside the ellipse, so the 3 px margin keeps it from being cut off.
  const QRectF box = QRectF(0, 0, width, height).adjusted(3, 3, -3, -3);
  // The focal point moves the bright spot to the upper left. In an image 100 px square it is at
  // (23, 23), about 38 px from the centre and inside the radius of 47.
  QRadialGradient shine(box.center(), box.width() / 2, box.topLeft() + QPointF(20, 20));
  shine.setColorAt(0, Colours[emblem].lighter(160));
  shine.setColorAt(1, Colours[emblem].darker(120));
  painter.setPen(QPen(QColor(230, 190, 80), 4));
  painter.setBrush(shine);
  painter.drawEllipse(box);
  painter.setPen(QPen(QColor(255, 230, 150), 1.5));
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(box.adjusted(7, 7, -7, -7));
  const QString motto = QString::fromUtf16(Mottos[emblem]);
  DrawText(painter, box.adjusted(18, 18, -18, -18), motto, CjkFont(true, box.height() * 0.5),
           QColor(255, 236, 160), QColor(90, 30, 0), 3);
  return image;
}

QImage DrawLantern(int lantern, int width, int height) {
  static const std::array<const char16_t*, 3> Blessings = {u"福", u"喜", u"春"};
  QImage image = Canvas(width, height);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const double cx = width / 2.0;
  // Cord, caps, the body and the tassel.
  painter.setPen(QPen(QColor(120, 80, 20), 2));
  painter.drawLine(QPointF(cx, 0), QPointF(cx, 10));
  // The margins leave room for cord and tassel. At height 120 the body runs from 18 to 94, the
  // lower cap from 91 to 101 and the tassel from there to 118.
  const QRectF body(6, 18, width - 12, height - 44);
  // The radius is 0.625 of the width, so the sides, at 0.5, reach only 80% of the way to the dark
  // red.
  QRadialGradient glow(body.center(), body.width() / 1.6);
  glow.setColorAt(0, QColor(255, 120, 60));
  glow.setColorAt(1, QColor(170, 10, 10));
  painter.setPen(QPen(QColor(110, 10, 10), 1.5));
  painter.setBrush(glow);
  painter.drawEllipse(body);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(120, 20, 10, 160), 1));
  // Both ribs stay centred: 0.22 starts at 0.21 of the width and spans 0.58, while 0.5 starts at
  // 0.35 and spans 0.3.
  for (double f : {0.22, 0.5}) {
    painter.drawEllipse(QRectF(body.left() + body.width() * f / 2 + body.width() * 0.1, body.top(),
                               body.width() * (0.8 - f), body.height()));
  }
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(230, 180, 40));
  painter.drawRoundedRect(QRectF(cx - 18, 10, 36, 10), 3, 3);
  painter.drawRoundedRect(QRectF(cx - 18, body.bottom() - 3, 36, 10), 3, 3);
  painter.setPen(QPen(QColor(230, 170, 30), 2));
  // Five strands spread slightly, the outer ones from 6 px off centre to 8 px.
  for (int i = -2; i <= 2; ++i) {
    painter.drawLine(QPointF(cx + i * 3, body.bottom() + 7), QPointF(cx + i * 4, height - 2));
  }
  // The character keeps this fixed size whatever the lantern's size, so a much smaller picture
  // would need other numbers.
  const QRectF glyph(cx - 22, body.center().y() - 22, 44, 44);
  DrawText(painter, glyph, QString::fromUtf16(Blessings[lantern]), CjkFont(true, 40),
           QColor(255, 220, 80), QColor(100, 10, 0), 2.5);
  return image;
}

}  // namespace generator
