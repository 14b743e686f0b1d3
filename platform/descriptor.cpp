/*
 * Wraps non-blocking socket work for the event loop. SendQueue holds bytes the socket has not
 * taken yet: WriteSome passes on what fits now, and WriteAll alternates it with WaitReady until
 * the queue is empty or the deadline passes. Failures are told apart by errno, so it has to be
 * read before another system call.
 */
#include "platform/descriptor.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <utility>

namespace platform {

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept {
  if (this != &other) Reset(std::exchange(other.fd_, -1));
  return *this;
}

void Descriptor::Reset(int fd) {
  // close() is not retried on EINTR: on Linux the descriptor is gone either way.
  if (fd_ >= 0) ::close(fd_);
  fd_ = fd;
}

FdWatch::FdWatch(int fd, QSocketNotifier::Type type, std::function<void()> handler)
    : notifier_(new QSocketNotifier(fd, type, QCoreApplication::instance())) {
  QObject::connect(notifier_, &QSocketNotifier::activated, notifier_,
                   [handler = std::move(handler)] { handler(); });
}

FdWatch::~FdWatch() {
  // Null when the application, the notifier's parent, has already deleted it.
  if (!notifier_) return;
  // Disabling and disconnecting stop further calls at once; only the deletion waits for the event
  // loop.
  notifier_->setEnabled(false);
  notifier_->disconnect();
  notifier_->deleteLater();
}

void FdWatch::SetEnabled(bool enabled) {
  if (notifier_ && notifier_->isEnabled() != enabled) notifier_->setEnabled(enabled);
}

qsizetype ReceiveSome(int fd, char* data, qsizetype size) {
  ssize_t n;
  do {
    n = ::recv(fd, data, static_cast<size_t>(size), 0);
  } while (n < 0 && errno == EINTR);
  return n;
}

qsizetype SendSome(int fd, const char* data, qsizetype size) {
  ssize_t n;
  do {
    n = ::send(fd, data, static_cast<size_t>(size), MSG_NOSIGNAL);
  } while (n < 0 && errno == EINTR);
  return n;
}

bool WaitReady(int fd, short events, QDeadlineTimer deadline) {
  for (;;) {
    pollfd p{fd, events, 0};
    // Worked out anew each round, so a signal that interrupts poll() does not lengthen the total
    // wait.
    const int timeout =
        deadline.isForever()
            ? -1
            : static_cast<int>(std::clamp<qint64>(deadline.remainingTime(), 0, INT_MAX));
    const int n = ::poll(&p, 1, timeout);
    // An error or hang-up counts as ready: the caller's next read or write then reports it.
    if (n > 0) return (p.revents & (events | POLLERR | POLLHUP)) != 0;
    if (n == 0 || errno != EINTR || deadline.hasExpired()) return false;
  }
}

void SendQueue::Append(QByteArrayView bytes) {
  // What is written goes before the array grows, so a long queue is not copied over and over.
  if (sent_ > 0 && sent_ >= bytes_.size() / 2) {
    // With 100 bytes held, 50 sent are dropped, while 49 would stay until a later Append.
    bytes_.remove(0, sent_);
    sent_ = 0;
  }
  bytes_.append(bytes);
}

bool SendQueue::WriteSome(int fd) {
  while (!Empty()) {
    const qsizetype n = SendSome(fd, bytes_.constData() + sent_, bytes_.size() - sent_);
    // A full socket is success with bytes left over, so true does not mean that the queue is
    // empty.
    if (n < 0) return errno == EAGAIN || errno == EWOULDBLOCK;
    sent_ += n;
  }
  return true;
}

bool SendQueue::WriteAll(int fd, QDeadlineTimer deadline) {
  for (;;) {
    // Writing comes before the deadline check, so even an expired deadline allows one attempt.
    if (!WriteSome(fd)) return false;
    if (Empty()) return true;
    if (deadline.hasExpired() || !WaitReady(fd, POLLOUT, deadline)) return false;
  }
}

}  // namespace platform
