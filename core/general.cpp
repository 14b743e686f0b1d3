/*
 * Helpers for seat arithmetic, rounding, text layout, waiting, and lookups in the own hand and the
 * wealth table. Seats arrive as bit masks and become indexes before they are subtracted. The
 * functions that take a Client work on its state and keep none of their own.
 */
#include "core/general.h"

#include <cmath>

#include "app/client.h"
#include "core/gbk.h"
#include "table/hand_sort.h"
#include "table/picture_resources.h"

namespace core {

// Gives the position of the highest set bit: 8 gives 3, and so does 12. Both 0 and 1 give 0, so an
// empty mask looks like the first seat.
uint8_t BitToIndex(uint8_t mask) {
  uint8_t n = 0;
  while (mask >= 2) {
    mask >>= 1;
    ++n;
  }
  return n;
}

uint8_t IndexToBit(uint8_t n) { return static_cast<uint8_t>(1u << (n & 7)); }

// The distance counts down from the own seat: own bit 1 and seat bit 2 give (0 + 4 - 1) & 3 = 3,
// and the own seat gives 0.
int RelSeatOf(uint8_t ownSeatBit, uint8_t seatBit) {
  return (BitToIndex(ownSeatBit) + 4 - BitToIndex(seatBit)) & 3;
}

int64_t RoundHalfEven(double v) { return static_cast<int64_t>(std::nearbyint(v)); }

// The blanks go in front, so the text ends up right-aligned: "7" with n = 3 becomes two blanks and
// "7". Longer text is not cut.
QString PadRight(const QString& s, int n) {
  if (s.size() >= n) return s;
  return QString(n - s.size(), QLatin1Char(' ')) + s;
}

QString GetTileName(int number, int suit) {
  static const char16_t* const honours[] = {u"东风", u"南风", u"西风", u"北风",
                                            u"红中", u"发财", u"白板"};
  switch (suit) {
    case 1:
      return number >= 1 && number <= 7 ? QString::fromUtf16(honours[number - 1]) : QString();
    case 2:
      return QString::number(number) + QStringLiteral("条");
    case 4:
      return QString::number(number) + QStringLiteral("万");
    case 8:
      return QString::number(number) + QStringLiteral("筒");
    default:
      return QString();
  }
}

void SleepSeconds(Client& c, double seconds) {
  c.sys.clock.Sleep(static_cast<int>(RoundHalfEven(seconds * 1000.0)));
}

void WaitSeconds(Client& c, double seconds) {
  // Measured on the monotonic clock so that a wait across midnight still ends on time.
  const qint64 start = c.sys.clock.MonotonicMs();
  // The first whole millisecond past `seconds`, where the condition below turns false.
  const qint64 until = start + static_cast<qint64>(std::floor(seconds * 1000.0)) + 1;
  // The comparison includes equality: for 0.5 seconds it still holds at 500 ms and fails at 501,
  // which is the value of `until`. The clock is read again after each WaitForEvents, and an ended
  // process stops the wait early.
  while ((c.sys.clock.MonotonicMs() - start) / 1000.0 <= seconds && !c.sys.process.Ended())
    c.sys.clock.WaitForEvents(until);
}

void AddWrappedText(platform::ListBox& list, const QString& text, int width) {
  const qsizetype nul = text.indexOf(QChar(0));
  const qsizetype n = nul < 0 ? text.size() : nul;
  if (n == 0) return;
  int counter = 0;
  qsizetype lineStart = 1;  // 1-based, as the wrapping rule counts
  auto chars = [&](qsizetype from, qsizetype to) { return text.mid(from - 1, to - from + 1); };
  for (qsizetype i = 1; i <= n; ++i) {
    // The width is tested before character i is counted. The first line takes that character too;
    // a later line leaves it for the next one and starts with a blank. With width 4, "abcdefghij"
    // gives "abcde", " fgh" and " ij".
    if (counter >= width || i == n) {
      if (lineStart == 1) {
        list.AddItem(chars(1, i));
        lineStart = i + 1;
      } else if (i == n) {
        list.AddItem(QLatin1Char(' ') + chars(lineStart, n));
      } else {
        list.AddItem(QLatin1Char(' ') + chars(lineStart, i - 1));
        lineStart = i;
      }
      counter = 0;
    }
    counter += IsSingleByteChar(text[i - 1]) ? 1 : 2;
  }
}

bool IsTileInHand(const Client& c, int image) { return FindTileInHand(c, image) >= 0; }

// Returns an index into Tiles, not an offset from ConcealedStart; with duplicates the lowest index
// wins, and -1 means not found.
int FindTileInHand(const Client& c, int image) {
  const auto& own = c.table.Players[0];
  for (int k = own.ConcealedStart; k < own.ConcealedStart + own.ConcealedCount; ++k) {
    if (k < 0 || k >= static_cast<int>(own.Tiles.size())) break;
    if (own.Tiles[k].ImageIndex == image) return k;
  }
  return -1;
}

void ShowTilePicture(Client& c, int image, int picture) {
  auto& img = c.main.MJ_Image.at(image);
  // The index is checked before the control is hidden, so a bad one raises while the old picture
  // is still showing.
  if (picture < 0 || picture >= static_cast<int>(c.table.TileGifIds.size()))
    throw platform::SubscriptOutOfRange();
  img.SetVisible(false);
  table::LoadGifResource(c, c.table.TileGifIds[picture].toInt(), QStringLiteral("GIF"), img);
  img.SetVisible(true);
}

void SortHand(Client& c, int rel, int count) { table::SortConcealedRun(c, rel, count); }

int64_t GetMinPositiveWealth(const Client& c) {
  int64_t best = 0;
  // A `best` of 0 means nothing found yet, so the first positive amount is taken: 300, 0, -50, 120
  // gives 120. Without a positive amount the result stays 0.
  for (const auto w : c.table.Wealth)
    if (w > 0 && (best == 0 || w < best)) best = w;
  return best;
}

}  // namespace core
