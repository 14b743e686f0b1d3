#include "platform/window_link.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QFile>
#include <QTimer>
#include <QtEndian>
#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstring>
#include <thread>

#include "platform/descriptor.h"

namespace platform {
namespace {

// Local sockets connect or refuse at once; the bound only matters for a receiver whose
// backlog or socket buffer is full because it has stopped accepting or reading.
constexpr int WaitMs = 1000;
// How long a listener out of descriptors waits before it accepts again.
constexpr int AcceptPauseMs = 100;
// A listener listens with this backlog.
constexpr int Backlog = 30;

// The process socket's path, for the signal handler, which can do no more than unlink it.
char processSocketPath[PATH_MAX];

void RemoveProcessSocketAndEnd(int signal) {
  ::unlink(processSocketPath);
  // The handler has reset itself: the signal ends the process as it would have.
  ::raise(signal);
}

void RemoveOnEndingSignals(const QByteArray& native) {
  if (native.size() >= static_cast<qsizetype>(sizeof processSocketPath)) return;
  std::memcpy(processSocketPath, native.constData(), static_cast<size_t>(native.size()) + 1);
  struct sigaction action {};
  action.sa_handler = RemoveProcessSocketAndEnd;
  action.sa_flags = SA_RESETHAND;
  sigemptyset(&action.sa_mask);
  for (const int number : {SIGTERM, SIGINT, SIGHUP}) {
    // A signal the program was started to ignore (nohup, a background job) stays ignored.
    struct sigaction before {};
    if (::sigaction(number, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
    ::sigaction(number, &action, nullptr);
  }
}

QString SystemError() { return QString::fromLocal8Bit(std::strerror(errno)); }

// The socket path for `name`, or an empty string when the folder is unsafe.
QString SocketPath(const QString& name, QString* error = nullptr) {
  const WindowsFolder folder = OpenWindowsFolder();
  if (!folder.ok()) {
    if (error) *error = folder.error;
    return {};
  }
  return folder.path + u'/' + name;
}

// The socket address of `path`; false when the path does not fit in one.
bool LocalAddress(const QByteArray& path, sockaddr_un* address) {
  *address = {};
  address->sun_family = AF_UNIX;
  if (path.size() >= static_cast<qsizetype>(sizeof address->sun_path)) return false;
  std::memcpy(address->sun_path, path.constData(), static_cast<size_t>(path.size()));
  return true;
}

// A connection to the window listening on `path`; none when nobody accepts it in time.
// `busy` then tells a listener whose backlog stayed full, which is alive, from a refusal.
Descriptor ConnectLocal(const QString& path, QDeadlineTimer deadline, bool* busy = nullptr) {
  sockaddr_un address;
  if (!LocalAddress(QFile::encodeName(path), &address)) return {};
  Descriptor fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
  if (!fd.Valid()) return {};
  for (;;) {
    if (::connect(fd.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
      return fd;
    if (errno == EINTR) continue;
    // EAGAIN: the listener's backlog is full until it accepts; anything else is a refusal.
    if (errno != EAGAIN) return {};
    if (deadline.hasExpired()) {
      if (busy) *busy = true;
      return {};
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

bool SocketAccepts(const QString& path) {
  bool busy = false;
  return ConnectLocal(path, QDeadlineTimer(WaitMs), &busy).Valid() || busy;
}

bool WriteMessage(const QString& name, uint32_t msg, int32_t wParam, int32_t lParam) {
  const QString path = SocketPath(name);
  if (path.isEmpty()) return false;
  const QDeadlineTimer deadline(WaitMs);
  const Descriptor fd = ConnectLocal(path, deadline);
  if (!fd.Valid()) return false;
  char bytes[WindowMessageBytes];
  qToLittleEndian<quint32>(msg, bytes);
  qToLittleEndian<qint32>(wParam, bytes + 4);
  qToLittleEndian<qint32>(lParam, bytes + 8);
  SendQueue queue;
  queue.Append(QByteArrayView(bytes, sizeof bytes));
  return queue.WriteAll(fd.Get(), deadline);
}

}  // namespace

QString WindowsFolderPath() {
  const QByteArray own = qgetenv("DUNMERE_WINDOWS_DIR");
  if (!own.isEmpty()) {
    // lstat of "link/" looks at what the link points to: the folder is named without the
    // trailing slash so that a symbolic link is seen as one.
    QString path = QFile::decodeName(own);
    while (path.size() > 1 && path.endsWith(u'/')) path.chop(1);
    return path;
  }
  const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
  if (!runtime.isEmpty()) return QFile::decodeName(runtime) + QStringLiteral("/dunmere-windows");
  return QStringLiteral("/tmp/dunmere-windows-%1").arg(getuid());
}

WindowsFolder OpenWindowsFolder() {
  WindowsFolder folder{WindowsFolderPath(), {}};
  const QByteArray native = QFile::encodeName(folder.path);
  if (::mkdir(native.constData(), 0700) == 0) {
    // The umask may have taken more than group and others away.
    ::chmod(native.constData(), 0700);
  } else if (errno != EEXIST) {
    folder.error =
        QStringLiteral("cannot create the windows folder %1: %2").arg(folder.path, SystemError());
    return folder;
  }
  struct stat st {};
  if (::lstat(native.constData(), &st) != 0) {
    folder.error =
        QStringLiteral("cannot read the windows folder %1: %2").arg(folder.path, SystemError());
  } else if (S_ISLNK(st.st_mode)) {
    folder.error = QStringLiteral("the windows folder %1 is a symbolic link").arg(folder.path);
  } else if (!S_ISDIR(st.st_mode)) {
    folder.error = QStringLiteral("the windows folder %1 is not a directory").arg(folder.path);
  } else if (st.st_uid != geteuid()) {
    folder.error = QStringLiteral("the windows folder %1 belongs to another user").arg(folder.path);
  } else if ((st.st_mode & 077) != 0) {
    folder.error = QStringLiteral("the windows folder %1 is open to other users (mode %2)")
                       .arg(folder.path)
                       .arg(st.st_mode & 0777, 4, 8, QChar(u'0'));
  }
  return folder;
}

QString CaptionSocketName(const QString& caption) {
  return QString::fromLatin1(
      QCryptographicHash::hash(caption.toUtf8(), QCryptographicHash::Sha1).toHex());
}

QString ProcessSocketName(qint64 pid) { return QStringLiteral("pid-%1").arg(pid); }

// A listening socket and its file, removed when it stops listening.
struct WindowLink::Listener {
  Listener(Descriptor listening, QByteArray file, WindowLink& link)
      : fd(std::move(listening)),
        path(std::move(file)),
        watch(fd.Get(), QSocketNotifier::Read, [this, &link] { link.Accept(*this); }) {
    pause.setSingleShot(true);
    pause.callOnTimeout([this] { watch.SetEnabled(true); });
  }
  ~Listener() { ::unlink(path.constData()); }
  // Out of descriptors: the sender waits in the backlog while the listener pauses, rather
  // than the listener waking at once, again and again.
  void Pause() {
    watch.SetEnabled(false);
    pause.start(AcceptPauseMs);
  }
  Descriptor fd;
  QByteArray path;
  FdWatch watch;
  QTimer pause;
};

// A sender's connection and the start of a message it has not finished.
struct WindowLink::Peer {
  Peer(Descriptor connection, WindowLink& link)
      : fd(std::move(connection)),
        watch(fd.Get(), QSocketNotifier::Read, [this, &link] { link.Read(*this); }) {}
  Descriptor fd;
  QByteArray pending;
  FdWatch watch;
};

WindowLink::WindowLink() : alive_(std::make_shared<bool>(true)) {}

WindowLink::~WindowLink() = default;

void WindowLink::Close() { servers_.clear(); }

bool WindowLink::Listen(const QString& caption) { return ListenOn(CaptionSocketName(caption)); }

bool WindowLink::ListenAsProcess() {
  if (!ListenOn(ProcessSocketName(QCoreApplication::applicationPid()))) return false;
  RemoveOnEndingSignals(servers_.back()->path);
  return true;
}

bool WindowLink::ListenOn(const QString& name) {
  error_.clear();
  const QString path = SocketPath(name, &error_);
  if (path.isEmpty()) return false;
  const QByteArray native = QFile::encodeName(path);
  sockaddr_un address;
  if (!LocalAddress(native, &address)) {
    error_ = QStringLiteral("cannot listen on %1: the name is too long").arg(path);
    return false;
  }
  if (struct stat st{}; ::lstat(native.constData(), &st) == 0) {
    if (SocketAccepts(path)) {
      error_ = QStringLiteral("another window already listens on %1").arg(path);
      return false;
    }
    // Left behind by a process that died without closing its window.
    ::unlink(native.constData());
  }
  Descriptor fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
  if (!fd.Valid() ||
      ::bind(fd.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    error_ = QStringLiteral("cannot listen on %1: %2").arg(path, SystemError());
    return false;
  }
  if (::listen(fd.Get(), Backlog) != 0) {
    error_ = QStringLiteral("cannot listen on %1: %2").arg(path, SystemError());
    ::unlink(native.constData());
    return false;
  }
  servers_.push_back(std::make_unique<Listener>(std::move(fd), native, *this));
  return true;
}

void WindowLink::Accept(Listener& listener) {
  for (;;) {
    const int fd = ::accept4(listener.fd.Get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0) {
      if (errno == EINTR) continue;
      if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM)
        listener.Pause();
      return;
    }
    peers_.push_back(std::make_unique<Peer>(Descriptor(fd), *this));
  }
}

void WindowLink::Read(Peer& peer) {
  char chunk[4096];
  const qsizetype n = ReceiveSome(peer.fd.Get(), chunk, sizeof chunk);
  if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
  if (n > 0) peer.pending.append(chunk, n);
  // Every whole message comes off the connection before any is handed on: a handler may
  // process events, in which this connection can go away.
  struct Message {
    uint32_t msg;
    int32_t wParam;
    int32_t lParam;
  };
  std::vector<Message> messages;
  qsizetype at = 0;
  for (; peer.pending.size() - at >= WindowMessageBytes; at += WindowMessageBytes) {
    const char* bytes = peer.pending.constData() + at;
    messages.push_back({qFromLittleEndian<quint32>(bytes), qFromLittleEndian<qint32>(bytes + 4),
                        qFromLittleEndian<qint32>(bytes + 8)});
  }
  peer.pending.remove(0, at);
  if (n <= 0) {
    // The sender hung up: a cut-off tail is no message.
    std::erase_if(peers_, [&peer](const std::unique_ptr<Peer>& p) { return p.get() == &peer; });
  }
  const std::weak_ptr<bool> alive = alive_;
  for (const Message& m : messages) {
    if (!OnMessage) continue;
    OnMessage(m.msg, m.wParam, m.lParam);
    if (alive.expired()) return;  // the handler destroyed this link
  }
}

bool FindWindowA(const QString& caption) {
  const QString path = SocketPath(CaptionSocketName(caption));
  return !path.isEmpty() && SocketAccepts(path);
}

bool PostMessageA(const QString& caption, uint32_t msg, int32_t wParam, int32_t lParam) {
  return WriteMessage(CaptionSocketName(caption), msg, wParam, lParam);
}

bool SendMessageA(const QString& caption, uint32_t msg, int32_t wParam, int32_t lParam) {
  return WriteMessage(CaptionSocketName(caption), msg, wParam, lParam);
}

bool FindProcessWindow(qint64 pid) {
  const QString path = SocketPath(ProcessSocketName(pid));
  return !path.isEmpty() && SocketAccepts(path);
}

bool PostMessageToProcess(qint64 pid, uint32_t msg, int32_t wParam, int32_t lParam) {
  return WriteMessage(ProcessSocketName(pid), msg, wParam, lParam);
}

}  // namespace platform
