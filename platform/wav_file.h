#pragma once
// RIFF WAVE files holding integer PCM: read into memory for the sound device, and
// written by our own sound generator.

#include <QByteArray>
#include <QString>
#include <optional>

namespace platform {

struct WavSound {
  int sampleRate = 0;
  int channels = 0;
  int bitsPerSample = 0;  // 8 (unsigned), 16 or 32 (signed)
  QByteArray pcm;         // interleaved little-endian samples, whole frames only
};

// Nothing when the bytes are not a PCM WAVE file with a format and a non-empty data chunk.
// A data chunk that claims more bytes than the file holds is cut to the whole frames present.
std::optional<WavSound> ParseWav(const QByteArray& bytes);
// Nothing when the file is missing or unreadable or ParseWav refuses it.
std::optional<WavSound> ReadWavFile(const QString& path);
QByteArray EncodeWav(const WavSound& sound);

}  // namespace platform
