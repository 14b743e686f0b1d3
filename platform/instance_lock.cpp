/*
 * Takes an advisory lock on a file in the windows folder and keeps its descriptor open as the sign
 * of ownership. A failed attempt stores no descriptor and leaves a reason.
 */
#include "platform/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <cstring>

#include "platform/window_link.h"

namespace platform {

InstanceLock::~InstanceLock() {
  // Closing the descriptor gives up the lock; the file itself stays in the folder.
  if (fd_ >= 0) ::close(fd_);
}

bool InstanceLock::Acquire(const QString& name) {
  // An object that already holds a lock answers true at once, whatever name is passed.
  if (fd_ >= 0) return true;
  heldElsewhere_ = false;
  error_.clear();
  const WindowsFolder folder = OpenWindowsFolder();
  if (!folder.ok()) {
    error_ = folder.error;
    return false;
  }
  const QString path = folder.path + u'/' + name + QStringLiteral(".lock");
  // O_CLOEXEC keeps a program started from here from inheriting the descriptor and with it the
  // lock.
  const int fd =
      ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) {
    error_ = QStringLiteral("cannot open the lock file %1: %2")
                 .arg(path, QString::fromLocal8Bit(std::strerror(errno)));
    return false;
  }
  // A lock belongs to its open file, so a second lock object of this process is refused too.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    heldElsewhere_ = errno == EWOULDBLOCK;
    error_ = heldElsewhere_ ? QStringLiteral("%1 is held by another copy").arg(path)
                            : QStringLiteral("cannot lock %1: %2")
                                  .arg(path, QString::fromLocal8Bit(std::strerror(errno)));
    ::close(fd);
    return false;
  }
  fd_ = fd;
  return true;
}

}  // namespace platform
