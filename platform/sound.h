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
  // Stops and drops the buffer; with no buffer there is nothing to do and that succeeds.
  virtual bool Release() = 0;
  // The calls below work on the buffer and fail without one.
  // Plays from the current position; a sound that has played to its end starts again.
  virtual bool Play(bool looping) = 0;
  // Stops and keeps the position, so a later Play goes on from there.
  virtual bool Stop() = 0;
  virtual bool Rewind() = 0;
  // Attenuation in hundredths of a decibel: 0 is full volume, -3000 is -30 dB, down to
  // -10000 (silence); a fresh buffer plays at 0.
  virtual bool SetVolume(int hundredthsDb) = 0;

  static constexpr int MinVolume = -10000;
  static constexpr int MaxVolume = 0;
  static bool ValidVolume(int hundredthsDb) {
    return hundredthsDb >= MinVolume && hundredthsDb <= MaxVolume;
  }
};

}  // namespace platform
