// Buttons: the toolbar, the claim buttons, dialog buttons and switches, stake choices, the
// phrase links and the item store.

#include <QLinearGradient>
#include <array>

#include "resources/generator/art.h"
#include "resources/generator/art_common.h"

namespace generator {
namespace {

using namespace Qt::Literals::StringLiterals;

using resources::PictureKind;

// Toolbar captions by pair: entries 2k and 2k + 1 are one button, normal and hover.
const std::array<const char16_t*, 10> ToolbarCaptions = {
    u"发送", u"聊天", u"开始", u"继续", u"设置", u"隐藏", u"战绩", u"历史", u"规则", u"退出"};

// Captions and colours share one index, the button number, so both arrays must keep the same
// order.
const std::array<const char16_t*, 5> ClaimCaptions = {u"吃", u"碰", u"杠", u"胡", u"过"};
const std::array<QColor, 5> ClaimColours = {QColor(30, 140, 70), QColor(30, 90, 190),
                                            QColor(130, 50, 170), QColor(200, 40, 30),
                                            QColor(110, 110, 110)};

// Each caption serves two picture indices, normal and hover, so valid stake indices run from 0 to
// 9.
const std::array<const char16_t*, 5> StakeCaptions = {u"坐一", u"坐二", u"跑一", u"跑二", u"不要"};

const QColor ToolbarWood(168, 92, 36);

// Suits only kinds whose pictures come in pairs; it never gives Pressed.
ButtonState PairState(int index) {
  return index % 2 == 0 ? ButtonState::Normal : ButtonState::Hover;
}

// A switch: a pill with its knob on the side of its state.
void DrawSwitch(QPainter& painter, const QRectF& box, bool on) {
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF pill = box.adjusted(1, 2, -1, -2);
  const QColor base = on ? QColor(40, 160, 80) : QColor(140, 140, 140);
  QLinearGradient shade(pill.topLeft(), pill.bottomLeft());
  // Dark above and light below makes the pill look hollow, the reverse of the raised face in
  // DrawButton.
  shade.setColorAt(0, base.darker(120));
  shade.setColorAt(1, base.lighter(130));
  painter.setPen(QPen(base.darker(180), 1));
  painter.setBrush(shade);
  painter.drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
  const double knob = pill.height() - 4;
  // The knob keeps 2 px of space inside the pill. A box of 60 by 24 gives a pill from x = 1 to 59,
  // 20 high, and a knob of 16, whose left edge is at 41 when on and at 3 when off.
  const QRectF knobBox(on ? pill.right() - knob - 2 : pill.left() + 2, pill.top() + 2, knob, knob);
  painter.setPen(QPen(QColor(120, 120, 120), 1));
  painter.setBrush(QColor(250, 250, 250));
  painter.drawEllipse(knobBox);
  // The text takes the side the knob leaves free: in the same example x = 5 to 39 when on, and 21
  // to 55 when off.
  const QRectF textBox =
      on ? QRectF(pill.left() + 4, pill.top(), pill.width() - knob - 8, pill.height())
         : QRectF(knobBox.right() + 2, pill.top(), pill.width() - knob - 8, pill.height());
  // The size follows the pill height and is not fitted to the text box, which only sets the
  // centre.
  DrawText(painter, textBox.adjusted(0, 3, 0, -3), on ? u"开"_s : u"关"_s,
           CjkFont(false, pill.height() * 0.62), Qt::white, base.darker(200), 1.5);
}

// A text link: plain, or highlighted and underlined while hovered.
void DrawLink(QPainter& painter, const QRectF& box, const QString& caption, bool hover) {
  painter.setRenderHint(QPainter::Antialiasing);
  const QColor ink = hover ? QColor(255, 220, 60) : QColor(236, 236, 220);
  if (hover) {
    painter.setPen(Qt::NoPen);
    // The partly transparent backing separates the hovered text from the background, so the
    // outline is needed only for the plain link.
    painter.setBrush(QColor(90, 50, 10, 200));
    painter.drawRoundedRect(box, 3, 3);
  }
  DrawText(painter, box.adjusted(2, 1, -2, -2), caption,
           CjkFont(false, box.height() - 2, QFont::Medium), ink, QColor(40, 20, 0),
           hover ? 0 : 1.5);
  if (hover) {
    painter.setPen(QPen(ink, 1));
    painter.drawLine(QPointF(box.left() + 4, box.bottom() - 1),
                     QPointF(box.right() - 4, box.bottom() - 1));
  }
}

// A tall claim button: a medallion with one large character. The normal picture is the
// button at rest (nothing to claim with it), so it is muted; the hover picture, which also
// marks an offered claim, is bright.
void DrawClaimButton(QPainter& painter, const QRectF& box, int button, ButtonState state) {
  const QColor bright = ClaimColours[button];
  // A quarter of the saturation and three quarters of the brightness: the red, with value 200,
  // drops to 150. The grey has no hue and reports -1, which fromHsv accepts.
  const QColor muted =
      QColor::fromHsv(bright.hsvHue(), bright.hsvSaturation() / 4, bright.value() * 3 / 4);
  const QColor base = state == ButtonState::Normal ? muted : bright;
  // The empty caption yields the bare face; the character is drawn below in serif type with its
  // own ink and a thicker outline.
  DrawButton(painter, box, base, state, QString(), box.width() * 0.3);
  const QString caption = QString::fromUtf16(ClaimCaptions[button]);
  // Matches the 1 px shift that DrawButton gives its own captions when pressed.
  const double shift = state == ButtonState::Pressed ? 1 : 0;
  const QRectF glyph = box.adjusted(7, 12, -7, -12).translated(shift, shift);
  const QColor ink = state == ButtonState::Hover    ? QColor(255, 240, 140)
                     : state == ButtonState::Normal ? QColor(215, 215, 215)
                                                    : QColor(Qt::white);
  // FittingPixelSize measures the bold weight, which is also CjkFont's default, so measured and
  // drawn glyphs agree.
  DrawText(painter, glyph, caption, CjkFont(true, FittingPixelSize(caption, glyph, true)), ink,
           base.darker(250), 3);
}

}  // namespace

// Splits the entry's index into a caption and a state, by a rule that differs for each kind. The
// index is not checked here, so it must suit the caption arrays: 0 to 19 for the toolbar, 0 to 14
// for claims and 0 to 9 for stakes.
QImage DrawButtonPicture(const resources::Picture& picture) {
  QImage image = Canvas(picture.width, picture.height);
  QPainter painter(&image);
  const QRectF box(0, 0, picture.width, picture.height);
  const int k = picture.index;
  switch (picture.kind) {
    case PictureKind::ToolbarButton:
    case PictureKind::SmallToolbarButton:
      // Index 7 gives caption 7 / 2 = 3 and, being odd, the hover state.
      DrawButton(painter, box, ToolbarWood, PairState(k),
                 QString::fromUtf16(ToolbarCaptions[k / 2]), 6);
      break;
    case PictureKind::DialogButton:
      DrawButton(painter, box, k < 2 ? QColor(30, 130, 60) : QColor(150, 60, 50), PairState(k),
                 k < 2 ? u"确定"_s : u"取消"_s, 8);
      break;
    case PictureKind::DialogSwitch:
      // Indices below 6 are switches, of which only 5 is on; from 6 upwards they are language
      // buttons, always in the normal state.
      if (k < 6) {
        DrawSwitch(painter, box, k == 5);
      } else {
        DrawButton(painter, box, QColor(40, 90, 170), ButtonState::Normal,
                   k == 6 ? u"普通话"_s : u"方言"_s, 8);
      }
      break;
    case PictureKind::ClaimButton:
      // Three pictures per button, in the order of ButtonState, on which the cast depends: index 7
      // is button 2 in state 1, Hover.
      DrawClaimButton(painter, box, k / 3, static_cast<ButtonState>(k % 3));
      break;
    case PictureKind::SpareButton:
      // Indices 15 to 17 become states 0 to 2, following the 15 claim pictures of five buttons in
      // three states.
      DrawButton(painter, box, QColor(30, 110, 150), static_cast<ButtonState>(k - 15), u"托管"_s,
                 8);
      break;
    case PictureKind::StakeButton:
      // The last pair, 8 and 9, declines a stake and is grey.
      DrawButton(painter, box, k < 8 ? QColor(190, 120, 20) : QColor(110, 110, 110), PairState(k),
                 QString::fromUtf16(StakeCaptions[k / 2]), 9);
      break;
    case PictureKind::PhraseButton:
      DrawLink(painter, box, k < 2 ? u"快捷短语"_s : u"常用短语"_s, k % 2 == 1);
      break;
    case PictureKind::StoreButton:
      DrawButton(painter, box, QColor(150, 40, 110), PairState(k), u"道具"_s, 6);
      break;
    // A kind without a case here comes back as a fully transparent picture, without an error.
    default:
      break;
  }
  return image;
}

}  // namespace generator
