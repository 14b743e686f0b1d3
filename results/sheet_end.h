#pragma once
// What every sheet of a hand shares: its numbers as text, its row of the results window,
// and the READY countdown for the next hand.

#include <QString>
#include <array>

struct Client;

namespace results {

// A number as the sheets write it: plain decimal, a leading "-", no digit grouping, no
// decimal point for whole numbers.
QString SheetNumber(double value);
// "金币" when the low byte of the seat's unit row is 1, else "金条".
QString AmountUnit(const Client& c, int s);

// Adds the hand's row to the results window: the hand number and each seat's grade (amount
// and unit). A hand that has its row already keeps it, so that row r stays hand r + 1.
void AddResultsRow(Client& c, const std::array<QString, 4>& grades);

// The seat's box gold from the item plug-in joins its amount, gold and total; its item
// results are used up.
void TakeBoxGold(Client& c, int s);

// The READY countdown of the next hand starts at 15 seconds (not in watch mode).
void ArmNextHand(Client& c);
// The ticker asks the player to continue; the ready button works again.
void ShowContinuePrompt(Client& c);

}  // namespace results
