#pragma once
// The sound module: a shared library of ours that holds the sound device on Qt Multimedia, so
// that the program does not map the audio stack at start-up. Both sides are built together
// from this header.

#include <cmath>

#include "platform/sound.h"

namespace platform {

inline constexpr char SoundModuleFile[] = "dunmere-sound.so";
inline constexpr char CreateSoundDevice[] = "DunmereCreateSoundDevice";

// A new device of the module's own, owned by the caller.
using CreateSoundDeviceFunction = SoundDevice* (*)();

// Linear gain for an attenuation in hundredths of a decibel: 10^(v / 2000).
inline double GainOf(int hundredthsDb) { return std::pow(10.0, hundredthsDb / 2000.0); }

}  // namespace platform
