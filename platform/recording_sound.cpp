/*
 * Imitates a sound device by keeping its state in plain members and logging the operations that
 * succeed. Each operation first asks whether it has been set to fail, then checks the state it
 * needs. An event copies the path, looping flag and volume from the members, so where Record
 * stands among the assignments decides what the event shows.
 */
#include "platform/recording_sound.h"

#include <QFileInfo>

#include "platform/wav_file.h"

namespace platform {

bool RecordingSoundDevice::Open() {
  if (Fails(Op::Open)) return false;
  open_ = true;
  Record(Op::Open);
  return true;
}

bool RecordingSoundDevice::Load(const QString& path) {
  // The old buffer goes first, so a load that fails afterwards leaves none. Replacing a buffer
  // logs Release, then Load.
  if (!Release()) return false;
  if (Fails(Op::Load) || !open_ || !ReadWavFile(path)) return false;
  hasBuffer_ = true;
  path_ = path;
  volume_ = MaxVolume;
  looping_ = false;
  Record(Op::Load);
  return true;
}

bool RecordingSoundDevice::Release() {
  // A failing Release fails even without a buffer, and makes Load fail too.
  if (Fails(Op::Release)) return false;
  if (!hasBuffer_) return true;
  // Logged before path_ is cleared, so the event still names the released file.
  Record(Op::Release);
  hasBuffer_ = false;
  playing_ = false;
  path_.clear();
  return true;
}

bool RecordingSoundDevice::Play(bool looping) {
  if (Fails(Op::Play) || !hasBuffer_) return false;
  playing_ = true;
  looping_ = looping;
  Record(Op::Play);
  return true;
}

bool RecordingSoundDevice::Stop() {
  if (Fails(Op::Stop) || !hasBuffer_) return false;
  playing_ = false;
  Record(Op::Stop);
  return true;
}

bool RecordingSoundDevice::Rewind() {
  if (Fails(Op::Rewind) || !hasBuffer_) return false;
  Record(Op::Rewind);
  return true;
}

bool RecordingSoundDevice::SetVolume(int hundredthsDb) {
  if (Fails(Op::SetVolume) || !hasBuffer_ || !ValidVolume(hundredthsDb)) return false;
  volume_ = hundredthsDb;
  Record(Op::SetVolume);
  return true;
}

void RecordingSoundDevice::SetFailing(Op op, bool failing) {
  if (failing) {
    failing_.insert(op);
  } else {
    failing_.erase(op);
  }
}

QStringList RecordingSoundDevice::PlayedFiles() const {
  QStringList names;
  for (const Event& e : events_) {
    if (e.op == Op::Play) names << QFileInfo(e.path).fileName();
  }
  return names;
}

}  // namespace platform
