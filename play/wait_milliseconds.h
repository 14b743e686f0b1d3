#pragma once
// A short wait that keeps the window alive: pending events are handled while it lasts.

struct Client;

namespace play {

// Returns once `ms` milliseconds have passed on the millisecond clock; a wrap of the clock
// does not lengthen it. Ends early when the program is ending.
void WaitMilliseconds(Client& c, int ms);

}  // namespace play
