#include "tools/sound-maker/common_sounds.h"

#include <cmath>

#include "tools/sound-maker/synth.h"

namespace soundmaker {
namespace {

// Semitones above A3 (220 Hz).
double Pitch(int semitones) { return 220.0 * std::pow(2.0, semitones / 12.0); }

// Four bars of a pentatonic tune over a plucked bass, 8 s at 120 beats a minute. Every note
// ends inside the loop, so the end joins the start without a click.
platform::WavSound Music() {
  constexpr double Beat = 0.5;
  constexpr int Melody[16] = {7, 10, 12, 14, 12, 10, 7, 5, 7, 10, 14, 17, 14, 12, 10, 12};
  constexpr int Bass[4] = {-5, 0, -2, -7};
  Track track(16 * Beat);
  for (int i = 0; i < 16; ++i) {
    track.AddNote(i * Beat, Beat * 0.95, Pitch(Melody[i]), 0.35, 3.0, 2);
    if (i % 2 == 1) track.AddNote((i + 0.5) * Beat, Beat * 0.45, Pitch(Melody[i] + 12), 0.12, 6.0);
  }
  for (int bar = 0; bar < 4; ++bar) {
    for (int beat = 0; beat < 4; beat += 2) {
      track.AddNote((bar * 4 + beat) * Beat, 2 * Beat * 0.95, Pitch(Bass[bar] - 12), 0.3, 1.5, 3);
    }
  }
  return track.ToWav(0.6);
}

// A tile laid on the table: one bright knock.
platform::WavSound Discard() {
  Track track(0.15);
  track.AddClick(0.0, 2400.0, 0.9, 11);
  track.AddNote(0.0, 0.15, 620.0, 0.25, 30.0, 1);
  return track.ToWav();
}

// A tile taken from the wall: a soft slide and a light tap.
platform::WavSound Draw() {
  Track track(0.2);
  track.AddNoise(0.0, 0.12, 0.3, 20.0, 21, 0.8);
  track.AddClick(0.12, 1800.0, 0.5, 22);
  return track.ToWav();
}

// Tiles shuffled: a long rattle of many small clicks rising and falling.
platform::WavSound Shuffle() {
  constexpr int Clicks = 90;
  Track track(1.4);
  for (int i = 0; i < Clicks; ++i) {
    const double at = 1.3 * i / Clicks + 0.006 * ((i * 7) % 5);
    const double swell = std::sin(3.14159 * (i + 1) / (Clicks + 1));
    track.AddClick(at, 1500.0 + 150.0 * ((i * 13) % 7), 0.3 + 0.5 * swell, 100 + i);
  }
  track.AddNoise(0.0, 1.4, 0.08, 0.5, 31, 0.6);
  return track.ToWav();
}

// Two dice thrown: knocks that come closer together and softer as the dice settle.
platform::WavSound Dice() {
  Track track(0.9);
  double at = 0.0;
  double gap = 0.16;
  for (int i = 0; i < 9; ++i) {
    track.AddClick(at, i % 2 ? 1300.0 : 1100.0, 0.9 * std::pow(0.82, i), 200 + i);
    at += gap;
    gap *= 0.75;
  }
  return track.ToWav();
}

// One tick of the turn clock.
platform::WavSound Tick() {
  Track track(0.06);
  track.AddNote(0.0, 0.06, 1500.0, 0.8, 60.0);
  return track.ToWav(0.5);
}

}  // namespace

std::vector<NamedSound> CommonSounds() {
  return {{"majiang.wav", Music()}, {"dapai.wav", Discard()}, {"qupai.wav", Draw()},
          {"xipai.wav", Shuffle()}, {"zhise.wav", Dice()},    {"tishi.wav", Tick()}};
}

}  // namespace soundmaker
