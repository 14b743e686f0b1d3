#pragma once
// The spectator's pauses: a discard stays a second in the middle of the table, a claim
// bubble two seconds.

struct Client;

namespace watch {

// Blocks for `seconds` while the view keeps pace with the table. While the receive ring
// already holds the table's next frame the view is behind and the pause is left out: a
// blocked thread reads nothing off the socket, so pauses taken behind a backlog would let
// it grow without end and the ring overflow.
void PauseUnlessBehind(Client& c, double seconds);

}  // namespace watch
