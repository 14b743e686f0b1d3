#pragma once
// The practice server: a game-server stand-in on 127.0.0.1 that plays one scenario script
// against one client at a time. Its times (waits and the time an accept or expect allows)
// run on the clock it is given: the real clock standalone, the test clock in tests.
//
// Load the script, then Listen: the script starts at once.

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QTcpServer>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "platform/clock.h"
#include "tools/practice-server/script.h"

class QTcpSocket;

namespace practice {

class Server {
 public:
  explicit Server(platform::Clock& clock);
  ~Server();
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;

  // False, with the parse error as FailureText(), when the text is not a script.
  bool LoadScript(const QString& text);
  // The port listened on (a free one for 0), or 0 when listening failed.
  quint16 Listen(quint16 port = 0);

  // Every frame the client sent, in order (a cut one last when it closed amid a frame).
  const std::vector<QByteArray>& Received() const { return received_; }
  const std::vector<QByteArray>& Sent() const { return sent_; }
  bool Finished() const { return finished_; }  // every step passed
  bool Failed() const { return failed_; }
  QString FailureText() const { return failure_; }

  // One readable line per frame in or out and per connection event.
  std::function<void(const QString& line)> OnLog;
  // The script has passed or failed.
  std::function<void()> OnDone;

 private:
  void Run();
  bool RunStep(const Step& step);
  bool Block(const Step& step);
  bool Jump(const Step& step, const QString& reason);
  void TimeUp();
  void Fail(const Step& step, const QString& message);
  void Finish();
  void TakeConnection(QTcpSocket* socket);
  void DropConnection();
  void ReadFrames();
  void Take(const QByteArray& frame);
  void ClientClosed();
  void Log(const QString& line);

  platform::Clock& clock_;
  platform::Timer timer_;
  QTcpServer listener_;
  QPointer<QTcpSocket> client_;
  QByteArray inbox_;                 // bytes of a frame still coming in
  std::deque<QByteArray> unread_;    // frames no expect has taken yet
  std::optional<QByteArray> taken_;  // the frame the last expect took, for send's copies
  std::vector<QByteArray> received_;
  std::vector<QByteArray> sent_;
  std::vector<Step> steps_;
  size_t next_ = 0;
  bool blocked_ = false;  // the step at `next_` is waiting, its timer armed
  bool timeUp_ = false;   // ... and its time has run out
  bool running_ = false;
  bool rerun_ = false;  // something happened while a step ran: run it again
  bool finished_ = false;
  bool failed_ = false;
  QString failure_;
  qint64 startMs_ = 0;
};

}  // namespace practice
