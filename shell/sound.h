#pragma once
// Sound output: the common sound files, the voice folder, and the one sound buffer that
// every sound goes through. Starting a sound ends the one before it, background music
// included. Errors switch sound effects off (SoundOn) and are reported to nobody.

#include <QString>

struct Client;

namespace shell {

// Indexes into State::SoundFiles.
enum SoundFileIndex {
  SoundMusic = 1,    // "majiang.wav", the looping background music
  SoundDiscard = 2,  // "dapai.wav"
  SoundDraw = 3,     // "qupai.wav"
  SoundShuffle = 4,  // "xipai.wav"
  SoundDice = 5,     // "zhise.wav"
  SoundTick = 6,     // "tishi.wav"
};

// Sets SoundFiles 1 to 6 (in "<appDir>/../common/music/") and the dialect's voice folder.
void InitSoundPaths(Client& c);
// The voice folder of the dialect and of Mandarin, under "<appDir>/../common/".
QString DialectSoundDir(const Client& c);
QString MandarinSoundDir(const Client& c);
// Opens the default output device; without one, SoundOn goes off.
void InitDirectSound(Client& c);
// A device that opens in the background has come to its answer: without an output, SoundOn
// goes off as InitDirectSound would have done; music that could not start is not playing.
void SoundDeviceOpened(Client& c, bool opened, bool musicPlaying);
// Stops and drops the sound that was playing, then plays `file` once or looping and returns
// at once. A file that cannot be loaded (empty name, missing, not a WAV) plays nothing.
void PlayWaveFile(Client& c, const QString& file, bool looping);
// Stops the sound and rewinds it to its start; the buffer stays.
void StopWave(Client& c);
// 3000 is full volume, 0 is -30 dB; values outside 0 to 3000 change nothing.
void SetWaveVolume(Client& c, long vol);
// The music plays through the sound buffer like every sound; there is no music player of
// its own to stop. Kept for the unload sequence, which calls StopWave after it.
void StopMusic(Client& c);

}  // namespace shell
