#pragma once
// The score-sheet history file: one section per hand ("juNum:" and the hand number) with
// the names, portraits, lines and colours of the sheet shown for it, so that any sheet of
// the table can be shown again. Returning to idle deletes it.

#include <QString>

struct Client;

namespace results {

// "info.vr" in the program's folder, or in the user's data folder when the program's
// folder cannot be written.
QString ScoreHistoryPath(const Client& c);

// Writes the section of hand `handNo` from the Score window and the sheet's players.
void SaveScoreSheet(Client& c, int16_t handNo);
// Fills the Score window from the section of hand `handNo`; hand 0 loads nothing. Does not
// show the window.
void LoadScoreSheet(Client& c, int16_t handNo);

}  // namespace results
