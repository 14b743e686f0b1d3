#pragma once
// File names of the players' voice clips.

#include <QString>

struct Client;

namespace shell {

// The clip-name prefix of relative seat `rel`: the voice folder, "v", then the seat's
// language, voice, sex and gender codes in decimal.
QString VoicePrefix(const Client& c, int rel);

}  // namespace shell
