/*
 * Arranges the four stored user records around the watched player, then marks the dealer, sets the
 * wall cursors and fills the captions. The watched record is found by the user id already in
 * PlayerInfo[0]; without a match the seats stay as they are, but the later steps still run. Seat
 * bits must be in place before the dealer can be found.
 */
#include "watch/spectator_seats.h"

#include "app/client.h"
#include "core/general.h"
#include "core/seats.h"
#include "core/user_records.h"
#include "table/compass.h"
#include "table/picture_resources.h"
#include "table/wall_arithmetic.h"

namespace watch {

namespace {

constexpr int SeatByte = 6;

void LoadPortrait(Client& c, const QString& id, platform::PictureTarget& target) {
  table::LoadGifResource(c, id.toInt(), QStringLiteral("GIF"), target);
}

// Seats the record of slot j (seat bit b) around the watched seat bit m.
void SeatAround(Client& c, uint8_t b, uint8_t m, const core::UserInfo& record) {
  const auto seat = [&](int r) {
    c.table.Players[r].SeatBit = b;
    c.table.Players[r].Name = record.UserName;
    c.core.PlayerInfo[r] = record;
  };
  // Seat bits are 1, 2, 4 and 8 round the table. With m = 1, bit 2 goes to seat 3, bit 4 to seat 2
  // and bit 8 to seat 1; the watched seat's own bit matches none.
  if ((b == 1 && m == 8) || b == 2 * m) seat(3);
  if (m == 4 * b || b == 4 * m) seat(2);
  if ((b == 8 && m == 1) || m == 2 * b) seat(1);
}

void ShowSeatCaptions(Client& c) {
  for (int r = 0; r < 4; ++r) {
    const int portrait = core::ShowPlayerCaptions(c, r);
    c.Score->ID.at(r).SetCaption(c.core.PlayerInfo[r].NickName);
    LoadPortrait(c, c.table.AvatarGifIds[portrait], c.Score->Tou.at(r));
  }
}

}  // namespace

void SetupSpectatorSeats(Client& c) {
  auto& blocks = c.core.StoredUserBlocks;
  std::array<core::UserInfo, 4> records;
  for (int j = 0; j < 4; ++j) core::ParseUserInfo(records[j], blocks[j]);
  const double watched = c.core.PlayerInfo[0].UserId;
  int w = 0;
  while (w < 4 && records[w].UserId != watched) ++w;
  if (w < 4) {
    auto& own = c.table.Players[0];
    own.SeatBit = blocks[w][SeatByte] & 0x0F;
    own.Name = records[w].UserName;
    table::ShowCompass(c);
    c.core.PlayerInfo[0] = records[w];
    for (int j = 0; j < 4; ++j) {
      blocks[j][SeatByte] &= 0x0F;
      SeatAround(c, blocks[j][SeatByte], own.SeatBit, records[j]);
    }
  }
  MarkDealerAndWall(c);
  ShowSeatCaptions(c);
}

bool MarkDealerAndWall(Client& c) {
  auto& t = c.table;
  for (int k = 0; k < 4; ++k) {
    if (t.Players[k].SeatBit != t.DealerMask) continue;
    t.Players[k].IsDealer = true;
    const int d0 = t.SetupDice[0], d1 = t.SetupDice[1];
    // For k = 0 and dice 3 and 4, the wall is 10 % 4 = 2 and the head (2 * 17 + 7) * 2 = 82. The
    // head is thus even, the start of a stack.
    t.WallHead = table::WrapPos(((((k + 13 - d0) % 4 + 4) % 4) * 17 + d0 + d1) * 2);
    t.WallTail = table::WrapPos(t.WallHead + 134);
    return true;
  }
  return false;
}

}  // namespace watch
