#pragma once
// The window's own pictures: the two table backgrounds (the felt of the full-size table and
// of the small one), the dealer sign, the ready mark, the claim bubble, the room bar and
// the turn clock's face.

#include "platform/picture.h"

platform::Picture TableFelt(int width, int height);
platform::Picture DealerSign(int width, int height);

// The ready mark shown beside a player who has pressed ready.
platform::Picture ReadyMark(int size);

// The bubble a claim word is shown in: its tail points up to the claimer's portrait, its
// body leaves room for the word at 0.17 of its width and 0.24 of its height.
platform::Picture ClaimBubble(int size);

// The room bar behind the room caption and the phrase links, below the top of the
// player card bar.
platform::Picture RoomBar(int width, int height);

// The turn clock's face: a clock on the left, a panel on the right for the seconds.
platform::Picture ClockFace(int width, int height);
