/*
 * Adds notes and noise into one buffer of doubles and turns the sum into 16-bit sound at the end.
 * Each addition takes its sample range from Span, shapes every sample with an exponential decay
 * and with Edge, and adds it to what is already there, so sounds may overlap freely. The sum may
 * pass full scale on the way, because only ToWav sets the final level.
 */
#include "tools/sound-maker/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundmaker {
namespace {

constexpr double FadeSeconds = 0.008;

// A small deterministic generator, so that every build writes the same files.
class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed * 2654435761u + 1) {}
  double Next() {
    state_ = state_ * 1664525u + 1013904223u;
    // The top 24 bits divided by 2^23 run from 0 to just under 2, so the result lies in [-1, 1).
    return static_cast<double>(state_ >> 8) / static_cast<double>(1u << 23) - 1.0;
  }

 private:
  uint32_t state_;
};

// Fades in over the first few milliseconds and out over the last ones.
double Edge(size_t i, size_t count) {
  // At 22050 Hz the fade is 176.4 samples and the attack a quarter of it, 44.1. The first sample
  // is scaled by 1/44.1 and the last, where count - i is 1, by 1/176.4.
  const double fade = FadeSeconds * SampleRate;
  const double fromEnd = static_cast<double>(count - i);
  return std::min({1.0, (static_cast<double>(i) + 1) / (fade / 4), fromEnd / fade});
}

}  // namespace

Track::Track(double seconds) : samples_(static_cast<size_t>(seconds * SampleRate), 0.0) {}

std::pair<size_t, size_t> Track::Span(double start, double length) const {
  // Both ends are cut to the track, so a stretch starting past its end gives an empty range and
  // adds nothing.
  const size_t first = std::min(samples_.size(), static_cast<size_t>(start * SampleRate));
  const size_t last = std::min(samples_.size(), static_cast<size_t>((start + length) * SampleRate));
  return {first, std::max(first, last)};
}

void Track::AddNote(double start, double length, double freq, double amp, double decayPerSecond,
                    int overtones) {
  const auto [first, last] = Span(start, length);
  for (size_t i = first; i < last; ++i) {
    const double t = static_cast<double>(i - first) / SampleRate;
    double wave = 0.0;
    double level = 1.0;
    for (int k = 1; k <= overtones + 1; ++k, level /= 2) {
      wave += level * std::sin(2 * std::numbers::pi * freq * k * t);
    }
    samples_[i] += amp * wave * std::exp(-decayPerSecond * t) * Edge(i - first, last - first);
  }
}

void Track::AddNoise(double start, double length, double amp, double decayPerSecond, uint32_t seed,
                     double smoothing) {
  const auto [first, last] = Span(start, length);
  Noise noise(seed);
  double smoothed = 0.0;
  for (size_t i = first; i < last; ++i) {
    const double t = static_cast<double>(i - first) / SampleRate;
    smoothed = smoothing * smoothed + (1.0 - smoothing) * noise.Next();
    samples_[i] += amp * smoothed * std::exp(-decayPerSecond * t) * Edge(i - first, last - first);
  }
}

void Track::AddClick(double start, double freq, double amp, uint32_t seed) {
  AddNoise(start, 0.012, amp, 400.0, seed, 0.3);
  AddNote(start, 0.05, freq, amp * 0.8, 90.0, 1);
}

platform::WavSound Track::ToWav(double peak) const {
  // The tiny floor keeps a silent track from dividing by zero.
  double loudest = 1e-9;
  for (double s : samples_) loudest = std::max(loudest, std::abs(s));
  const double scale = peak * 32767.0 / loudest;
  platform::WavSound wav{SampleRate, 1, 16, {}};
  wav.pcm.reserve(static_cast<qsizetype>(samples_.size() * 2));
  for (double s : samples_) {
    const auto value = static_cast<int16_t>(std::lround(std::clamp(s * scale, -32767.0, 32767.0)));
    // WAV stores samples low byte first: 0x1234 goes out as 34 12.
    wav.pcm.append(static_cast<char>(value & 0xFF));
    wav.pcm.append(static_cast<char>((value >> 8) & 0xFF));
  }
  return wav;
}

}  // namespace soundmaker
