#pragma once
// The record of one seat: identity, drawing cursors, its 18 tile entries and the counters
// that split them into melds and the concealed run.

#include <QString>
#include <array>
#include <cstdint>

namespace table {

struct TileSlot {
  int16_t State = 0;  // 0 none, 1 concealed, 2 chow, 3 pung, 4 kong, 5 concealed kong, 6 added kong
  int16_t Code = 0;   // TileCode; 0 for a hidden tile
  int16_t ImageIndex = -1;  // the MJ_Image (wall position) that shows the tile
};

struct Player {
  QString Name;
  int64_t HandScore = 0;  // the score of the hand, from command 9
  uint8_t SeatBit = 0;
  bool IsDealer = false;
  int16_t DiscardX = 0, DiscardY = 0;
  int16_t DiscardRowX = 0, DiscardRowY = 0;
  int16_t HandX = 0, HandY = 0;
  std::array<TileSlot, 18> Tiles{};
  int16_t TileCount = 0;
  int16_t ConcealedStart = 0;
  int16_t ConcealedCount = 0;
  int16_t UnknownCodeCount = 0;
  int16_t MarkedTileCount = 0;
  int16_t RedKongCount = 0;
  int16_t WildKongCount = 0;
};

// Suit bit, rank and picture face of a tile code.
inline int SuitOf(int code) { return (code / 16) % 16; }
inline int RankOf(int code) { return code % 16; }

}  // namespace table
