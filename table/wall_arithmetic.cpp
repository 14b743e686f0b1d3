/*
 * Turns the dice into the wall's two draw ends, then hands out positions from either one. Each
 * take returns the current position and moves its end on. EndDrawStep closes a draw call by
 * updating the counters and pointing drawing back at the head.
 */
#include "table/wall_arithmetic.h"

#include "app/client.h"
#include "table/marked_tile.h"

namespace table {

WallBreak BreakWall(int dealerRel, const std::array<int16_t, 4>& dice) {
  // Dealer 0 with dice 2, 3, 4, 1: wall 8 % 4 = 0, head 10 * 2 = 20, tail 154 - 136 = 18.
  const int wall = ((dealerRel + 13 - dice[0] - dice[1]) % 4 + 4) % 4;
  const int head = WrapPos((wall * 17 + dice[0] + dice[1] + dice[2] + dice[3]) * 2);
  return {head, WrapPos(head + 134)};
}

int TakeFromHead(Client& c) {
  auto& t = c.table;
  const int tile = t.WallHead;
  t.WallHead = WrapPos(t.WallHead + 1);
  return tile;
}

int TakeFromTail(Client& c) {
  auto& t = c.table;
  const int tile = t.WallTail;
  // From 18, an upper tile, to 19 below it; from 19 to 16, the upper tile of the stack before.
  t.WallTail = WrapPos(t.WallTail % 2 == 0 ? t.WallTail + 1 : t.WallTail - 3);
  if (t.WallTail == t.MarkedPos) {
    // The marked tile itself is never drawn: the tail goes on with the stack's lower tile.
    t.WallTail = WrapPos(t.MarkedPos + 1);
    t.MarkedReached = true;
    ShowMarkedTile(c, t.MarkedPos);
  } else if (t.MarkedReached) {
    ShowMarkedTile(c, t.MarkedPos);
  }
  return tile;
}

void EndDrawStep(Client& c, bool singleTile) {
  auto& t = c.table;
  if (singleTile && ++t.ReplacementDraws == 5) t.WildTile = 1;
  if (t.WildTile < 0 &&
      t.Players[0].ConcealedCount + t.Players[1].ConcealedCount + t.Players[2].ConcealedCount == 40)
    t.WildTile = 3;
  t.DrawFromHead = true;
}

}  // namespace table
