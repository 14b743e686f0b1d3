#pragma once
// The background pictures of the settlement and results windows, drawn at run time.

#include "platform/picture.h"

namespace results {

// 668 x 578, drawn from the window's top left corner.
platform::Picture ScoreBackground();
// 655 x 454.
platform::Picture HeroBackground();

}  // namespace results
