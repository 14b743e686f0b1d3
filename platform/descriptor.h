#pragma once
// The system's own sockets under the Qt event loop: an owned descriptor, a watch that calls
// back on the event loop when it is readable or writable, and the reads and writes that retry
// an interrupted call and never raise SIGPIPE.

#include <QByteArray>
#include <QByteArrayView>
#include <QDeadlineTimer>
#include <QPointer>
#include <QSocketNotifier>
#include <functional>
#include <utility>

namespace platform {

// A file descriptor closed with its owner.
class Descriptor {
 public:
  Descriptor() = default;
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() { Reset(); }
  Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Descriptor& operator=(Descriptor&& other) noexcept;
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  int Get() const { return fd_; }
  bool Valid() const { return fd_ >= 0; }
  void Reset(int fd = -1);

 private:
  int fd_ = -1;
};

// Calls `handler` from the event loop while the descriptor is ready to read (Read) or to write
// (Write) and the watch is enabled. The watch may be destroyed from inside its own handler.
class FdWatch {
 public:
  FdWatch(int fd, QSocketNotifier::Type type, std::function<void()> handler);
  ~FdWatch();
  FdWatch(const FdWatch&) = delete;
  FdWatch& operator=(const FdWatch&) = delete;

  void SetEnabled(bool enabled);

 private:
  // Belongs to the application and goes once control has left it, so that a handler that
  // drops its watch does not pull the notifier from under its own signal.
  QPointer<QSocketNotifier> notifier_;
};

// recv() and send() retried when a signal interrupts them; send() never raises SIGPIPE.
// -1 with errno set on failure (EAGAIN: nothing can be read or written now).
qsizetype ReceiveSome(int fd, char* data, qsizetype size);
qsizetype SendSome(int fd, const char* data, qsizetype size);

// Waits until the descriptor is ready for `events` (POLLIN, POLLOUT) or the deadline passes;
// false on time-out or failure. Blocks the event loop: for short bounded waits only.
bool WaitReady(int fd, short events, QDeadlineTimer deadline);

// Bytes waiting to be written to a socket, in order.
class SendQueue {
 public:
  void Append(QByteArrayView bytes);
  bool Empty() const { return sent_ == bytes_.size(); }
  // Writes what the socket takes now; false on a failure other than a full socket (errno tells
  // which).
  bool WriteSome(int fd);
  // Writes everything, waiting for the socket until the deadline; false when that fails or the
  // time runs out first.
  bool WriteAll(int fd, QDeadlineTimer deadline);

 private:
  QByteArray bytes_;
  qsizetype sent_ = 0;
};

}  // namespace platform
