#pragma once
// The sound device on Qt Multimedia, inside the sound module: the default audio output, one
// decoded WAV buffer pulled by an audio sink.

#include <QAudioDevice>
#include <memory>
#include <optional>

#include "platform/sound.h"

class QAudioSink;

namespace platform {

class QtSoundDevice final : public SoundDevice {
 public:
  QtSoundDevice();
  ~QtSoundDevice() override;

  bool Open() override;
  bool Load(const QString& path) override;
  bool HasBuffer() const override;
  bool Release() override;
  bool Play(bool looping) override;
  bool Stop() override;
  bool Rewind() override;
  bool SetVolume(int hundredthsDb) override;

 private:
  class PcmSource;

  std::optional<QAudioDevice> device_;
  // The sink reads the source, so it is declared after it and goes first.
  std::unique_ptr<PcmSource> source_;
  std::unique_ptr<QAudioSink> sink_;
};

}  // namespace platform
