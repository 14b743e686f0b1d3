#include "platform/socket.h"

#include <netdb.h>
#include <netinet/in.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

namespace platform {

namespace {

// A closed connection whose peer does not take its last bytes is given up after this long.
constexpr int DrainMs = 10000;
// Program end waits at most this long for queued bytes to reach the system.
constexpr int FlushBudgetMs = 500;
// An address that neither accepts nor refuses within this long is given up for the next.
constexpr int ConnectTimeoutMs = 30000;
// Bytes received but not taken that the control holds itself; beyond them the system's
// buffers fill and TCP holds the peer back until the program takes more.
constexpr qsizetype ReceiveLimit = 64 * 1024;

// The error number of a connect that failed with `error`.
int ConnectErrorNumber(int error) {
  switch (error) {
    case ECONNREFUSED:
      return sckConnectionRefused;
    case ETIMEDOUT:
    case ENETUNREACH:
    case EHOSTUNREACH:
    case ENETDOWN:
    case EHOSTDOWN:
      return sckTimedout;
    default:
      return sckConnectionAbortedByFailure;
  }
}

// A reset is the peer's way of closing as much as an orderly close is.
bool PeerHasGone(int error) { return error == ECONNRESET || error == EPIPE; }

}  // namespace

struct SocketEndpoint {
  sockaddr_storage address{};
  socklen_t length = 0;
  int family = AF_UNSPEC;
};

namespace {

// getaddrinfo's addresses for `host`, in its order; its status (0: found).
int Resolve(const QByteArray& host, int port, int flags, std::vector<SocketEndpoint>* found) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = flags | AI_NUMERICSERV;
  addrinfo* list = nullptr;
  const int status =
      ::getaddrinfo(host.constData(), QByteArray::number(port).constData(), &hints, &list);
  if (status != 0) return status;
  for (const addrinfo* a = list; a; a = a->ai_next) {
    if (a->ai_addrlen > sizeof(sockaddr_storage)) continue;
    SocketEndpoint e;
    std::memcpy(&e.address, a->ai_addr, a->ai_addrlen);
    e.length = a->ai_addrlen;
    e.family = a->ai_family;
    found->push_back(e);
  }
  ::freeaddrinfo(list);
  return found->empty() ? EAI_NONAME : 0;
}

}  // namespace

// A name resolved on a thread of its own, which touches nothing but this: the control may
// have moved on or gone by the time the answer is there.
struct Winsock::Lookup {
  std::mutex mutex;
  int status = EAI_FAIL;
  std::vector<SocketEndpoint> endpoints;
  // Readable once the answer is there.
  Descriptor done{::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)};
};

// A connection the control has closed: it writes what is still queued, ends its side, and
// goes once the peer has ended its own or the time is up.
class Winsock::Drain : public QObject {
 public:
  Drain(Descriptor fd, SendQueue queue)
      : QObject(QCoreApplication::instance()),
        fd_(std::move(fd)),
        queue_(std::move(queue)),
        writing_(fd_.Get(), QSocketNotifier::Write, [this] { Write(); }),
        reading_(fd_.Get(), QSocketNotifier::Read, [this] { Read(); }) {
    reading_.SetEnabled(false);
    QTimer::singleShot(DrainMs, this, [this] { Done(); });
  }
  void Flush(QDeadlineTimer deadline) {
    if (!done_) queue_.WriteAll(fd_.Get(), deadline);
  }

 private:
  void Write() {
    if (!queue_.WriteSome(fd_.Get())) return Done();
    if (!queue_.Empty()) return;
    writing_.SetEnabled(false);
    ::shutdown(fd_.Get(), SHUT_WR);
    reading_.SetEnabled(true);
  }
  // What the peer still sends is of no use; its end (or a failure) ends the drain.
  void Read() {
    char discard[4096];
    const qsizetype n = ReceiveSome(fd_.Get(), discard, sizeof discard);
    if (n > 0 || (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))) return;
    Done();
  }
  void Done() {
    done_ = true;
    writing_.SetEnabled(false);
    reading_.SetEnabled(false);
    deleteLater();
  }

  Descriptor fd_;
  SendQueue queue_;
  FdWatch writing_;
  FdWatch reading_;
  bool done_ = false;
};

