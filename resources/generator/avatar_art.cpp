// Player portraits: twenty drawn head-and-shoulder figures, each with its own background,
// hair, skin and clothes so that no two seats look alike.

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <array>

#include "resources/generator/art.h"

namespace generator {
namespace {

enum class Hair { Short, Long, Bun, Cap, Spiky };

struct Look {
  QColor background;
  QColor skin;
  QColor hair;
  QColor clothes;
  Hair style;
  bool glasses;
  bool smile;
};

// Takes each feature from a different remainder or quotient of the portrait number, so that they
// change at different rates. Portrait 7 gets skin 7 % 3 = 1, hair colour 7 / 5 = 1, style 7 % 5 =
// 2 (Bun), glasses because 7 % 4 is 3, and no smile because 7 is odd. The number must not be
// negative, since the remainders index the arrays.
Look LookOf(int portrait) {
  static const std::array<QColor, 3> Skins = {QColor(250, 214, 180), QColor(232, 184, 140),
                                              QColor(196, 140, 100)};
  static const std::array<QColor, 4> HairColours = {QColor(30, 24, 20), QColor(96, 56, 24),
                                                    QColor(150, 150, 150), QColor(170, 40, 30)};
  static const std::array<Hair, 5> Styles = {Hair::Short, Hair::Long, Hair::Bun, Hair::Cap,
                                             Hair::Spiky};
  Look look;
  // 137 shares no factor with 360, so a hue returns only after 360 portraits and neighbours lie
  // far apart: 0, 137, 274, 51.
  look.background = QColor::fromHsv((portrait * 137) % 360, 90, 230);
  look.skin = Skins[portrait % 3];
  // The colour moves on after all five styles have had a turn, so 20 portraits in a row have 20
  // different pairs of style and hair colour.
  look.hair = HairColours[(portrait / 5) % 4];
  look.clothes = QColor::fromHsv((portrait * 61 + 200) % 360, 170, 170);
  look.style = Styles[portrait % 5];
  look.glasses = portrait % 4 == 3;
  look.smile = portrait % 2 == 0;
  return look;
}

}  // namespace

QImage DrawAvatar(int portrait, int width, int height) {
  const Look look = LookOf(portrait);
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, 0, height);
  sky.setColorAt(0, look.background.lighter(115));
  sky.setColorAt(1, look.background.darker(125));
  // This fill must cover the full image, because the QImage above starts with undefined pixels.
  painter.fillRect(image.rect(), sky);

  // Figure sizes are in units of 1/85 of the width. The head is placed from the top, with its chin
  // at 62 u, but the neck from the bottom, starting at height - 36 u, so the two meet only while
  // the height is at most 98 u.
  const double u = width / 85.0;
  const double cx = width / 2.0;
  // Shoulders and clothes.
  painter.setPen(QPen(look.clothes.darker(160), 1.2));
  painter.setBrush(look.clothes);
  painter.drawRoundedRect(QRectF(cx - 34 * u, height - 26 * u, 68 * u, 40 * u), 18 * u, 18 * u);
  painter.setBrush(look.skin.darker(108));
  painter.setPen(Qt::NoPen);
  painter.drawRect(QRectF(cx - 6 * u, height - 36 * u, 12 * u, 12 * u));

  const QRectF head(cx - 19 * u, 18 * u, 38 * u, 44 * u);
  // Long hair goes down before the face, which then covers its middle and leaves a border at the
  // sides and below the chin.
  if (look.style == Hair::Long) {
    painter.setBrush(look.hair);
    painter.drawRoundedRect(QRectF(head.left() - 4 * u, head.top() - 2 * u, head.width() + 8 * u,
                                   head.height() + 12 * u),
                            14 * u, 14 * u);
  }
  painter.setPen(QPen(look.skin.darker(140), 1));
  painter.setBrush(look.skin);
  painter.drawEllipse(head);
  // Ears.
  painter.drawEllipse(QRectF(head.left() - 4 * u, head.center().y() - 5 * u, 8 * u, 10 * u));
  painter.drawEllipse(QRectF(head.right() - 4 * u, head.center().y() - 5 * u, 8 * u, 10 * u));

