// Tile pictures: ivory faces with a green back layer, the backs, in five picture sets.

#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>

#include "resources/generator/art.h"
#include "resources/generator/art_common.h"

namespace generator {
namespace {

// Ivory also serves as an eraser: coin gaps, stick joints and the bird's eye are painted in it and
// look like the bare face, since DrawFace gives the body the same colour.
const QColor Ivory(250, 246, 226);
const QColor IvoryShade(214, 206, 176);
const QColor Back(22, 122, 74);
const QColor Ink(22, 34, 92);
const QColor Red(200, 24, 28);
const QColor Green(10, 128, 62);
const QColor Blue(28, 72, 178);

// The order matters: DrawTile casts the number of a picture set straight to a View, so set 0 is
// Bottom and set 4 is OwnHand.
enum class View { Bottom, Left, Top, Right, OwnHand };

// How far the face is turned for each seat's view of the table.
double FaceRotation(View view) {
  // Qt turns clockwise for positive angles, as y grows downwards. Bottom and OwnHand share the
  // upright default.
  switch (view) {
    case View::Left:
      return 90;
    case View::Top:
      return 180;
    case View::Right:
      return -90;
    default:
      return 0;
  }
}

QPointF At(const QRectF& box, double x, double y) {
  return {box.left() + x * box.width(), box.top() + y * box.height()};
}

void DrawCoin(QPainter& painter, QPointF centre, double radius, const QColor& colour) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour);
  painter.drawEllipse(centre, radius, radius);
  painter.setBrush(Ivory);
  painter.drawEllipse(centre, radius * 0.72, radius * 0.72);
  painter.setBrush(colour);
  painter.drawEllipse(centre, radius * 0.52, radius * 0.52);
  painter.setBrush(Ivory);
  painter.drawEllipse(centre, radius * 0.2, radius * 0.2);
}

struct Mark {
  double x, y;
  char colour;  // 'r' red, 'g' green, 'b' blue
};

const QColor& MarkColour(char colour) { return colour == 'r' ? Red : colour == 'g' ? Green : Blue; }

struct MarkLayout {
  // Dots measure it against the shorter side of the box, sticks against its height.
  double size;  // dot radius, or stick length, as a fraction of the face box
  std::vector<Mark> marks;
};

const std::array<MarkLayout, 9>& DotLayouts() {
  static const std::array<MarkLayout, 9> layouts{{
      {0.40, {{0.5, 0.5, 'r'}}},
      {0.21, {{0.5, 0.26, 'g'}, {0.5, 0.74, 'b'}}},
      {0.17, {{0.2, 0.18, 'b'}, {0.5, 0.5, 'r'}, {0.8, 0.82, 'g'}}},
      {0.19, {{0.27, 0.26, 'b'}, {0.73, 0.26, 'g'}, {0.27, 0.74, 'g'}, {0.73, 0.74, 'b'}}},
      {0.16,
       {{0.23, 0.2, 'b'}, {0.77, 0.2, 'g'}, {0.5, 0.5, 'r'}, {0.23, 0.8, 'g'}, {0.77, 0.8, 'b'}}},
      {0.15,
       {{0.28, 0.17, 'g'},
        {0.72, 0.17, 'g'},
        {0.28, 0.5, 'r'},
        {0.72, 0.5, 'r'},
        {0.28, 0.83, 'r'},
        {0.72, 0.83, 'r'}}},
      {0.125,
       {{0.19, 0.12, 'g'},
        {0.5, 0.23, 'g'},
        {0.81, 0.34, 'g'},
        {0.3, 0.61, 'r'},
        {0.7, 0.61, 'r'},
        {0.3, 0.87, 'r'},
        {0.7, 0.87, 'r'}}},
      {0.125,
       {{0.28, 0.12, 'b'},
        {0.72, 0.12, 'b'},
        {0.28, 0.37, 'b'},
        {0.72, 0.37, 'b'},
        {0.28, 0.63, 'b'},
        {0.72, 0.63, 'b'},
        {0.28, 0.88, 'b'},
        {0.72, 0.88, 'b'}}},
      {0.14,
       {{0.19, 0.17, 'b'},
        {0.5, 0.17, 'b'},
        {0.81, 0.17, 'b'},
        {0.19, 0.5, 'r'},
        {0.5, 0.5, 'r'},
        {0.81, 0.5, 'r'},
        {0.19, 0.83, 'g'},
        {0.5, 0.83, 'g'},
        {0.81, 0.83, 'g'}}},
  }};
  return layouts;
}

