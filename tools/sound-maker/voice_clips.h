#pragma once
// Voice clips of the table, one folder per language. A clip's name is its speaker's
// prefix ("v", language, voice code, sex, gender) and the suffix of what is said. We have
// no recordings: each clip is a short tone pattern, pitched and coloured by the speaker and
// shaped by the suffix, so that every clip sounds different.

#include <QString>
#include <vector>

#include "tools/sound-maker/common_sounds.h"

namespace soundmaker {

struct VoiceFolder {
  QString name;                 // "dunmere" (the dialect) or "mj" (Mandarin)
  std::vector<QString> voices;  // the file-name prefixes of the folder's speakers
};

std::vector<VoiceFolder> VoiceFolders();
// Every suffix a speaker's clip can have: discarded tiles, claims, win patterns, stakes and
// voice phrases.
std::vector<QString> VoiceSuffixes();
// The clips of one speaker, `voice` counting the speakers of all folders from 0.
std::vector<NamedSound> VoiceClips(const QString& prefix, int voice);

}  // namespace soundmaker