  painter.setPen(Qt::NoPen);
  painter.setBrush(look.hair);
  switch (look.style) {
    case Hair::Short:
    case Hair::Long:
      // Qt counts angles in sixteenths of a degree, counter-clockwise from three o'clock. The
      // chord runs from 10 to 170 degrees, and its flat edge lies near 35 u, above the eyes at 42
      // u.
      painter.drawChord(head.adjusted(-1 * u, -2 * u, 1 * u, 0), 10 * 16, 160 * 16);
      break;
    case Hair::Bun:
      painter.drawChord(head.adjusted(-1 * u, -2 * u, 1 * u, 0), 10 * 16, 160 * 16);
      painter.drawEllipse(QPointF(cx, head.top() - 4 * u), 9 * u, 8 * u);
      break;
    case Hair::Cap: {
      // The cap replaces the hair and takes the clothes' colour, so the hair colour shows only in
      // the brows.
      painter.setBrush(look.clothes.darker(130));
      painter.drawChord(head.adjusted(-2 * u, -3 * u, 2 * u, 2 * u), 0, 180 * 16);
      painter.drawRoundedRect(QRectF(cx - 4 * u, head.top() + 15 * u, 30 * u, 5 * u), 2 * u, 2 * u);
      break;
    }
    case Hair::Spiky: {
      QPainterPath spikes;
      spikes.moveTo(head.left(), head.top() + 16 * u);
      for (int i = 0; i <= 6; ++i) {
        const double x = head.left() + i * head.width() / 6;
        // Even steps are the valleys and odd steps the tips, which gives three spikes, at i = 1, 3
        // and 5.
        spikes.lineTo(x, head.top() + (i % 2 == 0 ? 8 * u : -6 * u));
      }
      spikes.lineTo(head.right(), head.top() + 16 * u);
      spikes.closeSubpath();
      painter.drawPath(spikes);
      break;
    }
  }

  // Eyes, brows, mouth.
  const double eyeY = head.top() + 24 * u;
  // The face is drawn after the hair, so that no style can cover the eyes or brows.
  painter.setBrush(QColor(30, 30, 40));
  painter.drawEllipse(QPointF(cx - 7.5 * u, eyeY), 2.6 * u, 3 * u);
  painter.drawEllipse(QPointF(cx + 7.5 * u, eyeY), 2.6 * u, 3 * u);
  painter.setBrush(Qt::white);
  painter.drawEllipse(QPointF(cx - 6.7 * u, eyeY - 1 * u), 0.9 * u, 0.9 * u);
  painter.drawEllipse(QPointF(cx + 8.3 * u, eyeY - 1 * u), 0.9 * u, 0.9 * u);
  painter.setPen(QPen(look.hair.darker(120), 1.6 * u, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(QPointF(cx - 11 * u, eyeY - 6 * u), QPointF(cx - 4 * u, eyeY - 7 * u));
  painter.drawLine(QPointF(cx + 4 * u, eyeY - 7 * u), QPointF(cx + 11 * u, eyeY - 6 * u));
  if (look.glasses) {
    painter.setPen(QPen(QColor(40, 40, 40), 1.3 * u));
    // Without clearing the brush, the lenses would be filled white over the eyes. Their inner
    // edges lie at 7.5 - 6 = 1.5 u from the centre, where the bridge ends.
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(cx - 7.5 * u, eyeY), 6 * u, 5 * u);
    painter.drawEllipse(QPointF(cx + 7.5 * u, eyeY), 6 * u, 5 * u);
    painter.drawLine(QPointF(cx - 1.5 * u, eyeY), QPointF(cx + 1.5 * u, eyeY));
  }
  painter.setPen(QPen(QColor(170, 50, 50), 1.8 * u, Qt::SolidLine, Qt::RoundCap));
  painter.setBrush(Qt::NoBrush);
  const QRectF mouth(cx - 6 * u, head.top() + 30 * u, 12 * u, 7 * u);
  if (look.smile) {
    // From 200 to 340 degrees is the lower part of the ellipse, which curves up at the ends.
    painter.drawArc(mouth, 200 * 16, 140 * 16);
  } else {
    painter.drawLine(QPointF(mouth.left() + 2 * u, mouth.center().y() + 1 * u),
                     QPointF(mouth.right() - 2 * u, mouth.center().y() + 1 * u));
  }
  // Cheeks.
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(240, 110, 110, 70));
  painter.drawEllipse(QPointF(cx - 12 * u, head.top() + 31 * u), 4 * u, 2.5 * u);
  painter.drawEllipse(QPointF(cx + 12 * u, head.top() + 31 * u), 4 * u, 2.5 * u);
  // A frame so the portrait sits well on any background.
  painter.setPen(QPen(look.background.darker(170), 2));
  painter.setBrush(Qt::NoBrush);
  // The 2 px pen reaches 1 px to either side of this rectangle, so the frame ends exactly at the
  // image border.
  painter.drawRect(QRectF(1, 1, width - 2, height - 2));
  return image;
}

}  // namespace generator
