/*
 * Builds the message for each answer and, for a claim that lays tiles, first writes them with the
 * meld's state into the own row. The state is 2 for a chow, 3 for a pung and 4 to 6 for the kong
 * kinds. Callers pass entries of the own row, except to SendPung, which takes a tile code. A pass
 * or a tile claim sets ResponseSent once it is sent, and Press checks that before it sends a pass.
 */
#include "play/claim_requests.h"

#include "app/client.h"
#include "core/commands.h"
#include "core/frames.h"
#include "play/tile_faces.h"

namespace play {

namespace {

using table::Player;
using table::TileSlot;

int16_t Word(int code) { return static_cast<int16_t>((code & 0xFFF) | core::MeldTileFlag); }

void SendClaim(Client& c, int op, int16_t v1, int16_t v2, int16_t v3) {
  core::MsgInfo msg;
  msg.Cmd = core::CmdClaim;
  msg.Seat = c.table.Players[0].SeatBit;
  msg.value = {static_cast<int16_t>(op), v1, v2, v3};
  core::SendToServer(c, msg);
}

// Entry `k` of the next meld (0 to 2) becomes `from` with the meld's state.
void CopyToMeld(Player& own, int k, const TileSlot& from, int state) {
  // With a TileCount of 6 the three entries are 4, 5 and 6.
  TileSlot& meld = EntryAt(own, own.TileCount - 2 + k);
  meld = from;
  meld.State = static_cast<int16_t>(state);
}

void SendTriple(Client& c, int op, int state, int i) {
  Player& own = c.table.Players[0];
  // Taken by value before any write, since the meld entries lie in the same row that is being
  // read.
  const TileSlot first = EntryAt(own, i), second = EntryAt(own, i + 1), third = EntryAt(own, i + 2);
  CopyToMeld(own, 0, first, state);
  CopyToMeld(own, 1, second, state);
  CopyToMeld(own, 2, third, state);
  const int16_t w = Word(first.Code);
  SendClaim(c, op, w, w, w);
  c.play.ResponseSent = true;
}

}  // namespace

void SendPass(Client& c) {
  SendClaim(c, core::OpPass, 0, 0, 0);
  c.play.ResponseSent = true;
}

void SendChow(Client& c, int i1, int i2) {
  Player& own = c.table.Players[0];
  const TileSlot a = EntryAt(own, i1), b = EntryAt(own, i2);
  const TileSlot chowed = EntryAt(own, NewestOwnEntry(c));
  CopyToMeld(own, 0, a, 2);
  CopyToMeld(own, 1, b, 2);
  CopyToMeld(own, 2, chowed, 2);
  SendClaim(c, core::OpChow, Word(a.Code), Word(b.Code), Word(chowed.Code));
  c.play.ResponseSent = true;
}

void SendPung(Client& c, int tile) {
  Player& own = c.table.Players[0];
  const int cs = own.ConcealedStart;
  // The bound leaves room for k + 1: with 13 tiles from entry 1, k ends at 12.
  for (int k = cs; k <= cs + own.ConcealedCount - 2; ++k) {
    const TileSlot first = EntryAt(own, k), second = EntryAt(own, k + 1);
    if (first.Code != tile || second.Code != tile) continue;
    CopyToMeld(own, 0, first, 3);
    CopyToMeld(own, 1, second, 3);
    // The third tile is the discard, so its entry is put together from the code and
    // LastDiscardImage.
    CopyToMeld(own, 2,
               {3, static_cast<int16_t>(tile), static_cast<int16_t>(c.table.LastDiscardImage)}, 3);
    const int16_t w = Word(tile);
    SendClaim(c, core::OpPung, w, w, w);
    c.play.ResponseSent = true;
    return;
  }
  // The hand cannot make the offered pung: nothing is claimed, the clock answers the offer.
}

void SendKongOnDiscard(Client& c, int i) { SendTriple(c, core::OpKong, 4, i); }

void SendConcealedKong(Client& c, int i) { SendTriple(c, core::OpConcealedKong, 5, i); }

void SendAddedKong(Client& c, int i) {
  Player& own = c.table.Players[0];
  const TileSlot added = EntryAt(own, i);
  // Only the added tile is written; the pung it joins is already laid.
  CopyToMeld(own, 0, added, 6);
  SendClaim(c, core::OpAddedKong, 0, 0, Word(added.Code));
  c.play.ResponseSent = true;
}

void SendWin(Client& c) { SendClaim(c, core::OpWin, 0, 0, 0); }

}  // namespace play
