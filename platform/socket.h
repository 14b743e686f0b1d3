#pragma once
// The socket control: one outgoing TCP connection with the control's states, events and
// error numbers, over the system's own sockets watched on the Qt event loop. Needs a Qt
// application object.
//
// Every event is raised from the event loop, never from inside the call that caused it,
// so a caller never finds itself re-entered.

#include <QByteArray>
#include <QByteArrayView>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/descriptor.h"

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

// One address a connect may try.
struct SocketEndpoint;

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
  // Takes every byte received and not yet taken: first those a connection closed by its peer
  // had sent (they stay through Close and Connect), then the live connection's.
  QByteArray GetData();
  // Takes at most `maxBytes` of them; the rest stays in the socket for a later call.
  QByteArray GetData(qint64 maxBytes);
  // Received bytes not yet taken.
  qint64 BytesAvailable() const;
  // Keeps only the first `bytes` of those a closed connection left behind (0: drops them).
  void KeepUnread(qint64 bytes);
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
  struct Lookup;
  class Drain;

  void Resolved();
  // Tries the resolved addresses in turn until one accepts the connect or none is left.
  void ConnectNext();
  void Writable();
  void Readable();
  void PeerClosed();
  // The connection failed: the error event follows from the event loop.
  void Fail(int number);
  void Raise(int number);
  void ResumeReading();

  int state_ = sckClosed;
  // The live connection and what waits to be written to it.
  Descriptor fd_;
  std::unique_ptr<FdWatch> reading_;
  std::unique_ptr<FdWatch> writing_;
  SendQueue outgoing_;
  // Bytes of the live connection read and not taken yet; at most a bounded amount, beyond
  // which the rest stays in the system and TCP holds the peer back.
  QByteArray received_;
  // What a peer sent before it closed and the program has not taken yet: bytes a full
  // receive ring left in the socket are not lost with the connection.
  QByteArray unread_;
  // A name being resolved; the addresses still to try.
  std::shared_ptr<Lookup> lookup_;
  std::unique_ptr<FdWatch> lookupDone_;
  std::vector<SocketEndpoint> endpoints_;
  size_t nextEndpoint_ = 0;
  int lastConnectErrno_ = 0;
  // Closed connections still delivering their last bytes; they belong to the application so
  // that they can finish after this control has moved on or gone.
  std::vector<QPointer<Drain>> draining_;
  // Events of a connection carry its generation; those of an earlier one are dropped.
  uint64_t generation_ = 0;
  // Receiver of the deferred error events; going, it takes undelivered ones with it.
  QObject receiver_;
  // Bounds each address's connect attempt.
  QTimer connectTimer_;
};

}  // namespace platform
