#pragma once
// The players' voice clips: file names built from a seat's voice codes and the event's
// suffix, and the draw that gives every seat its voice once the table is seated.

#include <QString>

struct Client;

namespace shell {

// The clip-name prefix of relative seat `rel`: the voice folder, "v", then the seat's
// language and voice codes and its sex and gender in decimal. Empty when a code from the
// server is anything but ASCII letters and digits, so that no server text can steer the
// name out of the voice folder.
QString VoicePrefix(const Client& c, int rel);
// The prefix and `suffix`, or empty when either is unsafe; the suffix must be ASCII
// letters and digits followed by ".wav".
QString VoiceClipPath(const Client& c, int rel, const QString& suffix);
// Plays the clip once at full volume while sound is on; an empty path plays nothing.
void PlayVoiceClip(Client& c, int rel, const QString& suffix);

// The suit number of a discard clip: honours 1, bamboo 2, dots 4, characters 8.
int VoiceSuitNo(int tile);
// The discarding seat names its tile: suit number and rank, e.g. "85.wav" for the five of
// characters.
void PlayDiscardVoice(Client& c, int rel, int tile);

// Gives the four seats their voices: women and men each draw distinct slots where they
// can; a seat of any other sex keeps the codes its record carried.
void DrawVoices(Client& c);

}  // namespace shell
