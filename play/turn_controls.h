#pragma once
// The controls of an open decision: the turn clock and the claim buttons with the chow and
// kong pickers.

struct Client;

namespace play {

// Stops the turn clock for this decision and takes it off the table.
void StopTurnClock(Client& c);

// Every claim button disabled and hidden with its idle picture.
void HideClaimButtons(Client& c);

// The chow and kong option pictures disabled and hidden.
void HideOptionPictures(Client& c);

// Runs the clock again for half the turn time, for a choice on a picker.
void RestartClockForPicker(Client& c);

// Shows `seconds` on the clock in green and brings the clock to the front.
void ShowTurnClock(Client& c, int seconds);

}  // namespace play
