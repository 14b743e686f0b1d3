#pragma once
// A mono sample track at 22050 Hz on which notes and noise bursts are mixed, turned into
// 16-bit PCM at the end.

#include <cstdint>
#include <vector>

#include "platform/wav_file.h"

namespace soundmaker {

constexpr int SampleRate = 22050;

class Track {
 public:
  explicit Track(double seconds);

  // A plucked note: quick attack, exponential decay, a short fade at its end so that it never
  // clicks. Each overtone is added at half the level of the one below it.
  void AddNote(double start, double length, double freq, double amp, double decayPerSecond,
               int overtones = 0);
  // Decaying noise, smoothed by a one-pole low-pass (0 < smoothing < 1, higher is duller).
  void AddNoise(double start, double length, double amp, double decayPerSecond, uint32_t seed,
                double smoothing = 0.0);
  // A hard, short tap: a noise tick over a fast-fading high tone.
  void AddClick(double start, double freq, double amp, uint32_t seed);

  // Scaled so that the loudest sample reaches `peak` of full scale.
  platform::WavSound ToWav(double peak = 0.7) const;

 private:
  // The sample range [first, last) of a stretch of the track, cut to its length.
  std::pair<size_t, size_t> Span(double start, double length) const;

  std::vector<double> samples_;
};

}  // namespace soundmaker
