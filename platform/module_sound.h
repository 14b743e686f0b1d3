#pragma once
// The sound device the program plays through: the sound module's device on Qt Multimedia.
// The module and the audio libraries it needs are opened on a thread of their own while the
// program builds its window; without the module the device is that of a machine without an
// audio output.

#include <QString>
#include <memory>
#include <string>
#include <thread>

#include "platform/sound.h"
#include "platform/sound_module.h"

namespace platform {

// The sound module of one folder, opening in the background from construction on. It stays
// open for the life of the process: the audio stack keeps state of its own that cannot be
// unloaded.
class SoundModule {
 public:
  explicit SoundModule(const QString& folder);
  ~SoundModule();
  SoundModule(const SoundModule&) = delete;
  SoundModule& operator=(const SoundModule&) = delete;

  // Waits for the opening to end and makes a device of the module; null when the module could
  // not be loaded, which is said once on stderr.
  std::unique_ptr<SoundDevice> NewDevice();

 private:
  void Resolve();

  std::thread opening_;
  // Written by the opening thread, read once it has been joined.
  void* handle_ = nullptr;
  std::string error_;

  bool resolved_ = false;
  CreateSoundDeviceFunction create_ = nullptr;
};

class ModuleSoundDevice final : public SoundDevice {
 public:
  explicit ModuleSoundDevice(SoundModule& module);
  ~ModuleSoundDevice() override;

  bool Open() override;
  bool Load(const QString& path) override;
  bool HasBuffer() const override;
  bool Release() override;
  bool Play(bool looping) override;
  bool Stop() override;
  bool Rewind() override;
  bool SetVolume(int hundredthsDb) override;

 private:
  SoundModule& module_;
  std::unique_ptr<SoundDevice> device_;  // none until Open, or when the module is missing
};

}  // namespace platform
