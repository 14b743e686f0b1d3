#pragma once
// The table's common sounds: background music and the effects of tiles and dice.

#include <QString>
#include <vector>

#include "platform/wav_file.h"

namespace soundmaker {

struct NamedSound {
  QString file;
  platform::WavSound sound;
};

// "majiang.wav", "dapai.wav", "qupai.wav", "xipai.wav", "zhise.wav", "tishi.wav".
std::vector<NamedSound> CommonSounds();

}  // namespace soundmaker
