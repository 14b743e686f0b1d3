#include "platform/window_link.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QtEndian>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>

namespace platform {
namespace {

// Local sockets connect or refuse at once; the bound only matters for a receiver whose
// socket buffer is full because it has stopped reading.
constexpr int WaitMs = 1000;

// The process socket's path, for the signal handler, which can do no more than unlink it.
char processSocketPath[PATH_MAX];

void RemoveProcessSocketAndEnd(int signal) {
  ::unlink(processSocketPath);
  // The handler has reset itself: the signal ends the process as it would have.
  ::raise(signal);
}

void RemoveOnEndingSignals(const QString& path) {
  const QByteArray native = QFile::encodeName(path);
  if (native.size() >= static_cast<qsizetype>(sizeof processSocketPath)) return;
  std::memcpy(processSocketPath, native.constData(), static_cast<size_t>(native.size()) + 1);
  struct sigaction action {};
  action.sa_handler = RemoveProcessSocketAndEnd;
  action.sa_flags = SA_RESETHAND;
  sigemptyset(&action.sa_mask);
  for (const int number : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(number, &action, nullptr);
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

bool SocketAccepts(const QString& path) {
  QLocalSocket socket;
  socket.connectToServer(path);
  const bool connected = socket.waitForConnected(WaitMs);
  socket.abort();
  return connected;
}

bool WriteMessage(const QString& name, uint32_t msg, int32_t wParam, int32_t lParam) {
  const QString path = SocketPath(name);
  if (path.isEmpty()) return false;
  QLocalSocket socket;
  socket.connectToServer(path);
  if (!socket.waitForConnected(WaitMs)) return false;
  char bytes[WindowMessageBytes];
  qToLittleEndian<quint32>(msg, bytes);
  qToLittleEndian<qint32>(wParam, bytes + 4);
  qToLittleEndian<qint32>(lParam, bytes + 8);
  if (socket.write(bytes, sizeof bytes) != sizeof bytes) return false;
  while (socket.bytesToWrite() > 0 && socket.waitForBytesWritten(WaitMs)) {
  }
  const bool written = socket.bytesToWrite() == 0;
  socket.disconnectFromServer();
  return written;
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

WindowLink::WindowLink() : alive_(std::make_shared<bool>(true)) {}

WindowLink::~WindowLink() {
  Close();
  // A handler may be destroying this link from inside a socket's signal: that socket, a
  // child of its server, must outlive the signal.
  if (delivering_ > 0) {
    for (auto& server : servers_) server.release()->deleteLater();
  }
}

void WindowLink::Close() {
  for (auto& server : servers_) server->close();  // also removes the socket file
}

bool WindowLink::Listen(const QString& caption) { return ListenOn(CaptionSocketName(caption)); }

bool WindowLink::ListenAsProcess() {
  if (!ListenOn(ProcessSocketName(QCoreApplication::applicationPid()))) return false;
  RemoveOnEndingSignals(servers_.back()->fullServerName());
  return true;
}

bool WindowLink::ListenOn(const QString& name) {
  error_.clear();
  const QString path = SocketPath(name, &error_);
  if (path.isEmpty()) return false;
  if (const QFileInfo info(path); info.exists() || info.isSymLink()) {
    if (SocketAccepts(path)) {
      error_ = QStringLiteral("another window already listens on %1").arg(path);
      return false;
    }
    // Left behind by a process that died without closing its window.
    QFile::remove(path);
  }
  auto server = std::make_unique<QLocalServer>();
  if (!server->listen(path)) {
    error_ = QStringLiteral("cannot listen on %1: %2").arg(path, server->errorString());
    return false;
  }
  QLocalServer* raw = server.get();
  std::weak_ptr<bool> alive = alive_;
  QObject::connect(raw, &QLocalServer::newConnection, raw, [this, raw, alive] {
    if (!alive.expired()) Accept(*raw);
  });
  servers_.push_back(std::move(server));
  return true;
}

void WindowLink::Accept(QLocalServer& server) {
  std::weak_ptr<bool> alive = alive_;
  while (QLocalSocket* socket = server.nextPendingConnection()) {
    // A handler may process events, in which the sender hangs up: the socket goes only
    // once no read of it is under way, never from under its own signal.
    struct Reading {
      int depth = 0;
      bool hungUp = false;
    };
    auto reading = std::make_shared<Reading>();
    auto read = [this, socket, alive, reading] {
      ++reading->depth;
      if (!alive.expired()) ReadMessages(*socket);
      if (--reading->depth == 0 && reading->hungUp) socket->deleteLater();
    };
    QObject::connect(socket, &QLocalSocket::readyRead, socket, read);
    QObject::connect(socket, &QLocalSocket::disconnected, socket, [read, reading] {
      reading->hungUp = true;
      read();
    });
    read();
  }
}

void WindowLink::ReadMessages(QLocalSocket& socket) {
  // Take every whole message off the socket before handing any on: a handler may process
  // events, in which the socket can go away.
  struct Message {
    uint32_t msg;
    int32_t wParam;
    int32_t lParam;
  };
  std::vector<Message> messages;
  while (socket.bytesAvailable() >= WindowMessageBytes) {
    const QByteArray bytes = socket.read(WindowMessageBytes);
    messages.push_back({qFromLittleEndian<quint32>(bytes.constData()),
                        qFromLittleEndian<qint32>(bytes.constData() + 4),
                        qFromLittleEndian<qint32>(bytes.constData() + 8)});
  }
  std::weak_ptr<bool> alive = alive_;
  for (const Message& m : messages) {
    if (!OnMessage) continue;
    ++delivering_;
    OnMessage(m.msg, m.wParam, m.lParam);
    if (alive.expired()) return;  // the handler destroyed this link
    --delivering_;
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