const std::array<MarkLayout, 9>& BambooLayouts() {
  // The sizes keep stacked sticks apart. Two rows at 0.26 and 0.74 with length 0.42 cover 0.05 to
  // 0.47 and 0.53 to 0.95. Three rows need 0.29: the first ends at 0.305 and the second starts at
  // 0.355. In the five, the middle stick overlaps both rows in height but has a column of its own.
  static const std::array<MarkLayout, 9> layouts{{
      {0, {}},  // the bird
      {0.42, {{0.5, 0.26, 'g'}, {0.5, 0.74, 'g'}}},
      {0.42, {{0.5, 0.26, 'g'}, {0.28, 0.74, 'g'}, {0.72, 0.74, 'g'}}},
      {0.42, {{0.3, 0.26, 'g'}, {0.7, 0.26, 'b'}, {0.3, 0.74, 'b'}, {0.7, 0.74, 'g'}}},
      {0.42,
       {{0.2, 0.26, 'g'}, {0.8, 0.26, 'b'}, {0.5, 0.5, 'r'}, {0.2, 0.74, 'b'}, {0.8, 0.74, 'g'}}},
      {0.42,
       {{0.2, 0.26, 'g'},
        {0.5, 0.26, 'g'},
        {0.8, 0.26, 'g'},
        {0.2, 0.74, 'b'},
        {0.5, 0.74, 'b'},
        {0.8, 0.74, 'b'}}},
      {0.29,
       {{0.5, 0.16, 'r'},
        {0.2, 0.5, 'g'},
        {0.5, 0.5, 'g'},
        {0.8, 0.5, 'g'},
        {0.2, 0.84, 'b'},
        {0.5, 0.84, 'b'},
        {0.8, 0.84, 'b'}}},
      {0.42,
       {{0.14, 0.26, 'g'},
        {0.38, 0.26, 'g'},
        {0.62, 0.26, 'g'},
        {0.86, 0.26, 'g'},
        {0.14, 0.74, 'b'},
        {0.38, 0.74, 'b'},
        {0.62, 0.74, 'b'},
        {0.86, 0.74, 'b'}}},
      {0.29,
       {{0.2, 0.16, 'g'},
        {0.5, 0.16, 'r'},
        {0.8, 0.16, 'b'},
        {0.2, 0.5, 'g'},
        {0.5, 0.5, 'r'},
        {0.8, 0.5, 'b'},
        {0.2, 0.84, 'g'},
        {0.5, 0.84, 'r'},
        {0.8, 0.84, 'b'}}},
  }};
  return layouts;
}

void DrawDots(QPainter& painter, const QRectF& box, int rank) {
  const MarkLayout& layout = DotLayouts()[rank - 1];
  // The shorter side sets the radius, so the dots fit a box of either shape: a two in a 40 by 56
  // box gets 40 * 0.21 = 8.4.
  const double unit = std::min(box.width(), box.height());
  if (rank == 1) {
    // The one of dots is a large rosette.
    const QPointF centre = box.center();
    const double r = unit * layout.size;
    painter.setPen(Qt::NoPen);
    painter.setBrush(Green);
    painter.drawEllipse(centre, r, r);
    painter.setBrush(Ivory);
    painter.drawEllipse(centre, r * 0.8, r * 0.8);
    // The coin's inner blue disc reaches 0.52 * 0.7 = 0.364 of r. The red disc of 0.3 drawn last
    // covers the ivory centre and leaves a thin blue rim.
    DrawCoin(painter, centre, r * 0.7, Blue);
    painter.setBrush(Red);
    painter.drawEllipse(centre, r * 0.3, r * 0.3);
    return;
  }
  for (const Mark& mark : layout.marks) {
    DrawCoin(painter, At(box, mark.x, mark.y), unit * layout.size, MarkColour(mark.colour));
  }
}

