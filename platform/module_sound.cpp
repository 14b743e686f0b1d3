/*
 * Loads the sound library on a background thread and stands in for its device until that is done.
 * SoundModule runs dlopen on the thread, posts a notice to the application's event loop and looks
 * up the factory function when a device is first requested. ModuleSoundDevice records calls in
 * asked_ while ready_ is false; FinishOpening replays them on the real device, and later calls are
 * forwarded to it. ready_ goes from false to true once and never back.
 */
#include "platform/module_sound.h"

#include <dlfcn.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMetaObject>
#include <cstdio>
#include <system_error>

#include "platform/wav_file.h"

namespace platform {

SoundModule::SoundModule(const QString& folder)
    : path_(QFile::encodeName(QDir(folder).filePath(SoundModuleFile)).toStdString()) {}

SoundModule::~SoundModule() {
  // Destroying a joinable std::thread ends the process, and the thread still writes handle_ and
  // error_ of this object.
  if (opening_.joinable()) opening_.join();
}

void SoundModule::Start(std::function<void()> opened) {
  if (started_) return;
  started_ = true;
  // Runs on the opening thread, so the callback is queued to the application object instead of
  // being called directly.
  auto tell = [opened = std::move(opened)] {
    if (QCoreApplication* app = QCoreApplication::instance(); app && opened)
      QMetaObject::invokeMethod(app, opened, Qt::QueuedConnection);
  };
  try {
    opening_ = std::thread([this, tell] {
      handle_ = dlopen(path_.c_str(), RTLD_NOW | RTLD_LOCAL);
      // dlerror is per thread, so the reason is taken here.
      if (!handle_) error_ = dlerror();
      tell();
    });
  } catch (const std::system_error& e) {
    // No thread to open it on: the program goes on without sound.
    error_ = e.what();
    tell();
  }
}

bool SoundModule::Present() const { return QFile::exists(QFile::decodeName(path_.c_str())); }

void SoundModule::Resolve() {
  // Set before the attempt, so a failure is neither retried nor reported again by later NewDevice
  // calls.
  resolved_ = true;
  if (!started_) Start({});
  // The join also makes the thread's writes to handle_ and error_ visible here; neither may be
  // read before it.
  if (opening_.joinable()) opening_.join();
  if (handle_) {
    create_ = reinterpret_cast<CreateSoundDeviceFunction>(dlsym(handle_, CreateSoundDevice));
    if (!create_) error_ = dlerror();
  }
  if (!create_)
    std::fprintf(stderr, "sound: the sound module could not be loaded: %s\n", error_.c_str());
}

std::unique_ptr<SoundDevice> SoundModule::NewDevice() {
  if (!resolved_) Resolve();
  return std::unique_ptr<SoundDevice>(create_ ? create_() : nullptr);
}

ModuleSoundDevice::ModuleSoundDevice(SoundModule& module) : module_(module) {}
ModuleSoundDevice::~ModuleSoundDevice() = default;

void ModuleSoundDevice::StartOpening() {
  // The queued notice can arrive after this device is destroyed. The weak pointer is then expired,
  // and the captured this is not touched.
  module_.Start([this, alive = std::weak_ptr<bool>(alive_)] {
    if (alive.lock()) FinishOpening();
  });
}

void ModuleSoundDevice::FinishOpening() {
  if (ready_) return;
  // Set first, so this runs once even if it was called directly before the notice arrives.
  // NewDevice then blocks until the opening thread has ended.
  ready_ = true;
  if (!asked_.open) return;  // Open, when it comes, makes the device
  device_ = module_.NewDevice();
  const bool opened = device_ && device_->Open();
  bool looping = false;
  if (opened && !asked_.file.isEmpty() && device_->Load(asked_.file)) {
    device_->SetVolume(asked_.volume);
    // Only a looping sound is still worth starting late; a short one has had its moment.
    looping = asked_.playing && asked_.looping && device_->Play(true);
  }
  if (HandedOver) HandedOver(opened, looping);
}

bool ModuleSoundDevice::Open() {
  // Without a module file the answer is known at once.
  if (!ready_ && !module_.Present()) ready_ = true;
  if (!ready_) {
    // True here is provisional: the real outcome is known only at the hand-over and is passed to
    // HandedOver.
    asked_.open = true;
    return true;
  }
  if (!device_) device_ = module_.NewDevice();
  return device_ && device_->Open();
}

bool ModuleSoundDevice::Load(const QString& path) {
  if (ready_) return device_ && device_->Load(path);
  // The old buffer goes first, so a failed load leaves none. The file is read here only to give an
  // answer; its path is kept and the real device loads it at the hand-over.
  Release();
  if (!asked_.open || !ReadWavFile(path)) return false;
  asked_.file = path;
  asked_.volume = MaxVolume;
  asked_.looping = false;
  return true;
}

bool ModuleSoundDevice::HasBuffer() const {
  return ready_ ? device_ && device_->HasBuffer() : !asked_.file.isEmpty();
}

bool ModuleSoundDevice::Release() {
  // With no device there is nothing to release, so this succeeds where the other calls return
  // false.
  if (ready_) return !device_ || device_->Release();
  asked_.file.clear();
  asked_.playing = false;
  return true;
}

bool ModuleSoundDevice::Play(bool looping) {
  if (ready_) return device_ && device_->Play(looping);
  if (asked_.file.isEmpty()) return false;
  asked_.playing = true;
  asked_.looping = looping;
  return true;
}

bool ModuleSoundDevice::Stop() {
  if (ready_) return device_ && device_->Stop();
  if (asked_.file.isEmpty()) return false;
  asked_.playing = false;
  return true;
}

bool ModuleSoundDevice::Rewind() {
  if (ready_) return device_ && device_->Rewind();
  return !asked_.file.isEmpty();  // nothing has played yet
}

bool ModuleSoundDevice::SetVolume(int hundredthsDb) {
  if (ready_) return device_ && device_->SetVolume(hundredthsDb);
  if (asked_.file.isEmpty() || !ValidVolume(hundredthsDb)) return false;
  asked_.volume = hundredthsDb;
  return true;
}

}  // namespace platform
