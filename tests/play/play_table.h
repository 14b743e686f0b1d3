#pragma once
// A seated table in the middle of a hand, as the own-seat play tests drive it: own seat
// bit 1, then 8, 4 and 2 at relative seats 1 to 3 (left, top, right), the walls built and
// broken, the server's play messages built from their layouts.
#include <QByteArray>
#include <array>
#include <vector>

#include "core/frames.h"
#include "table/table_reset.h"
#include "tests/table/table_test_support.h"

namespace play_tests {

using table_tests::Dispatch;
using table_tests::Frame;
using table_tests::Shows;

constexpr int Bit[4] = {1, 8, 4, 2};  // seat bit by relative seat

// Tile codes: suit bit x 16 + rank.
constexpr int Bamboo(int rank) { return 0x20 + rank; }
constexpr int Chars(int rank) { return 0x40 + rank; }
constexpr int Dots(int rank) { return 0x80 + rank; }

// The resource id of tile picture `picture` (set x 36 + face).
constexpr int TileId(int picture) { return 201 + picture; }

struct PlayTable {
  explicit PlayTable(int dealerRel = 1) {
    for (int r = 0; r < 4; ++r) c.table.Players[r].SeatBit = static_cast<uint8_t>(Bit[r]);
    c.core.LoggedIn = true;
    table::ResetRoundData(c);
    Dispatch(c, Frame(core::CmdHandStart, Bit[dealerRel], {1, 1, 1, 1}));
    Dispatch(c, Frame(core::CmdMarkerDice, 0, {1, 1}));
  }
  void Deal(int rel, std::array<int, 4> codes = {}) {
    Dispatch(c, Frame(core::CmdDealFour, Bit[rel], codes));
  }
  void Draw(int rel, int code = 0) {
    Dispatch(c, Frame(core::CmdDrawTile, Bit[rel], {0, 0, 0, code}));
  }
  void Discard(int rel, int code, bool fromInside = false, int mark = 0) {
    Dispatch(c, Frame(core::CmdDiscard, Bit[rel], {mark, fromInside ? 1 : 0, 0, code}));
  }
  // The whole deal, the left seat dealing: twelve tiles each, one more each and the
  // dealer's fourteenth. The own tiles are `own` (13 codes).
  void DealHand(const std::array<int, 13>& own) {
    for (int round = 0; round < 3; ++round)
      for (int rel : {1, 0, 3, 2}) {
        std::array<int, 4> four{};
        if (rel == 0)
          for (int i = 0; i < 4; ++i) four[i] = own[4 * round + i];
        Deal(rel, four);
      }
    for (int rel : {1, 0, 3, 2}) Draw(rel, rel == 0 ? own[12] : 0);
    Draw(1);
  }
  // A hand of thirteen different tiles in the order the sort leaves them.
  static std::array<int, 13> PlainHand() {
    return {Dots(1), Dots(2), Dots(3),  Dots(4),  Dots(5),  Dots(6), Dots(7),
            Dots(8), Dots(9), Chars(1), Chars(2), Chars(3), Chars(4)};
  }
  table::Player& Seat(int rel) { return c.table.Players[rel]; }
  platform::Image& ImageOf(int rel, int entry) {
    return c.main.MJ_Image.at(Seat(rel).Tiles[entry].ImageIndex);
  }
  int Newest(int rel) { return Seat(rel).ConcealedStart + Seat(rel).ConcealedCount - 1; }
  // The frames the client has queued for the server since `from`, oldest first.
  std::vector<QByteArray> Sent(size_t from = 0) const {
    std::vector<QByteArray> frames;
    const auto& ring = c.core.frames.SendRing;
    for (int at = 0; at + 272 <= ring.write; at += 272)
      frames.emplace_back(reinterpret_cast<const char*>(ring.bytes.data()) + at, 272);
    frames.erase(frames.begin(), frames.begin() + static_cast<long>(std::min(from, frames.size())));
    return frames;
  }
  table_tests::StartedTable started;
  harness::TestClient& t = started.t;
  Client& c = started.c;
};

// Bytes 8 to 15 of a frame: the four parameters as the wire carries them.
inline QByteArray Params(const QByteArray& frame) { return frame.mid(8, 8); }
inline QByteArray Bytes(std::initializer_list<int> bytes) {
  QByteArray out;
  for (int b : bytes) out.append(static_cast<char>(b));
  return out;
}

}  // namespace play_tests
