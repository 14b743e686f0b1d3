#pragma once
// The one place where a run-time error of an event handler ends: every event of the client's
// windows, timers, socket and lobby link runs through it, and an error raised anywhere inside
// takes the program's failure path (the lobby restored, the program ended) instead of
// leaving the event loop.

#include <exception>
#include <utility>

#include "core/lobby_link.h"

struct Client;

namespace core {

template <class F>
void Guarded(Client& c, F&& handler) {
  try {
    std::forward<F>(handler)();
  } catch (const std::exception&) {
    RestoreLobbyAndEnd(c);
  }
}

// `handler` as an event handler that runs through Guarded, with the event's arguments.
template <class F>
auto GuardedHandler(Client& c, F handler) {
  return [&c, handler = std::move(handler)](auto&&... args) {
    Guarded(c, [&] { handler(std::forward<decltype(args)>(args)...); });
  };
}

}  // namespace core
