#pragma once
// The client and the in-process practice server meet on loopback, where the kernel hands
// bytes, connections and closes over on its own schedule: on a loaded machine that can take
// longer than any fixed real wait. The harness waits for the hand-over itself, so that the
// test clock moves only once both sides have seen what the other sent.

namespace harness {

// True while something between two TCP sockets of this process is still on its way: a
// connect not yet answered, a connection the listener has not yet accepted, or bytes sent
// and acknowledged by neither the peer's queue nor the peer.
bool LoopbackInFlight();

// Handles events until nothing is in flight on loopback and no event is left to handle, or
// `boundMs` of real time have passed (a peer that never reads must not hang a test).
void SettleLoopback(int boundMs = 2000);

}  // namespace harness