void DrawStick(QPainter& painter, QPointF centre, double length, double width,
               const QColor& colour) {
  const QRectF stick(centre.x() - width / 2, centre.y() - length / 2, width, length);
  painter.setPen(QPen(colour.darker(170), std::max(0.8, width * 0.14)));
  painter.setBrush(colour);
  painter.drawRoundedRect(stick, width * 0.45, width * 0.45);
  // Joints at the ends and in the middle make it read as bamboo.
  painter.setPen(QPen(Ivory, std::max(0.8, width * 0.16)));
  for (double at : {0.22, 0.5, 0.78}) {
    const double y = stick.top() + at * length;
    painter.drawLine(QPointF(stick.left() + width * 0.2, y),
                     QPointF(stick.right() - width * 0.2, y));
  }
}

// Everything is placed relative to the centre c and scaled by the shorter side u. Later shapes
// cover earlier ones, so the order of tail, body, head, beak and eye matters.
void DrawBird(QPainter& painter, const QRectF& box) {
  const double u = std::min(box.width(), box.height());
  const QPointF c = box.center();
  painter.setPen(Qt::NoPen);
  // Tail feathers fan out behind the body.
  for (int i = 0; i < 3; ++i) {
    painter.save();
    // The origin moves to the feathers' root, which the body later covers, and each feather hangs
    // from it, turned by 20, 48 or 76 degrees. Saving and restoring keeps the turns from adding
    // up.
    painter.translate(c + QPointF(u * 0.05, u * 0.12));
    painter.rotate(20 + i * 28);
    painter.setBrush(i == 1 ? Blue : Green);
    painter.drawEllipse(QRectF(-u * 0.08, 0, u * 0.16, u * 0.42));
    painter.restore();
  }
  painter.setBrush(Green);
  painter.drawEllipse(QRectF(c.x() - u * 0.22, c.y() - u * 0.12, u * 0.4, u * 0.3));
  painter.setBrush(Red);
  painter.drawEllipse(QRectF(c.x() - u * 0.3, c.y() - u * 0.32, u * 0.22, u * 0.22));
  painter.setBrush(QColor(230, 170, 20));
  QPainterPath beak;
  beak.moveTo(c + QPointF(-u * 0.29, -u * 0.24));
  beak.lineTo(c + QPointF(-u * 0.42, -u * 0.18));
  beak.lineTo(c + QPointF(-u * 0.27, -u * 0.16));
  painter.drawPath(beak);
  painter.setBrush(Ivory);
  painter.drawEllipse(c + QPointF(-u * 0.2, -u * 0.23), u * 0.035, u * 0.035);
  painter.setPen(QPen(Red.darker(130), std::max(1.0, u * 0.04)));
  painter.drawLine(c + QPointF(-u * 0.05, u * 0.17), c + QPointF(-u * 0.08, u * 0.34));
}

void DrawBamboo(QPainter& painter, const QRectF& box, int rank) {
  if (rank == 1) {
    DrawBird(painter, box);
    return;
  }
  const MarkLayout& layout = BambooLayouts()[rank - 1];
  // The eight puts four sticks in a row, 0.24 of the width apart, so they are slightly thinner to
  // keep a gap.
  const double width = box.width() * (rank == 8 ? 0.14 : 0.15);
  for (const Mark& mark : layout.marks) {
    DrawStick(painter, At(box, mark.x, mark.y), box.height() * layout.size, width,
              MarkColour(mark.colour));
  }
}

void DrawCharacter(QPainter& painter, const QRectF& box, const QString& text,
                   const QColor& colour) {
  DrawText(painter, box, text, CjkFont(true, FittingPixelSize(text, box, true)), colour);
}

