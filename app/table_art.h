#pragma once
// The two table backgrounds (the felt of the full-size table and of the small one) and the
// dealer sign.

#include "platform/picture.h"

platform::Picture TableFelt(int width, int height);
platform::Picture DealerSign(int width, int height);

// The ready mark shown beside a player who has pressed ready.
platform::Picture ReadyMark(int size);
