#pragma once
// The variables the table view owns.

#include <QString>
#include <array>

namespace table {

struct State {
  // Layout scale: 1.0 on screens of 1024 x 768 and more, 0.78125 below.
  double ScaleX = 1.0;
  double ScaleY = 1.0;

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
};

}  // namespace table
