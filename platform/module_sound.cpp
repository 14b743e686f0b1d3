#include "platform/module_sound.h"

#include <dlfcn.h>

#include <QDir>
#include <QFile>
#include <cstdio>

namespace platform {

SoundModule::SoundModule(const QString& folder) {
  const std::string path = QFile::encodeName(QDir(folder).filePath(SoundModuleFile)).toStdString();
  opening_ = std::thread([this, path] {
    handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    // dlerror is per thread, so the reason is taken here.
    if (!handle_) error_ = dlerror();
  });
}

SoundModule::~SoundModule() {
  if (opening_.joinable()) opening_.join();
}

void SoundModule::Resolve() {
  resolved_ = true;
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

bool ModuleSoundDevice::Open() {
  if (!device_) device_ = module_.NewDevice();
  return device_ && device_->Open();
}

bool ModuleSoundDevice::Load(const QString& path) { return device_ && device_->Load(path); }
bool ModuleSoundDevice::HasBuffer() const { return device_ && device_->HasBuffer(); }
bool ModuleSoundDevice::Release() { return !device_ || device_->Release(); }
bool ModuleSoundDevice::Play(bool looping) { return device_ && device_->Play(looping); }
bool ModuleSoundDevice::Stop() { return device_ && device_->Stop(); }
bool ModuleSoundDevice::Rewind() { return device_ && device_->Rewind(); }
bool ModuleSoundDevice::SetVolume(int hundredthsDb) {
  return device_ && device_->SetVolume(hundredthsDb);
}

}  // namespace platform
