#include "tools/practice-server/server.h"

#include <QTcpSocket>

#include "tools/practice-server/frame.h"
#include "tools/practice-server/frame_log.h"

namespace practice {

Server::Server(platform::Clock& clock) : clock_(clock), timer_(clock) {
  timer_.OnTimer = [this] { TimeUp(); };
  QObject::connect(&listener_, &QTcpServer::newConnection, &listener_, [this] { Run(); });
}

Server::~Server() {
  // A socket going with the listener still reports its close; nobody is left to hear it.
  if (client_) client_->disconnect();
}

bool Server::LoadScript(const QString& text) {
  Script script = ParseScript(text);
  if (!script.error.isEmpty()) {
    failed_ = true;
    failure_ = script.error;
    return false;
  }
  steps_ = std::move(script.steps);
  return true;
}

quint16 Server::Listen(quint16 port) {
  if (!listener_.listen(QHostAddress::LocalHost, port)) {
    failed_ = true;
    failure_ =
        QStringLiteral("cannot listen on 127.0.0.1:%1: %2").arg(port).arg(listener_.errorString());
    return 0;
  }
  startMs_ = clock_.MonotonicMs();
  Log(QStringLiteral("listening on 127.0.0.1:%1").arg(listener_.serverPort()));
  Run();
  return listener_.serverPort();
}

void Server::Run() {
  // Steps may cause events (a close, say) that call back here; the loop below sees them.
  if (running_) {
    rerun_ = true;
    return;
  }
  if (failed_ || finished_) return;
  running_ = true;
  while (!failed_ && next_ < steps_.size()) {
    rerun_ = false;
    if (!RunStep(steps_[next_])) {
      if (rerun_) continue;
      break;
    }
    // After a jump `next_` is the label, which does nothing: the step after it comes next.
    ++next_;
    blocked_ = timeUp_ = false;
    timer_.SetEnabled(false);
  }
  running_ = false;
  if (!failed_ && next_ == steps_.size()) Finish();
}

// True when the step is done (a jump sets `next_` to its label); false when it waits (or has
// failed).
bool Server::RunStep(const Step& step) {
  switch (step.kind) {
    case Step::Kind::Accept:
      if (!listener_.hasPendingConnections()) {
        if (timeUp_) Fail(step, QStringLiteral("no client connected within %1 ms").arg(step.ms));
        return Block(step);
      }
      TakeConnection(listener_.nextPendingConnection());
      return true;
    case Step::Kind::Send: {
      if (!client_ || client_->state() != QAbstractSocket::ConnectedState) {
        Fail(step, QStringLiteral("no client is connected"));
        return false;
      }
      if (!taken_ && step.frame.Copies()) {
        Fail(step, QStringLiteral("nothing to copy from: no expect has taken a frame yet"));
        return false;
      }
      const QByteArray frame = step.frame.Build(taken_.value_or(QByteArray()));
      client_->write(frame);
      sent_.push_back(frame);
      Log("out " + DescribeFrame(frame, false));
      return true;
    }
    case Step::Kind::Expect: {
      if (unread_.empty()) {
        if (!client_)
          Fail(step, QStringLiteral("the client is not connected"));
        else if (timeUp_)
          Fail(step, QStringLiteral("no frame within %1 ms").arg(step.ms));
        return Block(step);
      }
      const QString mismatch = step.frame.Mismatch(unread_.front());
      if (mismatch.isEmpty()) {
        taken_ = unread_.front();
        unread_.pop_front();
        return true;
      }
      // The frame stays unread: the expect at the label takes it.
      if (!step.label.isEmpty()) return Jump(step, mismatch);
      Fail(step, mismatch);
      return false;
    }
    case Step::Kind::Wait:
      return timeUp_ || step.ms == 0 || Block(step);
    case Step::Kind::Close:
      DropConnection();
      return true;
    case Step::Kind::Label:
      return true;
    case Step::Kind::Goto:
      return Jump(step, {});
  }
  return false;
}

bool Server::Block(const Step& step) {
  if (!blocked_ && !failed_) {
    blocked_ = true;
    timer_.SetInterval(step.ms);
    timer_.SetEnabled(true);
    if (step.ms == 0) TimeUp();
  }
  return false;
}

bool Server::Jump(const Step& step, const QString& reason) {
  next_ = step.target;
  Log(QStringLiteral("line %1: %2: %3going on at label %4, line %5")
          .arg(step.line)
          .arg(StepName(step.kind), reason.isEmpty() ? QString() : reason + "; ", step.label)
          .arg(steps_[next_].line));
  return true;
}

void Server::TimeUp() {
  timer_.SetEnabled(false);
  timeUp_ = true;
  Run();
}

void Server::Fail(const Step& step, const QString& message) {
  failed_ = true;
  timer_.SetEnabled(false);
  failure_ = QStringLiteral("line %1: %2: %3").arg(step.line).arg(StepName(step.kind), message);
  Log("FAILED " + failure_);
  if (OnDone) OnDone();
}

void Server::Finish() {
  finished_ = true;
  // A script may end with a send: its bytes must reach the client before the server goes.
  if (client_) client_->flush();
  Log(QStringLiteral("script passed"));
  if (OnDone) OnDone();
}

void Server::TakeConnection(QTcpSocket* socket) {
  DropConnection();
  unread_.clear();
  client_ = socket;
  Log(QStringLiteral("client connected from %1:%2")
          .arg(socket->peerAddress().toString())
          .arg(socket->peerPort()));
  QObject::connect(socket, &QIODevice::readyRead, socket, [this] { ReadFrames(); });
  QObject::connect(socket, &QAbstractSocket::disconnected, socket, [this] { ClientClosed(); });
  ReadFrames();
}

void Server::DropConnection() {
  inbox_.clear();
  if (!client_) return;
  QTcpSocket* socket = client_;
  client_.clear();
  socket->disconnect();
  // Bytes sent so far still go out before the connection shuts.
  QObject::connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
  socket->disconnectFromHost();
  Log(QStringLiteral("server closed the connection"));
}

void Server::ReadFrames() {
  if (!client_) return;
  inbox_ += client_->readAll();
  int taken = 0;
  for (; inbox_.size() - taken >= FrameSize; taken += FrameSize) {
    Take(inbox_.mid(taken, FrameSize));
  }
  inbox_.remove(0, taken);
  if (taken > 0) Run();
}

void Server::Take(const QByteArray& frame) {
  received_.push_back(frame);
  unread_.push_back(frame);
  Log("in  " + DescribeFrame(frame, true));
}

void Server::ClientClosed() {
  ReadFrames();
  // The client went amid a frame: what came of it is a frame of its own.
  if (!inbox_.isEmpty()) Take(inbox_);
  inbox_.clear();
  client_->deleteLater();
  client_.clear();
  Log(QStringLiteral("client closed the connection"));
  Run();
}

void Server::Log(const QString& line) {
  if (!OnLog) return;
  const double seconds = (clock_.MonotonicMs() - startMs_) / 1000.0;
  OnLog(QStringLiteral("%1 %2").arg(seconds, 8, 'f', 3).arg(line));
}

}  // namespace practice
