#pragma once
// The wall as a ring of 136 positions, one tile image each: position p = 34 x wall +
// 2 x stack + layer (layer 0 the upper tile, 1 the lower), rising clockwise on the screen.
// Normal draws take from WallHead, replacement draws after a kong from WallTail, which
// skips the marked position and carries the marked tile along.

#include <array>
#include <cstdint>

struct Client;

namespace table {

constexpr int WallPositions = 136;
constexpr int PositionsPerWall = 34;

// p Mod 136 for any p, never negative.
constexpr int WrapPos(int p) { return ((p % WallPositions) + WallPositions) % WallPositions; }
constexpr int WallOf(int pos) { return pos / PositionsPerWall; }

struct WallBreak {
  int head;
  int tail;
};
// Where drawing starts: the first pair counts the wall from the dealer's relative seat,
// all four dice count stacks along it; the tail is the upper tile of the stack before.
WallBreak BreakWall(int dealerRel, const std::array<int16_t, 4>& dice);
// Six stacks behind the tail.
constexpr int MarkedPosBehind(int tail) { return WrapPos(tail - 12); }

// The tile of the next normal draw; WallHead steps on.
int TakeFromHead(Client& c);
// The tile of the next replacement draw; WallTail steps on (upper, then lower tile of each
// stack, stacks going backwards) and the marked tile moves with it once reached.
int TakeFromTail(Client& c);
// The bookkeeping at the end of every call of the draw routine: `singleTile` when it
// handled one drawn tile. The fifth single draw of a hand completes the deal.
void EndDrawStep(Client& c, bool singleTile);

}  // namespace table