QString SocketErrorDescription(int number) {
  switch (number) {
    case sckConnectAborted:
      return QStringLiteral("Software caused connection abort");
    case sckConnectionReset:
      return QStringLiteral("Connection is reset by remote side");
    case sckNotConnected:
      return QStringLiteral("Socket is not connected");
    case sckSocketShutdown:
      return QStringLiteral("Socket has been shut down");
    case sckTimedout:
      return QStringLiteral("Attempt to connect timed out");
    case sckConnectionRefused:
      return QStringLiteral("Connection is forcefully rejected");
    case sckHostNotFound:
      return QStringLiteral("Authoritative answer: Host not found");
    case sckConnectionAbortedByFailure:
      return QStringLiteral("Connection is aborted due to timeout or other failure");
    default:
      return {};
  }
}

Winsock::Winsock() {
  connectTimer_.setSingleShot(true);
  QObject::connect(&connectTimer_, &QTimer::timeout, &receiver_, [this] {
    if (state_ != sckConnecting || !fd_.Valid()) return;
    lastConnectErrno_ = ETIMEDOUT;
    writing_.reset();
    fd_.Reset();
    ConnectNext();
  });
}

Winsock::~Winsock() { Close(); }

void Winsock::Connect() {
  Close();
  if (RemotePort < 1 || RemotePort > 65535) {
    // No socket can reach such a port; the failure comes as an event like any other.
    state_ = sckError;
    Raise(sckConnectionAbortedByFailure);
    return;
  }
  // A numeric address needs no lookup and connects at once.
  if (Resolve(RemoteHost.toUtf8(), RemotePort, AI_NUMERICHOST, &endpoints_) == 0) {
    state_ = sckConnecting;
    return ConnectNext();
  }
  QByteArray name = QUrl::toAce(RemoteHost);
  if (name.isEmpty()) name = RemoteHost.toUtf8();
  auto lookup = std::make_shared<Lookup>();
  if (!lookup->done.Valid()) return Fail(sckConnectionAbortedByFailure);
  state_ = sckResolvingHost;
  try {
    std::thread([lookup, name, port = RemotePort] {
      std::vector<SocketEndpoint> endpoints;
      const int status = Resolve(name, port, AI_ADDRCONFIG, &endpoints);
      {
        const std::lock_guard lock(lookup->mutex);
        lookup->status = status;
        lookup->endpoints = std::move(endpoints);
      }
      const uint64_t one = 1;
      [[maybe_unused]] const ssize_t n = ::write(lookup->done.Get(), &one, sizeof one);
    }).detach();
  } catch (const std::system_error&) {
    return Fail(sckConnectionAbortedByFailure);
  }
  lookupDone_ =
      std::make_unique<FdWatch>(lookup->done.Get(), QSocketNotifier::Read, [this] { Resolved(); });
  lookup_ = std::move(lookup);
}

void Winsock::Resolved() {
  const std::shared_ptr<Lookup> lookup = std::exchange(lookup_, nullptr);
  lookupDone_.reset();
  int status;
  {
    const std::lock_guard lock(lookup->mutex);
    status = lookup->status;
    endpoints_ = std::move(lookup->endpoints);
  }
  if (status != 0) return Fail(sckHostNotFound);
  state_ = sckConnecting;
  ConnectNext();
}

