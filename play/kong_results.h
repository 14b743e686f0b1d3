#pragma once
// The table step of the three kinds of kong of any seat: the next draw becomes the
// replacement draw, the seat's entries go into the kong and its images are laid.

struct Client;

namespace play {

struct ClaimTiles;

// A kong on a discard (op 16) or a concealed kong (op 32) of relative seat `rel`.
void ApplyKongResult(Client& c, int rel, int op, const ClaimTiles& t);
// An added kong (op 64): the fourth tile goes onto the seat's pung of that tile.
void ApplyAddedKongResult(Client& c, int rel, const ClaimTiles& t);
// Re-stacks the left seat's special kongs after its concealed run was brought forward.
void StackLeftSpecialKongs(Client& c);

}  // namespace play
