#pragma once
// The variables the window shell, chat and sound own.

#include <QString>
#include <array>

namespace shell {

struct State {
  // Full paths of the common sound files, by the indexes in shell/sound.h (1 to 6).
  std::array<QString, 101> SoundFiles;
  // The voice-clip folder, ending in a slash: the dialect's or Mandarin's.
  QString SoundDir;
  // Effects and voices; cleared by sound errors, set again only by the settings dialog.
  bool SoundOn = true;
  bool MusicOn = true;
  bool SystemSoundOn = true;
};

}  // namespace shell
