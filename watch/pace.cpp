/*
 * Holds the calling thread for a moment unless a whole frame already waits.
 */
#include "watch/pace.h"

#include "app/client.h"
#include "core/general.h"

namespace watch {

void PauseUnlessBehind(Client& c, double seconds) {
  if (c.core.frames.RecvRing.Waiting() >= core::FrameSize) return;
  core::SleepSeconds(c, seconds);
}

}  // namespace watch
