#pragma once
// The own seat's answers to an offer, as command 7 (and the pass): each claim copies the
// claimed tiles into the seat's next meld entries before it goes out.

struct Client;

namespace play {

void SendPass(Client& c);
// i1 and i2 are own entries; the newest concealed entry is the chowed tile.
void SendChow(Client& c, int i1, int i2);
// Pairs the last discard `tile` with the first two equal neighbours of the concealed run.
void SendPung(Client& c, int tile);
void SendKongOnDiscard(Client& c, int i);
void SendConcealedKong(Client& c, int i);
void SendAddedKong(Client& c, int i);
void SendWin(Client& c);

}  // namespace play
