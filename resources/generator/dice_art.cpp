// Dice: the six faces, the tumbling frames of a throw and the small dice of the rules strip.

#include <QLinearGradient>
#include <algorithm>
#include <cmath>

#include "resources/generator/art.h"
#include "resources/generator/art_common.h"

namespace generator {
namespace {

const QColor DieWhite(252, 252, 246);
const QColor DieSide(200, 196, 186);
const QColor PipRed(210, 20, 30);
const QColor PipDark(30, 30, 60);

struct Pip {
  double x, y;
};

std::vector<Pip> PipsOf(int pips) {
  constexpr double a = 0.25, m = 0.5, b = 0.75;
  switch (pips) {
    case 1:
      return {{m, m}};
    case 2:
      return {{a, a}, {b, b}};
    case 3:
      return {{a, a}, {m, m}, {b, b}};
    case 4:
      return {{a, a}, {b, a}, {a, b}, {b, b}};
    case 5:
      return {{a, a}, {b, a}, {m, m}, {a, b}, {b, b}};
    default:
      return {{a, a}, {b, a}, {a, m}, {b, m}, {a, b}, {b, b}};
  }
}

// One die face in `face`: as on Chinese dice, the one and the four are red, the one large.
void DrawFaceAndPips(QPainter& painter, const QRectF& face, int pips) {
  const double radius = face.width() * 0.18;
  QLinearGradient light(face.topLeft(), face.bottomRight());
  light.setColorAt(0, Qt::white);
  light.setColorAt(1, DieWhite.darker(108));
  painter.setPen(QPen(DieSide.darker(150), 1));
  painter.setBrush(light);
  painter.drawRoundedRect(face, radius, radius);
  const QColor colour = pips == 1 || pips == 4 ? PipRed : PipDark;
  const double pipRadius = face.width() * (pips == 1 ? 0.17 : 0.09);
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour);
  for (const Pip& pip : PipsOf(pips)) {
    painter.drawEllipse(
        QPointF(face.left() + pip.x * face.width(), face.top() + pip.y * face.height()), pipRadius,
        pipRadius);
  }
}

// A die standing on the table: its top face and a strip of its front side.
void DrawStandingDie(QPainter& painter, const QRectF& box, int pips) {
  const double side = std::max(2.0, box.height() - box.width());
  const QRectF body = box.adjusted(0.5, 0.5, -0.5, -0.5);
  painter.setPen(QPen(DieSide.darker(160), 1));
  painter.setBrush(DieSide);
  painter.drawRoundedRect(body, body.width() * 0.18, body.width() * 0.18);
  DrawFaceAndPips(painter, QRectF(body.left(), body.top(), body.width(), body.height() - side),
                  pips);
}

// A frame of the throw: the die turned part of the way, with a blur of motion behind it.
void DrawTumblingDie(QPainter& painter, int width, int height, int frame) {
  const double edge = std::min(width, height) * 0.72;
  const double angle = frame * 37.0;
  painter.setPen(QPen(QColor(255, 255, 255, 150), 2, Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < 3; ++i) {
    const double y = height * (0.3 + 0.2 * i);
    painter.drawLine(QPointF(width * 0.04, y), QPointF(width * 0.22, y + (i - 1) * 3));
  }
  painter.translate(width / 2.0 + width * 0.06, height / 2.0);
  painter.rotate(angle);
  const QRectF face(-edge / 2, -edge / 2, edge, edge);
  // The hidden side shows as a shadow edge that turns with the die.
  painter.setPen(Qt::NoPen);
  painter.setBrush(DieSide);
  painter.drawRoundedRect(face.translated(2.5, 3), edge * 0.18, edge * 0.18);
  DrawFaceAndPips(painter, face, frame % 6 + 1);
}

}  // namespace

QImage DrawDie(const resources::Picture& picture) {
  QImage image = Canvas(picture.width, picture.height);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF box(0, 0, picture.width, picture.height);
  switch (picture.kind) {
    case resources::PictureKind::RollingDie:
      DrawTumblingDie(painter, picture.width, picture.height, picture.index - 6);
      break;
    case resources::PictureKind::SmallDie:
      DrawFaceAndPips(painter, box.adjusted(0.5, 0.5, -0.5, -0.5), picture.index + 1);
      break;
    default:
      DrawStandingDie(painter, box, picture.index + 1);
      break;
  }
  return image;
}

}  // namespace generator
