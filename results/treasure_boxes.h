#pragma once
// The treasure-box round after a hand: the boxes of the seats that take part, the
// countdown, the boxes opening, the gold counted up and the prizes flying to their seats.

struct Client;

namespace results {

// Starts the round; without a seat that takes part the sheet is shown at once.
void ShowTreasureBoxes(Client& c);
// -1 opens the other seats' preselected boxes, 0 to 14 the own seat's box `choice`.
void OpenTreasureBoxes(Client& c, int choice);
// With `open` the box flies to the middle; without, the prize flies from the middle to
// the seat's destination. False when the display was reset under the flight.
bool AnimateBoxOpen(Client& c, int box, bool open, int seat);
// Moves ImgProp(index) in five steps, waiting 37 ms after each; false when the picture or
// the display it belongs to is gone after a wait.
bool MoveInSteps(Client& c, double x0, double y0, double x1, double y1, int index);
// -1 prepares the result label, a frame below the frame count shows a counting step, any
// other value the final result.
void BuildBoxResultText(Client& c, int frame);
void ImgProp_Click(Client& c, int index);
// One tick of the five-second countdown.
void BoxCountdownStep(Client& c);
// One frame of the result animation on the item timer.
void BoxAnimationStep(Client& c);
// Stops the timer, the countdown and the animation, and any flight that waits.
void StopItemDisplay(Client& c);
// Removes the pictures created for the boxes; ImgProp(0) is hidden and disabled.
void RemoveItemPictures(Client& c);

}  // namespace results
