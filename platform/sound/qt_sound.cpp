/*
 * Plays a decoded WAV file through a QAudioSink that pulls its samples from a PcmSource. Open
 * picks the output device, Load builds a source and sink pair for it, and the remaining calls need
 * that pair. The play position lives in the source, not the sink, which is why the sink can be
 * stopped and started again without losing the place.
 */
#include "platform/sound/qt_sound.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>
#include <algorithm>
#include <cstring>

#include "platform/sound_module.h"
#include "platform/wav_file.h"

namespace platform {

// The decoded samples of the buffer, read by the sink from the play position; looping
// wraps the position round to the start.
class QtSoundDevice::PcmSource final : public QIODevice {
 public:
  explicit PcmSource(QByteArray pcm) : pcm_(std::move(pcm)) { open(QIODevice::ReadOnly); }

  void SetLooping(bool looping) { looping_ = looping; }
  void Rewind() { position_ = 0; }
  bool AtEnd() const { return position_ >= pcm_.size(); }

  bool isSequential() const override { return true; }
  qint64 bytesAvailable() const override {
    // A looping source never runs dry, so it reports its full size: with 1000 bytes and the
    // position at 900, that is 1000 when looping and 100 otherwise.
    return (looping_ ? pcm_.size() : pcm_.size() - position_) + QIODevice::bytesAvailable();
  }
  bool atEnd() const override { return !looping_ && AtEnd(); }

 protected:
  qint64 readData(char* data, qint64 maxSize) override {
    qint64 done = 0;
    // The empty check matters when looping: with no samples the position would wrap for ever
    // without copying a byte.
    while (done < maxSize && !pcm_.isEmpty()) {
      if (AtEnd()) {
        if (!looping_) break;
        // With 1000 bytes, position 900 and 300 wanted, a looping read copies 100, wraps, copies
        // 200 and ends at position 200.
        position_ = 0;
      }
      const qint64 n = std::min(maxSize - done, pcm_.size() - position_);
      std::memcpy(data + done, pcm_.constData() + position_, static_cast<size_t>(n));
      position_ += n;
      done += n;
    }
    return done;
  }
  qint64 writeData(const char*, qint64) override { return -1; }

 private:
  QByteArray pcm_;
  qint64 position_ = 0;
  bool looping_ = false;
};

namespace {

QAudioFormat::SampleFormat SampleFormatOf(int bitsPerSample) {
  switch (bitsPerSample) {
    case 8:
      return QAudioFormat::UInt8;
    case 16:
      return QAudioFormat::Int16;
    // Every other depth is read as 32-bit, so the samples must already have that width.
    default:
      return QAudioFormat::Int32;
  }
}

}  // namespace

QtSoundDevice::QtSoundDevice() = default;
// Defaulted here because destroying the source needs the complete PcmSource type.
QtSoundDevice::~QtSoundDevice() = default;

bool QtSoundDevice::Open() {
  if (device_) return true;
  const QAudioDevice output = QMediaDevices::defaultAudioOutput();
  if (output.isNull() || QMediaDevices::audioOutputs().isEmpty()) return false;
  device_ = output;
  return true;
}

bool QtSoundDevice::Load(const QString& path) {
  if (!Release() || !device_) return false;
  std::optional<WavSound> wav = ReadWavFile(path);
  if (!wav) return false;
  QAudioFormat format;
  format.setSampleRate(wav->sampleRate);
  format.setChannelCount(wav->channels);
  format.setSampleFormat(SampleFormatOf(wav->bitsPerSample));
  // Checked before the pair is built, so an unsupported format leaves no buffer.
  if (!device_->isFormatSupported(format)) return false;
  source_ = std::make_unique<PcmSource>(std::move(wav->pcm));
  sink_ = std::make_unique<QAudioSink>(*device_, format);
  return true;
}

bool QtSoundDevice::HasBuffer() const { return sink_ != nullptr; }

bool QtSoundDevice::Release() {
  // The sink holds a plain pointer to the source, so it is stopped and destroyed first.
  if (sink_) sink_->stop();
  sink_.reset();
  source_.reset();
  return true;
}

bool QtSoundDevice::Play(bool looping) {
  if (!sink_) return false;
  source_->SetLooping(looping);
  // A sound already running is not restarted; only its looping flag changes.
  if (sink_->state() == QAudio::ActiveState) return true;
  if (source_->AtEnd()) source_->Rewind();
  // A sink that ran out of samples is idle rather than stopped, so it is stopped before starting
  // afresh.
  sink_->stop();
  sink_->start(source_.get());
  return sink_->error() == QAudio::NoError;
}

bool QtSoundDevice::Stop() {
  if (!sink_) return false;
  sink_->stop();
  return true;
}

bool QtSoundDevice::Rewind() {
  if (!sink_) return false;
  source_->Rewind();
  return true;
}

bool QtSoundDevice::SetVolume(int hundredthsDb) {
  if (!sink_ || !ValidVolume(hundredthsDb)) return false;
  // The sink expects a linear factor, not decibels.
  sink_->setVolume(GainOf(hundredthsDb));
  return true;
}

}  // namespace platform
