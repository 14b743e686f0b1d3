#pragma once
// Another seat's discard from inside its hand: its newest tile flies along an arc into the
// gap the discard left, before the next server message is shown.

struct Client;

namespace play {

// Moves MJ_Image(img) from the start to the end of FlightPaths(rel), rel 1 to 3, in small
// steps with a 10 ms wait after each, and leaves it on the end point.
void FlyTileIntoGap(Client& c, int rel, int img);

// Flies an armed flight and gives the seat's record the flown tile in the gap.
void CommitPendingFlight(Client& c);

// The commit before a message is dispatched: the own draw and the own action prompt hold
// the flight back, the prompt flies it at its end.
void CommitFlightBeforeMessage(Client& c);

}  // namespace play
