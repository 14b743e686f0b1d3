#pragma once
// The messages that begin a hand on the table: the hand start (walls, dealer, dice, wall
// break), the marker throw, and the hand set-up of a client joining a running game.

struct Client;

namespace table {

void OnHandStart(Client& c);   // command 4
void OnMarkerDice(Client& c);  // command 14
void OnHandSetup(Client& c);   // command 41

}  // namespace table
