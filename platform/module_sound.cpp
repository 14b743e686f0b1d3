#include "platform/module_sound.h"

#include <dlfcn.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace platform {

SoundModule::SoundModule(const std::string& folder) {
  if (folder.empty()) {
    error_ = "the program's folder is unknown";
    return;
  }
  const std::string path = (std::filesystem::path(folder) / SoundModuleFile).string();
  opening_ = std::thread([this, path] {
    handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    // dlerror is per thread, so the reason is taken here.
    if (!handle_) error_ = dlerror();
  });
}

SoundModule::~SoundModule() {
  if (opening_.joinable()) opening_.join();
}

std::string SoundModule::ProgramFolder() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string() : program.parent_path().string();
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