void DrawCharacters(QPainter& painter, const QRectF& box, int rank) {
  static const QString Numerals = QStringLiteral("一二三四五六七八九");
  // The numeral's box ends at 0.44 of the height and the lower character's starts at 0.45, so the
  // two do not overlap.
  const QRectF numeral(box.left(), box.top() - box.height() * 0.02, box.width(),
                       box.height() * 0.46);
  const QRectF wan(box.left() + box.width() * 0.06, box.top() + box.height() * 0.45,
                   box.width() * 0.88, box.height() * 0.55);
  // Every numeral gets one font size, so that one, two and three keep their natural
  // flat shapes instead of being stretched to fill the box.
  const double size = std::min(numeral.height() * 1.12, numeral.width() * 0.9);
  // In a numeral box 40 wide and 30 high the size is the smaller of 33.6 and 36, so 33.6 whatever
  // the rank.
  DrawText(painter, numeral, Numerals.mid(rank - 1, 1), CjkFont(true, size, QFont::Black), Ink);
  DrawCharacter(painter, wan, QStringLiteral("万"), Red);
}

void DrawHonour(QPainter& painter, const QRectF& box, int face) {
  static const QString Honours = QStringLiteral("东南西北中發");
  // Handled first, since Honours holds characters for faces 0 to 5 only.
  if (face == 6) {
    // White dragon: an empty blue frame.
    const double inset = std::min(box.width(), box.height()) * 0.14;
    const QRectF frame = box.adjusted(inset, inset * 0.8, -inset, -inset * 0.8);
    const double pen = std::max(1.2, frame.width() * 0.09);
    painter.setPen(QPen(Blue, pen));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame);
    painter.setPen(QPen(Blue, std::max(0.8, pen * 0.45)));
    // The inner frame is set in by 1.4 pens. The outer line reaches 0.5 pen inwards and the inner
    // one 0.225 outwards, which leaves 0.675 of a pen between them unless the 0.8 minimum applies.
    painter.drawRect(frame.adjusted(pen * 1.4, pen * 1.4, -pen * 1.4, -pen * 1.4));
    return;
  }
  const QColor colour = face == 4 ? Red : face == 5 ? Green : Ink;
  const QRectF glyphBox = box.adjusted(box.width() * 0.08, box.height() * 0.08, -box.width() * 0.08,
                                       -box.height() * 0.08);
  DrawCharacter(painter, glyphBox, Honours.mid(face, 1), colour);
}

void DrawFaceMarks(QPainter& painter, const QRectF& box, int face) {
  // Faces 0 to 6 are honours, 9 to 17 bamboo, 18 to 26 characters and 27 to 35 dots, each suit
  // giving ranks 1 to 9; face 20, for example, is character 20 - 17 = 3. Faces 7 and 8 have no
  // marks and must not get here, as they would give bamboo ranks -1 and 0.
  if (face < 7) {
    DrawHonour(painter, box, face);
  } else if (face < 18) {
    DrawBamboo(painter, box, face - 8);
  } else if (face < 27) {
    DrawCharacters(painter, box, face - 17);
  } else {
    DrawDots(painter, box, face - 26);
  }
}

// The tile's body: a rounded block whose visible thickness (`depth`, at the bottom, or at
// the top for the own standing hand) shows an ivory layer over the green back.
void DrawBody(QPainter& painter, const QRectF& box, double depth, bool depthOnTop,
              const QColor& top) {
  const double radius = std::min(box.width(), box.height()) * 0.12;
  painter.setPen(QPen(Back.darker(200), 1));
  painter.setBrush(Back);
  painter.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
  // With depth 10 at the bottom, the face stops 10 above the edge and the shaded layer 4.5 above
  // it, so about 5.5 of ivory and 4.5 of green show. With the depth on top the layer starts at
  // 5.5, which swaps the two amounts.
  const QRectF face =
      depthOnTop ? box.adjusted(0.5, depth, -0.5, -0.5) : box.adjusted(0.5, 0.5, -0.5, -depth);
  QRectF layer = depthOnTop ? box.adjusted(0.5, depth * 0.55, -0.5, -0.5)
                            : box.adjusted(0.5, 0.5, -0.5, -depth * 0.45);
  painter.setPen(Qt::NoPen);
  painter.setBrush(IvoryShade);
  painter.drawRoundedRect(layer, radius, radius);
  // A flat face keeps the picture small and quick to decode; tiles are loaded all the time.
  painter.setPen(QPen(top.darker(125), 1));
  painter.setBrush(top);
  painter.drawRoundedRect(face, radius, radius);
}

