// The wind compass: picture i has the wind of seat index i at the bottom and the next seats
// to its right, top and left.

#include <QRadialGradient>
#include <array>
#include <cmath>

#include "resources/generator/art.h"
#include "resources/generator/art_common.h"

namespace generator {

QImage DrawCompass(int seatIndex, int width, int height) {
  // Seat winds by seat index: 0 South, 1 West, 2 North, 3 East.
  static const std::array<QString, 4> SeatWinds = {QStringLiteral("南"), QStringLiteral("西"),
                                                   QStringLiteral("北"), QStringLiteral("东")};
  QImage image = Canvas(width, height);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const QPointF centre(width / 2.0, height / 2.0);
  const double radius = std::min(width, height) / 2.0 - 1;
  QRadialGradient disc(centre, radius, centre - QPointF(radius * 0.3, radius * 0.3));
  disc.setColorAt(0, QColor(255, 236, 180));
  disc.setColorAt(1, QColor(196, 140, 60));
  painter.setPen(QPen(QColor(110, 60, 20), 2));
  painter.setBrush(disc);
  painter.drawEllipse(centre, radius, radius);
  painter.setPen(QPen(QColor(140, 80, 30), 1));
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(centre, radius * 0.62, radius * 0.62);

  // The needle: the bottom point (the own wind) red, the others dark.
  for (int side = 0; side < 4; ++side) {
    const double angle = M_PI / 2 + side * M_PI / 2;
    QPolygonF point;
    const QPointF tip = centre + QPointF(std::cos(angle), std::sin(angle)) * radius * 0.38;
    const QPointF across(-std::sin(angle) * radius * 0.1, std::cos(angle) * radius * 0.1);
    point << tip << centre + across << centre - across;
    painter.setPen(Qt::NoPen);
    painter.setBrush(side == 0 ? QColor(200, 30, 30) : QColor(70, 50, 40));
    painter.drawPolygon(point);
  }
  painter.setBrush(QColor(240, 200, 60));
  painter.drawEllipse(centre, radius * 0.1, radius * 0.1);

  // Bottom, right, top, left: this seat and the next three in turn.
  const std::array<QPointF, 4> places = {QPointF(0, 1), QPointF(1, 0), QPointF(0, -1),
                                         QPointF(-1, 0)};
  const double glyph = radius * 0.5;
  for (int step = 0; step < 4; ++step) {
    const QPointF at = centre + places[step] * radius * 0.8;
    const QRectF box(at.x() - glyph / 2, at.y() - glyph / 2, glyph, glyph);
    const QColor ink = step == 0 ? QColor(190, 20, 20) : QColor(40, 30, 20);
    DrawText(painter, box, SeatWinds[(seatIndex + step) % 4], CjkFont(true, glyph * 1.05), ink,
             QColor(255, 246, 220), 2);
  }
  return image;
}

}  // namespace generator
