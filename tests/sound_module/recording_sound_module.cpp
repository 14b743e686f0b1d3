// A sound module for tests: its device plays nothing and answers as an open device does, so
// that what the program's device hands on to a module's device can be seen on any machine.

#include "platform/recording_sound.h"
#include "platform/sound_module.h"

extern "C" Q_DECL_EXPORT platform::SoundDevice* DunmereCreateSoundDevice() {
  return new platform::RecordingSoundDevice;
}
