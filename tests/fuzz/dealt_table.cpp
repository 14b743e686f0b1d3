#include "tests/fuzz/dealt_table.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "core/commands.h"
#include "core/ready_left.h"
#include "tests/play/claim_fixture.h"

namespace fuzzing {

namespace {

using claim_tests::SeatFrame;
using table_frames::Dispatch;

constexpr int Dealer = 1;  // the left seat
constexpr int TurnOrder[4] = {1, 0, 3, 2};

void Fail(const char* what) {
  std::fprintf(stderr, "dealt table: %s\n", what);
  std::abort();
}

void DealHand(Client& c) {
  // Dealt in reverse, so that the deal's sort has work to do.
  std::array<int, 13> own = DealtOwnHand;
  std::reverse(own.begin(), own.end());
  Dispatch(c, SeatFrame(core::CmdHandStart, Dealer, {3, 5, 2, 4}));
  Dispatch(c, table_tests::Frame(core::CmdMarkerDice, 0, {2, 6}));
  for (int round = 0; round < 3; ++round)
    for (int rel : TurnOrder) {
      std::array<int, 4> four{};
      if (rel == 0)
        for (int i = 0; i < 4; ++i) four[i] = own[4 * round + i];
      Dispatch(c, SeatFrame(core::CmdDealFour, rel, four));
    }
  for (int rel : TurnOrder)
    Dispatch(c, SeatFrame(core::CmdDrawTile, rel, {0, 0, 0, rel == 0 ? own[12] : 0}));
  Dispatch(c, SeatFrame(core::CmdDrawTile, Dealer));
}

void Check(const Client& c) {
  if (c.sys.process.Ended()) Fail("the client ended during the deal");
  const table::Player& p = c.table.Players[0];
  if (p.SeatBit != 4 || p.ConcealedStart != 4 || p.ConcealedCount != 13) Fail("no own hand");
  for (int k = 0; k < 13; ++k)
    if (p.Tiles[4 + k].Code != DealtOwnHand[k]) Fail("the own hand is not the one dealt");
  if (c.table.Players[Dealer].ConcealedCount != 14) Fail("the dealer does not hold 14");
  if (c.table.WildTile <= 0) Fail("the deal did not end");
}

}  // namespace

void SeatAndDeal(Client& c) {
  table_frames::SeatTable(c);
  core::DeclareReady(c);  // as the ready button does: the table is prepared for the hand
  DealHand(c);
  Check(c);
  // The own kong results work on the entry the kong picker chose; no frame can choose it,
  // so it stands at the triple, as the picker leaves it for a kong on its tile.
  const table::Player& p = c.table.Players[0];
  for (int k = 4; k + 2 <= 16; ++k)
    if (p.Tiles[k].Code == p.Tiles[k + 2].Code) {
      c.play.KongOptions[0] = k;
      break;
    }
}

}  // namespace fuzzing
