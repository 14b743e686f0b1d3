#include "platform/socket.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>
#include <algorithm>
#include <climits>

namespace platform {

namespace {

// A closed connection whose peer does not take its last bytes is given up after this long.
constexpr int kDrainMs = 10000;
// Program end waits at most this long for queued bytes to reach the system.
constexpr int kFlushBudgetMs = 500;
// Bytes received but not taken that the socket holds itself; beyond them the system's buffers
// fill and TCP holds the peer back until the program takes more.
constexpr qint64 kReadBufferBytes = 64 * 1024;

int ErrorNumber(QAbstractSocket::SocketError error, bool wasConnected) {
  switch (error) {
    case QAbstractSocket::ConnectionRefusedError:
      return sckConnectionRefused;
    case QAbstractSocket::HostNotFoundError:
      return sckHostNotFound;
    case QAbstractSocket::SocketTimeoutError:
      return sckTimedout;
    case QAbstractSocket::NetworkError:
      // Unreachable or timed out while connecting; the link failed once connected.
      return wasConnected ? sckConnectAborted : sckTimedout;
    case QAbstractSocket::OperationError:
      return sckNotConnected;
    default:
      return sckConnectionAbortedByFailure;
  }
}

}  // namespace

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

Winsock::Winsock() = default;

Winsock::~Winsock() { Close(); }

void Winsock::Connect() {
  Close();
  if (RemotePort < 1 || RemotePort > 65535) {
    // No socket can reach such a port; the failure comes as an event like any other.
    state_ = sckError;
    Raise(sckConnectionAbortedByFailure);
    return;
  }
  socket_ = new QTcpSocket(QCoreApplication::instance());
  socket_->setReadBufferSize(kReadBufferBytes);
  Watch(socket_);
  state_ = QHostAddress().setAddress(RemoteHost) ? sckConnecting : sckResolvingHost;
  socket_->connectToHost(RemoteHost, static_cast<quint16>(RemotePort));
}

void Winsock::Watch(QTcpSocket* socket) {
  const uint64_t generation = ++generation_;
  auto current = [this, generation] { return generation == generation_; };
  QObject::connect(
      socket, &QAbstractSocket::stateChanged, &receiver_,
      [this, current](QAbstractSocket::SocketState s) {
        if (current() && s == QAbstractSocket::ConnectingState && state_ == sckResolvingHost)
          state_ = sckConnecting;
      },
      Qt::QueuedConnection);
  QObject::connect(
      socket, &QAbstractSocket::connected, &receiver_,
      [this, current] {
        if (!current() || state_ == sckError) return;
        state_ = sckConnected;
        if (OnConnect) OnConnect();
      },
      Qt::QueuedConnection);
  QObject::connect(
      socket, &QIODevice::readyRead, &receiver_,
      [this, current] {
        if (!current() || !socket_) return;
        // Several notices may stand for bytes an earlier DataArrival has already taken.
        const auto total = socket_->bytesAvailable();
        if (total > 0 && DataArrival)
          DataArrival(static_cast<int>(std::min<qint64>(total, INT_MAX)));
      },
      Qt::QueuedConnection);
  QObject::connect(
      socket, &QAbstractSocket::disconnected, &receiver_,
      [this, current] {
        // Only an open connection is closed by its peer; after an error there is no close.
        if (!current() || state_ != sckConnected) return;
        state_ = sckClosing;
        if (OnClose) OnClose();
      },
      Qt::QueuedConnection);
  QObject::connect(
      socket, &QAbstractSocket::errorOccurred, &receiver_,
      [this, current](QAbstractSocket::SocketError error) {
        // The peer's close (or reset) is the Close event, raised on `disconnected`.
        if (!current() || error == QAbstractSocket::RemoteHostClosedError) return;
        const bool wasConnected = state_ == sckConnected;
        state_ = sckError;
        const int number = ErrorNumber(error, wasConnected);
        if (Error) Error(number, SocketErrorDescription(number));
      },
      Qt::QueuedConnection);
}

void Winsock::Raise(int number) {
  const uint64_t generation = ++generation_;
  QTimer::singleShot(0, &receiver_, [this, generation, number] {
    if (generation == generation_ && Error) Error(number, SocketErrorDescription(number));
  });
}

void Winsock::Close() {
  ++generation_;
  state_ = sckClosed;
  DetachSocket();
}

void Winsock::DetachSocket() {
  if (!socket_) return;
  QTcpSocket* socket = socket_;
  socket_.clear();
  socket->disconnect(&receiver_);
  if (socket->state() != QAbstractSocket::ConnectedState) {
    socket->abort();
    socket->deleteLater();
    return;
  }
  // A graceful close: Qt writes what is queued, then shuts the connection.
  QObject::connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
  QTimer::singleShot(kDrainMs, socket, [socket] {
    socket->abort();
    socket->deleteLater();
  });
  socket->disconnectFromHost();
  std::erase_if(draining_, [](const QPointer<QTcpSocket>& s) { return s.isNull(); });
  draining_.push_back(socket);
}

QByteArray Winsock::GetData() { return socket_ ? socket_->readAll() : QByteArray(); }

QByteArray Winsock::GetData(qint64 maxBytes) {
  return socket_ && maxBytes > 0 ? socket_->read(maxBytes) : QByteArray();
}

qint64 Winsock::BytesAvailable() const { return socket_ ? socket_->bytesAvailable() : 0; }

bool Winsock::SendData(QByteArrayView bytes) {
  if (state_ != sckConnected || !socket_ || socket_->state() != QAbstractSocket::ConnectedState)
    return false;
  return socket_->write(bytes.data(), bytes.size()) == bytes.size();
}

void Winsock::Flush() {
  const QDeadlineTimer deadline(kFlushBudgetMs);
  std::vector<QPointer<QTcpSocket>> sockets = draining_;
  sockets.push_back(socket_);
  for (const auto& socket : sockets) {
    while (socket && socket->bytesToWrite() > 0 && !deadline.hasExpired()) {
      if (!socket->waitForBytesWritten(static_cast<int>(deadline.remainingTime()))) break;
    }
  }
}

}  // namespace platform
