#pragma once
// The sit and run stake declarations (command 26): the own seat's three-way choice with
// its countdown, and every seat's answer with its voice and balloon.

struct Client;

namespace play {

// The dispatcher's case for command 26.
void OnStakeChoice(Client& c);
// Choice button `index`: 0 one, 1 two, 2 pass.
void operZ_Click(Client& c, int index);
// The pointer over choice button `index`: it shows its hover picture, and the button
// highlighted before gets its normal one back.
void operZ_MouseMove(Client& c, int index);
// The pointer left the choice buttons: the highlighted one gets its normal picture back.
void RestoreChoiceHover(Client& c);
// The scheduler's step while a choice is open; answers the pass when time runs out.
void RunChoiceCountdown(Client& c);

}  // namespace play
