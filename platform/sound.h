#pragma once
// One sound device with a single buffer: load a WAV file into it, play it once or looping,
// stop, rewind, set its volume. Every call reports failure by its result.

#include <QString>

namespace platform {

class SoundDevice {
 public:
  virtual ~SoundDevice() = default;
  // Opens the default output device; false when the machine has none.
  virtual bool Open() = 0;
  // Replaces the buffer by one holding the WAV file at `path`; false (and no buffer) when
  // the device is not open or the file is missing or unreadable.
  virtual bool Load(const QString& path) = 0;
  virtual bool HasBuffer() const = 0;
  // Stops and drops the buffer.
  virtual bool Release() = 0;
  virtual bool Play(bool looping) = 0;
  virtual bool Stop() = 0;
  virtual bool Rewind() = 0;
  // Attenuation in hundredths of a decibel: 0 is full volume, -3000 is -30 dB.
  virtual bool SetVolume(int hundredthsDb) = 0;
};

}  // namespace platform
