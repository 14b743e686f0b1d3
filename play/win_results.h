#pragma once
// A won hand: the winner's voice names each hand pattern of the win, and the first win
// of the hand marks the winner.

#include <QStringList>
#include <array>
#include <cstdint>

struct Client;

namespace play {

// The clips' names (eight hex digits of each pattern's bit) of a pattern word given most
// significant byte first, in the order they are played.
QStringList PatternVoiceEntries(const std::array<uint8_t, 4>& patternBytes);
// Plays the winner's clip of each pattern of WinPatternBytes, 700 ms apart, blocking.
void PlayPatternVoices(Client& c, int rel);
// The hand's first win colours the sheet's names, the winner's red; false for a later one.
bool MarkFirstWinner(Client& c, int rel);
// The table step of a win of relative seat `rel`.
void ApplyWinResult(Client& c, int rel);

}  // namespace play
