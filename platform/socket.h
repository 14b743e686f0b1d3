#pragma once
// The socket control: one outgoing TCP connection with the control's states, events and
// error numbers, over QTcpSocket. Needs a Qt application object.
//
// Every event is raised from the event loop, never from inside the call that caused it,
// so a caller never finds itself re-entered.

#include <QByteArray>
#include <QByteArrayView>
#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class QTcpSocket;

namespace platform {

// Values of `Winsock::State()`.
enum SocketState : int {
  sckClosed = 0,
  sckOpen = 1,
  sckListening = 2,
  sckConnectionPending = 3,
  sckResolvingHost = 4,
  sckHostResolved = 5,
  sckConnecting = 6,
  sckConnected = 7,
  sckClosing = 8,  // the peer has closed; received bytes can still be taken
  sckError = 9,
};

// Numbers of the `Error` event.
enum SocketError : int {
  sckConnectAborted = 10053,
  sckConnectionReset = 10054,
  sckNotConnected = 10057,
  sckSocketShutdown = 10058,
  sckTimedout = 10060,
  sckConnectionRefused = 10061,
  sckHostNotFound = 11001,
  sckConnectionAbortedByFailure = 11053,
};

// The usual English text of an error number ("" for a number the control does not raise).
QString SocketErrorDescription(int number);

class Winsock {
 public:
  Winsock();
  // Like Close(): bytes already sent still reach the peer.
  ~Winsock();
  Winsock(const Winsock&) = delete;
  Winsock& operator=(const Winsock&) = delete;

  QString RemoteHost;
  int RemotePort = 0;

  // Starts connecting to RemoteHost:RemotePort; `OnConnect` or `Error` follows. A connection
  // still open is closed first.
  void Connect();
  // State() is sckClosed at once; bytes given to SendData before are still delivered to the
  // peer in the background, and nothing more is raised for this connection.
  void Close();
  int State() const { return state_; }
  // Takes every byte received and not yet taken.
  QByteArray GetData();
  // Takes at most `maxBytes` of them; the rest stays in the socket for a later call.
  QByteArray GetData(qint64 maxBytes);
  // Received bytes not yet taken.
  qint64 BytesAvailable() const;
  // Queues the bytes for the peer; false when not connected.
  bool SendData(QByteArrayView bytes);
  // Hands every queued byte, of this and of closed connections, to the system, waiting a
  // short bounded time at most: for the end of the program.
  void Flush();

  std::function<void()> OnConnect;
  std::function<void(int bytesTotal)> DataArrival;
  std::function<void()> OnClose;  // the peer closed the connection
  std::function<void(int number, const QString& description)> Error;

 private:
  void Watch(QTcpSocket* socket);
  void Raise(int number);
  void DetachSocket();

  int state_ = sckClosed;
  // The live connection; sockets belong to the application so that a closed one can finish
  // delivering its bytes after this control has moved on or gone.
  QPointer<QTcpSocket> socket_;
  std::vector<QPointer<QTcpSocket>> draining_;
  // Events of a connection carry its generation; those of an earlier one are dropped.
  uint64_t generation_ = 0;
  // Receiver of the queued socket signals; going, it takes undelivered ones with it.
  QObject receiver_;
};

}  // namespace platform