QImage DrawFace(View view, int face, int width, int height) {
  QImage image = Canvas(width, height);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const bool ownHand = view == View::OwnHand;
  const double depth = std::round(height * (ownHand ? 0.1 : 0.14));
  DrawBody(painter, QRectF(0, 0, width, height), depth, ownHand, Ivory);
  const QRectF face_area =
      ownHand ? QRectF(0, depth, width, height - depth) : QRectF(0, 0, width, height - depth);
  const double margin = std::max(2.0, std::min(face_area.width(), face_area.height()) * 0.08);
  const QRectF marks = face_area.adjusted(margin, margin, -margin, -margin);
  // The marks are drawn upright in the face's own frame, then turned for the seat's view.
  const double angle = FaceRotation(view);
  // FaceRotation returns whole constants, so the comparison with 90 is exact. For a marks area of
  // 60 by 40 the upright box is 40 by 60, and the quarter turn makes it cover the area again.
  const bool sideways = std::abs(angle) == 90;
  const QSizeF upright = sideways ? marks.size().transposed() : marks.size();
  // Moving before turning makes the marks turn about the centre of their area, which is why their
  // box is centred on the origin.
  painter.translate(marks.center());
  painter.rotate(angle);
  DrawFaceMarks(painter, QRectF(QPointF(-upright.width() / 2, -upright.height() / 2), upright),
                face);
  return image;
}

QImage DrawBack(View view, bool standing, int width, int height) {
  QImage image = Canvas(width, height);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF box(0, 0, width, height);
  const double radius = std::min(width, height) * 0.14;
  if (standing && (view == View::Left || view == View::Right)) {
    // A side seat's standing tile shows its edge: the ivory face layer towards the seat.
    const double ivory = std::round(width * 0.38);
    painter.setPen(QPen(Back.darker(200), 1));
    painter.setBrush(Back);
    painter.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    const QRectF edge = view == View::Left ? QRectF(0.5, 0.5, ivory, height - 1)
                                           : QRectF(width - ivory - 0.5, 0.5, ivory, height - 1);
    painter.setBrush(Ivory);
    painter.drawRoundedRect(edge, radius, radius);
    painter.setPen(QPen(Back.lighter(140), 1));
    // The line falls on the green part: at width 40 the ivory is 15 wide, and the line lies at 28
    // for the left seat and at 12 for the right.
    const double x = view == View::Left ? width * 0.7 : width * 0.3;
    painter.drawLine(QPointF(x, 3), QPointF(x, height - 3));
    return image;
  }
  const double depth = std::round(height * (standing ? 0.1 : 0.16));
  // Only the bottom view of a standing tile has its thickness on top; the top seat's standing tile
  // has it below, as lying tiles do.
  DrawBody(painter, box, depth, standing && view == View::Bottom, Back.lighter(115));
  // A faint inner frame lets the wall read as separate tiles.
  painter.setPen(QPen(Back.lighter(150), 1));
  painter.setBrush(Qt::NoBrush);
  const bool onTop = standing && view == View::Bottom;
  // This repeats the face area that DrawBody paints, so a change to the depth rule there must be
  // made here too.
  const QRectF top =
      onTop ? QRectF(0, depth, width, height - depth) : QRectF(0, 0, width, height - depth);
  painter.drawRoundedRect(top.adjusted(3, 3, -3, -3), radius * 0.6, radius * 0.6);
  return image;
}

}  // namespace

// A picture index is the set times FacesPerSet plus the face. The two back faces branch off to
// DrawBack, and the rest must be faces that DrawFaceMarks knows. The index has to be non-negative
// and within the five sets for the cast to name a View.
QImage DrawTile(int tilePicIndex, int width, int height) {
  const auto view = static_cast<View>(tilePicIndex / resources::FacesPerSet);
  const int face = tilePicIndex % resources::FacesPerSet;
  if (face == resources::StandingBackFace || face == resources::LyingBackFace) {
    // DrawBack puts the depth on top for Bottom alone, so the own hand borrows that view.
    return DrawBack(view == View::OwnHand ? View::Bottom : view,
                    face == resources::StandingBackFace, width, height);
  }
  return DrawFace(view, face, width, height);
}

}  // namespace generator
