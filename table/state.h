#pragma once
// The variables the table view owns.

#include <QString>
#include <array>
#include <cstdint>
#include <map>

#include "platform/picture.h"
#include "table/seat_records.h"

namespace table {

struct State {
  // The resource pictures decoded so far, by id.
  std::map<int, platform::Picture> LoadedPictures;

  // Layout scale: 1.0 on screens of 1024 x 768 and more, 0.78125 below.
  double ScaleX = 1.0;
  double ScaleY = 1.0;

  // Seat records by relative seat; 0 is the own (or watched) seat at the bottom.
  std::array<Player, 4> Players{};
  std::array<int64_t, 4> Wealth{};
  // Toolbar buttons latched down (pressing them does nothing), and hovered.
  std::array<bool, 20> ButtonDown{};
  std::array<bool, 20> ButtonHover{};
  bool ContinueArmed = false;
  bool SeatDrawArmed = false;
  bool FlightEnabled = true;

  // Tile size per relative seat for the tiles being laid.
  std::array<int, 4> TileW{};
  std::array<int, 4> TileH{};

  // Per-hand state of the wall and the seats.
  int WildTile = -1;
  int MarkedTile = 0;  // its copies sort first in the own hand
  bool DrawFromHead = true;
  int SeatMsgCount = 0;
  int WinnerRel = -1;
  std::array<std::array<int16_t, 18>, 4> RevealTiles{};
  std::array<int16_t, 24> RightDiscards{};
  int RightDiscardCount = 0;
  std::array<std::array<int16_t, 8>, 4> SpecialKongImages{};

  // The newest discard blinks; the one before it is shown again.
  int BlinkCount = 0;
  int LastDiscardImage = -1;
  int PrevDiscardImage = -15;
  // Resource ids of the pictures, as decimal text, filled once by BuildResourceIdTables.
  std::array<QString, 20> ButtonGifIds;
  std::array<QString, 3> MiscGifIds;
  std::array<QString, 180> TileGifIds;
  std::array<QString, 18> OperationGifIds;
  std::array<QString, 16> DiceGifIds;
  std::array<QString, 8> ClaimWordGifIds;
  std::array<QString, 20> AvatarGifIds;
  std::array<QString, 8> DialogButtonGifIds;
  std::array<QString, 4> CompassGifIds;
  std::array<QString, 10> BetButtonGifIds;
  std::array<QString, 12> BetBalloonGifIds;
  std::array<QString, 6> SmallDiceGifIds;

  // The wall of the hand (positions 0-135, see table/wall_arithmetic.h): the two draw
  // cursors, the marked position that replacement draws skip, and the tail slides.
  int WallHead = 0;
  int WallTail = 0;
  int MarkedPos = 0;
  bool MarkedReached = false;
  int ReplacementDraws = 0;
  bool TailSlidePending = false;
  int TailSlideDrawCount = 0;
  int TailShiftPos = 0;
  int TailDrawCount = 0;  // kongs modulo 4: every fourth slides a stack back

  // Dice of the hand start (four) or of the marker throw (the first two), always 1 to 6.
  std::array<int16_t, 4> Dice{};
  int DiceDouble = 0;     // the hand's dice doubling, 0 none
  QString WealthCaption;  // the wealth multiplier as shown when the hand began
  // The hand set-up of a client that joins a running game.
  uint8_t DealerMask = 0;
  std::array<int16_t, 2> SetupDice{};
};

}  // namespace table
