// Stake balloons: a seat's sit or run declaration, with the balloon's tail towards that
// seat (relative seat 1 left, 2 top, 3 right).

#include <QPainterPath>
#include <array>

#include "resources/generator/art.h"
#include "resources/generator/art_common.h"

namespace generator {

QImage DrawStakeBalloon(int balloon, int width, int height) {
  // Three balloons, one per seat, for each of sit one, sit two, run one, run two.
  static const std::array<const char16_t*, 4> Declarations = {u"坐一", u"坐二", u"跑一", u"跑二"};
  const int seat = balloon % 3 + 1;
  const QString text = QString::fromUtf16(Declarations[balloon / 3]);
  QImage image = Canvas(width, height);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const double tail = 26;
  QRectF body(2, 2, width - 4, height - 4);
  QPolygonF point;
  switch (seat) {
    case 1:  // left
      body.setLeft(tail);
      point << QPointF(2, height * 0.7) << QPointF(tail + 10, height * 0.48)
            << QPointF(tail + 16, height * 0.72);
      break;
    case 2:  // top
      body.setTop(tail);
      point << QPointF(width * 0.3, 2) << QPointF(width * 0.28, tail + 12)
            << QPointF(width * 0.48, tail + 8);
      break;
    default:  // right
      body.setRight(width - tail);
      point << QPointF(width - 2, height * 0.7) << QPointF(width - tail - 10, height * 0.48)
            << QPointF(width - tail - 16, height * 0.72);
      break;
  }
  QPainterPath shape;
  shape.addEllipse(body);
  QPainterPath pointer;
  pointer.addPolygon(point);
  shape = shape.united(pointer);
  painter.setPen(QPen(QColor(150, 90, 20), 3));
  painter.setBrush(QColor(255, 250, 225));
  painter.drawPath(shape);
  const QRectF textBox = body.adjusted(body.width() * 0.2, body.height() * 0.25,
                                       -body.width() * 0.2, -body.height() * 0.25);
  const QColor ink = balloon / 3 < 2 ? QColor(200, 40, 20) : QColor(20, 90, 170);
  DrawText(painter, textBox, text,
           CjkFont(true, FittingPixelSize(text, textBox, true), QFont::Black), ink,
           QColor(255, 230, 120), 3);
  return image;
}

}  // namespace generator
