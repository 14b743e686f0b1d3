#pragma once
// A seated table at the end of a hand: the hand-end frames as the server sends them, built
// byte by byte from their layouts, and the lines of the Score window as tests compare them.

#include <QStringList>
#include <map>

#include "core/commands.h"
#include "tests/play/claim_fixture.h"

namespace sheet_tests {

using claim_tests::SeatBitOf;

// Command 9 for relative seat `rel`: the score as eight bytes (least significant first),
// the sign flag in value 1, the drawn mark and the base stake.
inline QByteArray HandScore(int rel, int64_t score, int sign = 1, bool drawn = false,
                            uint32_t stake = 100, int cap = 0) {
  QByteArray f = table_frames::Frame(core::CmdHandScore, SeatBitOf(rel));
  f[11] = static_cast<char>(sign);
  auto bits = static_cast<uint64_t>(score);
  for (int i = 0; i < 8; ++i, bits >>= 8) f[16 + i] = static_cast<char>(bits & 0xFF);
  f[25] = static_cast<char>(cap);
  f[26] = drawn ? 1 : 0;
  for (int i = 0; i < 4; ++i) f[27 + i] = static_cast<char>(stake >> (24 - 8 * i));
  return f;
}

// One seat's settlement record, by row (row r is frame byte r + 14).
struct Record {
  std::map<int, int> rows;
  int unit = 1;
  Record& Row(int r, int v) {
    rows[r] = v;
    return *this;
  }
  // The final amount, rows 22 to 29, and the loss mark of row 30.
  Record& Amount(int64_t amount) {
    auto magnitude = static_cast<uint64_t>(amount < 0 ? -amount : amount);
    for (int r = 22; r <= 29; ++r, magnitude >>= 8) rows[r] = static_cast<int>(magnitude & 0xFF);
    rows[30] = amount < 0 ? 2 : 0;
    return *this;
  }
  Record& Pattern(uint32_t word) {
    for (int k = 0; k < 4; ++k) rows[2 + k] = static_cast<int>((word >> (24 - 8 * k)) & 0xFF);
    return *this;
  }
  Record& Kong(int k, int kind, int tile) {
    rows[52] = std::max(rows[52], k + 1);
    rows[53 + 4 * k] = kind;
    rows[54 + 4 * k] = tile;
    return *this;
  }
};

// The worked example: seat 0 is the banker with one sit stake and wins by self-draw with one
// suit and a plain win; seat 1 has one run stake, seat 3 one chow claim, seat 2 a concealed
// kong of East.
inline std::array<Record, 4> ExampleRecords() {
  return {Record().Row(9, 1).Row(12, 1).Row(7, 1).Pattern(0x00100001).Amount(600),
          Record().Row(11, 1).Amount(-200), Record().Kong(0, 3, 0x11).Amount(-200),
          Record().Row(13, 1).Amount(-200)};
}

inline QByteArray SettleDetail(int rel, const Record& r, int stake = 100,
                               const QByteArray& note = {}) {
  QByteArray f = table_frames::Frame(core::CmdSettleDetail, SeatBitOf(rel));
  f[8] = static_cast<char>((stake / 256) >> 8);
  f[9] = static_cast<char>(stake / 256);
  f[10] = static_cast<char>((stake % 256) >> 8);
  f[11] = static_cast<char>(stake % 256);
  f[14] = static_cast<char>(r.unit >> 8);
  f[15] = static_cast<char>(r.unit & 0xFF);
  for (const auto& [row, v] : r.rows) f[row + 14] = static_cast<char>(v);
  table_frames::Put(f, 235, note);
  return f;
}

inline QStringList Lines(const platform::ListBox& list) {
  QStringList lines;
  for (int k = 0; k < list.ListCount(); ++k) lines << list.List(k);
  return lines;
}

struct SheetTable : claim_tests::ClaimTable {
  SheetTable() {
    for (auto& info : c.core.PlayerInfo) info.Gold = 5000;
  }
  // The four commands 9 and the four commands 17 of a won hand.
  void WonHand(const std::array<int64_t, 4>& scores, const std::array<Record, 4>& records,
               int stake = 100, const QByteArray& note = {}) {
    for (int s = 0; s < 4; ++s)
      Send(HandScore(s, scores[s], 1, false, static_cast<uint32_t>(stake)));
    for (int s = 0; s < 4; ++s) Send(SettleDetail(s, records[s], stake, note));
  }
};

}  // namespace sheet_tests
