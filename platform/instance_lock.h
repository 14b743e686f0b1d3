#pragma once
// The single-instance lock: an flock'ed file in the windows folder, held for the life of the
// lock object. The kernel drops the lock when the process ends, also on a crash, so a dead
// copy never blocks the next one.

#include <QString>

namespace platform {

class InstanceLock {
 public:
  InstanceLock() = default;
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  // Takes the lock "<name>.lock". False when another process or another lock object holds it
  // (HeldElsewhere) or when the folder or file cannot be used (ErrorString says why).
  bool Acquire(const QString& name);
  bool Held() const { return fd_ >= 0; }
  bool HeldElsewhere() const { return heldElsewhere_; }
  QString ErrorString() const { return error_; }

 private:
  int fd_ = -1;
  bool heldElsewhere_ = false;
  QString error_;
};

}  // namespace platform
