// Claim words shown in a seat's claim bubble, in a bold brush style.

#include <array>

#include "resources/generator/art.h"
#include "resources/generator/art_common.h"

namespace generator {

QImage DrawClaimWord(int word, int width, int height) {
  // By ClaimWordGifIds entry: chow, pung, kong, concealed, red-dragon, wild-tile and added
  // kong, win.
  static const std::array<const char16_t*, 8> Words = {u"吃",     u"碰",     u"杠",   u"暗杠",
                                                       u"红中杠", u"财神杠", u"补杠", u"胡"};
  const QString text = QString::fromUtf16(Words[word]);
  QImage image = Canvas(width, height);
  QPainter painter(&image);
  const QRectF box = QRectF(0, 0, width, height).adjusted(3, 3, -3, -3);
  const double size = FittingPixelSize(text, box, true);
  const QColor fill = word == 7 ? QColor(255, 60, 40) : QColor(255, 210, 40);
  DrawText(painter, box, text, CjkFont(true, size, QFont::Black), fill, QColor(90, 20, 10), 3.5);
  return image;
}

}  // namespace generator
