#pragma once
// The tail slides: once the deal is complete the tail group of twelve tiles is pushed two
// stacks along, apart from the rest of the wall, and after kongs one stack joins it (or,
// every fourth kong, goes back). TailShiftPos is the highest position not slid.

struct Client;

namespace table {

// Moves the images of `count` positions ending at `lastPos` (downwards) two stacks along
// wall `side`: forwards for dir 1, backwards for dir -1. TailShiftPos follows.
void SlideWallTail(Client& c, int side, int count, int lastPos, int dir);

// A deal message (four tiles): the deal-end slide is due after the next five draws.
void NoteDealMessage(Client& c);
// A draw message, after the draw has been shown: the fifth since the deal slides the tail
// group.
void NoteDrawMessage(Client& c);
// A kong was claimed (before its replacement draw).
void SlideAfterKong(Client& c);

}  // namespace table
