/*
 * Blocks the caller for a given time while events are still handled.
 */
#include "play/wait_milliseconds.h"

#include <cstdint>

#include "app/client.h"

namespace play {

void WaitMilliseconds(Client& c, int ms) {
  auto& clock = c.sys.clock;
  const uint32_t start = clock.timeGetTime();
  const qint64 until = clock.MonotonicMs() + ms;
  // Unsigned subtraction survives a wrap: from 0xFFFFFFF0 to 0x10 is 32 ms.
  while (static_cast<uint32_t>(clock.timeGetTime() - start) < static_cast<uint32_t>(ms) &&
         !c.sys.process.Ended())
    clock.WaitForEvents(until);
}

}  // namespace play
