/*
 * Converts between WAVE bytes and WavSound. ParseWav walks the chunks behind the RIFF header,
 * skips those it does not know and returns at the first data chunk, so the format chunk has to
 * come before it. EncodeWav writes a fixed 44-byte header and then the samples.
 */
#include "platform/wav_file.h"

#include <QFile>
#include <cstdint>

namespace platform {
namespace {

constexpr int RiffHeaderSize = 12;
constexpr int ChunkHeaderSize = 8;
constexpr int PcmFormatSize = 16;
constexpr uint16_t FormatPcm = 1;

uint32_t ReadLe(const QByteArray& bytes, qsizetype at, int size) {
  uint32_t value = 0;
  // Runs from the last byte down, so the first ends up lowest: 44 AC 00 00 gives 0xAC44, 44100.
  // Without the cast a byte above 0x7F could sign-extend over the higher bits.
  for (int i = size - 1; i >= 0; --i) value = (value << 8) | static_cast<uint8_t>(bytes[at + i]);
  return value;
}

void AppendLe(QByteArray& bytes, uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

bool ValidFormat(const WavSound& s) {
  // A rate too large for int has turned negative by now and fails here too. At least one channel
  // of 8 bits also means the frame size ParseWav divides by is never zero.
  return s.sampleRate > 0 && s.channels >= 1 && s.channels <= 8 &&
         (s.bitsPerSample == 8 || s.bitsPerSample == 16 || s.bitsPerSample == 32);
}

}  // namespace

std::optional<WavSound> ParseWav(const QByteArray& bytes) {
  if (bytes.size() < RiffHeaderSize || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE") {
    return std::nullopt;
  }
  WavSound sound;
  bool haveFormat = false;
  qsizetype at = RiffHeaderSize;
  // A skipped chunk that claims too much puts `at` past the end; the difference is then negative
  // and the loop stops.
  while (bytes.size() - at >= ChunkHeaderSize) {
    const QByteArray id = bytes.mid(at, 4);
    const qsizetype declared = ReadLe(bytes, at + 4, 4);
    const qsizetype body = at + ChunkHeaderSize;
    const qsizetype present = std::min(declared, bytes.size() - body);
    if (id == "fmt ") {
      if (present < PcmFormatSize || ReadLe(bytes, body, 2) != FormatPcm) return std::nullopt;
      sound.channels = static_cast<int>(ReadLe(bytes, body + 2, 2));
      sound.sampleRate = static_cast<int>(ReadLe(bytes, body + 4, 4));
      sound.bitsPerSample = static_cast<int>(ReadLe(bytes, body + 14, 2));
      if (!ValidFormat(sound)) return std::nullopt;
      haveFormat = true;
    } else if (id == "data") {
      if (!haveFormat) return std::nullopt;
      const qsizetype frame = sound.channels * sound.bitsPerSample / 8;
      // 16-bit stereo has 4-byte frames, so 10 bytes present keep 8.
      sound.pcm = bytes.mid(body, present - present % frame);
      if (sound.pcm.isEmpty()) return std::nullopt;
      return sound;
    }
    // Chunks are padded to an even length.
    at = body + declared + (declared & 1);
  }
  return std::nullopt;
}

std::optional<WavSound> ReadWavFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return ParseWav(file.readAll());
}

QByteArray EncodeWav(const WavSound& sound) {
  const int blockAlign = sound.channels * sound.bitsPerSample / 8;
  QByteArray bytes("RIFF");
  // The RIFF size leaves out its own 8-byte header: 1000 bytes of samples give 1036.
  AppendLe(bytes,
           static_cast<uint32_t>(4 + ChunkHeaderSize + PcmFormatSize + ChunkHeaderSize +
                                 sound.pcm.size()),
           4);
  bytes.append("WAVEfmt ");
  AppendLe(bytes, PcmFormatSize, 4);
  AppendLe(bytes, FormatPcm, 2);
  AppendLe(bytes, sound.channels, 2);
  AppendLe(bytes, sound.sampleRate, 4);
  AppendLe(bytes, sound.sampleRate * blockAlign, 4);
  AppendLe(bytes, blockAlign, 2);
  AppendLe(bytes, sound.bitsPerSample, 2);
  bytes.append("data");
  AppendLe(bytes, static_cast<uint32_t>(sound.pcm.size()), 4);
  bytes.append(sound.pcm);
  return bytes;
}

}  // namespace platform
