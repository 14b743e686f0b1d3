// The sound module's entry point: a new device on Qt Multimedia.

#include "platform/sound_module.h"

#include "platform/sound/qt_sound.h"

extern "C" Q_DECL_EXPORT platform::SoundDevice* DunmereCreateSoundDevice() {
  return new platform::QtSoundDevice;
}

// The entry point keeps the signature the client resolves it by.
static_assert(
    std::is_same_v<decltype(&DunmereCreateSoundDevice), platform::CreateSoundDeviceFunction>);