void Winsock::ConnectNext() {
  while (nextEndpoint_ < endpoints_.size()) {
    const SocketEndpoint& e = endpoints_[nextEndpoint_++];
    Descriptor fd(::socket(e.family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (!fd.Valid()) {
      lastConnectErrno_ = errno;
      continue;
    }
    // An interrupted connect goes on in the background like one in progress.
    if (::connect(fd.Get(), reinterpret_cast<const sockaddr*>(&e.address), e.length) == 0 ||
        errno == EINPROGRESS || errno == EINTR) {
      // Even a connect that is done at once is reported from the event loop.
      fd_ = std::move(fd);
      writing_ =
          std::make_unique<FdWatch>(fd_.Get(), QSocketNotifier::Write, [this] { Writable(); });
      connectTimer_.start(ConnectTimeoutMs);
      return;
    }
    lastConnectErrno_ = errno;
  }
  Fail(ConnectErrorNumber(lastConnectErrno_));
}

void Winsock::Writable() {
  if (state_ == sckConnecting) {
    connectTimer_.stop();
    int error = 0;
    socklen_t length = sizeof error;
    if (::getsockopt(fd_.Get(), SOL_SOCKET, SO_ERROR, &error, &length) != 0) error = errno;
    if (error != 0) {
      lastConnectErrno_ = error;
      writing_.reset();
      fd_.Reset();
      return ConnectNext();
    }
    endpoints_.clear();
    state_ = sckConnected;
    writing_->SetEnabled(!outgoing_.Empty());
    reading_ = std::make_unique<FdWatch>(fd_.Get(), QSocketNotifier::Read, [this] { Readable(); });
    if (OnConnect) OnConnect();
    return;
  }
  if (!outgoing_.WriteSome(fd_.Get())) {
    // A peer that has gone is seen by the reading side, after the bytes it sent.
    if (!PeerHasGone(errno)) return Fail(sckConnectAborted);
    outgoing_ = {};
  }
  writing_->SetEnabled(!outgoing_.Empty());
}

void Winsock::Readable() {
  const uint64_t generation = generation_;
  const qsizetype before = received_.size();
  bool ended = false;
  int error = 0;
  char chunk[16 * 1024];
  while (received_.size() < ReceiveLimit) {
    const qsizetype room = std::min<qsizetype>(sizeof chunk, ReceiveLimit - received_.size());
    const qsizetype n = ReceiveSome(fd_.Get(), chunk, room);
    if (n > 0) {
      received_.append(chunk, n);
      continue;
    }
    if (n == 0 || PeerHasGone(errno)) {
      ended = true;
    } else if (errno != EAGAIN && errno != EWOULDBLOCK) {
      error = errno;
    }
    break;
  }
  // Full: the rest waits in the system until the program takes some.
  ResumeReading();
  if (received_.size() > before && DataArrival) {
    DataArrival(static_cast<int>(received_.size()));
    if (generation != generation_) return;
  }
  if (ended) return PeerClosed();
  if (error != 0) Fail(sckConnectAborted);
}

void Winsock::PeerClosed() {
  unread_ += std::exchange(received_, {});
  reading_.reset();
  writing_.reset();
  fd_.Reset();
  outgoing_ = {};
  state_ = sckClosing;
  if (OnClose) OnClose();
}

void Winsock::Fail(int number) {
  connectTimer_.stop();
  reading_.reset();
  writing_.reset();
  fd_.Reset();
  outgoing_ = {};
  endpoints_.clear();
  state_ = sckError;
  Raise(number);
}

void Winsock::Raise(int number) {
  const uint64_t generation = ++generation_;
  QTimer::singleShot(0, &receiver_, [this, generation, number] {
    if (generation == generation_ && Error) Error(number, SocketErrorDescription(number));
  });
}

void Winsock::Close() {
  ++generation_;
  const bool connected = state_ == sckConnected;
  state_ = sckClosed;
  connectTimer_.stop();
  lookupDone_.reset();
  lookup_.reset();
  endpoints_.clear();
  nextEndpoint_ = 0;
  reading_.reset();
  writing_.reset();
  received_.clear();
  SendQueue queued = std::exchange(outgoing_, {});
  if (!fd_.Valid()) return;
  if (!connected) return fd_.Reset();
  // A graceful close: the queued bytes go on in the background, then the connection ends.
  std::erase_if(draining_, [](const QPointer<Drain>& d) { return d.isNull(); });
  draining_.push_back(new Drain(std::move(fd_), std::move(queued)));
}

QByteArray Winsock::GetData() {
  QByteArray data = std::exchange(unread_, {});
  data += std::exchange(received_, {});
  ResumeReading();
  return data;
}

QByteArray Winsock::GetData(qint64 maxBytes) {
  if (maxBytes < 1) return {};
  QByteArray data = unread_.left(maxBytes);
  unread_.remove(0, data.size());
  const qsizetype more = std::min<qsizetype>(maxBytes - data.size(), received_.size());
  data += received_.left(more);
  received_.remove(0, more);
  ResumeReading();
  return data;
}

void Winsock::ResumeReading() {
  if (reading_) reading_->SetEnabled(received_.size() < ReceiveLimit);
}

qint64 Winsock::BytesAvailable() const { return unread_.size() + received_.size(); }

void Winsock::KeepUnread(qint64 bytes) { unread_.truncate(std::max<qint64>(bytes, 0)); }

bool Winsock::SendData(QByteArrayView bytes) {
  if (state_ != sckConnected) return false;
  outgoing_.Append(bytes);
  writing_->SetEnabled(true);
  return true;
}

void Winsock::Flush() {
  const QDeadlineTimer deadline(FlushBudgetMs);
  // The live connection first: its last frames (the leave frame) matter most.
  if (state_ == sckConnected) outgoing_.WriteAll(fd_.Get(), deadline);
  for (const QPointer<Drain>& drain : draining_) {
    if (drain) drain->Flush(deadline);
  }
}

}  // namespace platform
