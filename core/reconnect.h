#pragma once
// Re-establishing a lost connection after the server had accepted the login: an attempt
// every 3 s, at most 21, each sending the login frame turned into the reconnect request.

#include "core/frame.h"
#include "platform/clock.h"

struct Client;

namespace core {

// The hidden reconnect controller: its two timers are all it is.
struct ReconnectController {
  explicit ReconnectController(platform::Clock& clock) : TimerReconnect(clock), TimerCount(clock) {}
  platform::Timer TimerReconnect;  // 1 ms: the start delay
  platform::Timer TimerCount;      // 3 s: check and attempt
  int ReconnectAttempts = 0;
  int ReconnectCountdown = 0;
  bool Loaded = false;
};

constexpr int MaxReconnectAttempts = 21;

// Loads the controller (the watchdog found the socket lost); a loaded one goes on as it is.
void StartReconnect(Client& c);
void StopReconnect(Client& c);
// Stamps `frame` as the reconnect request and connects again.
void Reconnect(Client& c, Frame& frame);
// A refused connect while the controller runs counts as a failed attempt: the attempt is
// dropped and true returned. False when no reconnection is under way.
bool TakeRefusedAttempt(Client& c);

}  // namespace core
