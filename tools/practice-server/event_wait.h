#pragma once
// For tests over real loopback sockets: an application object and waiting on real events
// with a bound.

#include <functional>

namespace practice {

// Makes sure a Qt application object exists (a plain core one unless a test made its own).
void EnsureApplication();

// Handles Qt events until `done` holds or `boundMs` of real time have passed; returns `done()`.
bool ProcessEventsUntil(const std::function<bool()>& done, int boundMs = 5000);

}  // namespace practice
