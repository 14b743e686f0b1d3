#pragma once
// Small stand-ins for what a Client needs to load pictures: a sound device that has no
// device, and an image control that only holds its picture.

#include "platform/picture.h"
#include "platform/sound.h"

namespace testing_stand_ins {

class SilentSound final : public platform::SoundDevice {
 public:
  bool Open() override { return false; }
  bool Load(const QString&) override { return false; }
  bool HasBuffer() const override { return false; }
  bool Release() override { return false; }
  bool Play(bool) override { return false; }
  bool Stop() override { return false; }
  bool Rewind() override { return false; }
  bool SetVolume(int) override { return false; }
};

class ImageStandIn final : public platform::PictureTarget {
 public:
  void SetPicture(const platform::Picture& picture) override { picture_ = picture; }
  const platform::Picture& GetPicture() const override { return picture_; }

 private:
  platform::Picture picture_;
};

}  // namespace testing_stand_ins
