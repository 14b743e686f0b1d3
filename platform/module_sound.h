#pragma once
// The sound device the program plays through: the sound module's device on Qt Multimedia.
// The module and the audio libraries it needs are opened on a thread of their own, once the
// program asks for it (when its window is up: loading them beside the window's own start
// holds that up); without the module the device is that of a machine without an audio
// output.

#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "platform/sound.h"
#include "platform/sound_module.h"

namespace platform {

// The sound module of one folder. It stays open for the life of the process: the audio stack
// keeps state of its own that cannot be unloaded.
class SoundModule {
 public:
  explicit SoundModule(const QString& folder);
  ~SoundModule();
  SoundModule(const SoundModule&) = delete;
  SoundModule& operator=(const SoundModule&) = delete;

  // Starts opening the module on a thread; `opened` then runs on the application's event
  // loop. Only the first call starts anything.
  void Start(std::function<void()> opened);
  // False when there is no module file to open, which is known at once.
  bool Present() const;
  // Waits for the opening to end (opening it here if it was not started) and makes a device
  // of the module; null when the module could not be loaded, which is said once on stderr.
  std::unique_ptr<SoundDevice> NewDevice();

 private:
  void Resolve();

  std::string path_;
  bool started_ = false;
  std::thread opening_;
  // Written by the opening thread, read once it has been joined.
  void* handle_ = nullptr;
  std::string error_;

  bool resolved_ = false;
  CreateSoundDeviceFunction create_ = nullptr;
};

// The module's device. Until the module has opened, the device answers as an open device
// would and keeps the state the calls leave (the loaded file, playing or not and looping, the
// volume); the module's device takes that state on once it is open, so the music asked for
// at start-up plays as soon as it can. HandedOver then tells whether the device could open
// after all.
class ModuleSoundDevice final : public SoundDevice {
 public:
  explicit ModuleSoundDevice(SoundModule& module);
  ~ModuleSoundDevice() override;

  // Opens the module in the background from now on.
  void StartOpening();
  // Waits until the module has opened and its device has taken on the state asked for.
  void FinishOpening();
  // The module has opened, or failed to: the calls go to its device from now on.
  bool Ready() const { return ready_; }
  // Once the module's device has taken on what was asked of it before it opened: whether it
  // could open (what Open answered meanwhile), and whether the looping sound asked for is
  // playing on it.
  std::function<void(bool opened, bool looping)> HandedOver;

  bool Open() override;
  bool Load(const QString& path) override;
  bool HasBuffer() const override;
  bool Release() override;
  bool Play(bool looping) override;
  bool Stop() override;
  bool Rewind() override;
  bool SetVolume(int hundredthsDb) override;

 private:
  // What the calls made before the module opened have left.
  struct Asked {
    bool open = false;
    QString file;  // the buffer's; empty when there is none
    bool playing = false;
    bool looping = false;
    int volume = MaxVolume;
  };

  SoundModule& module_;
  bool ready_ = false;                   // the module has opened (or failed to)
  std::unique_ptr<SoundDevice> device_;  // once ready: none when it could not open
  Asked asked_;
  // Expires with this device; the module's opened notice checks it first.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace platform
