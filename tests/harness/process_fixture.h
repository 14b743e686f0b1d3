#pragma once
// For tests that run programs: the real ones (practice server, lobby stand-in and through it
// the client, a proxy) started as a player's machine would, sharing a private windows folder,
// and small test peers, with their output gathered and awaited with a bound.

#include <QByteArray>
#include <QProcess>
#include <QTemporaryDir>
#include <memory>
#include <vector>

namespace harness {

// `count` distinct loopback ports below 32768 that are free now: the lobby's port fields are
// 16-bit signed numbers.
std::vector<quint16> FreeLowPorts(int count);

// One program the test started; standard output and error are gathered together. A program
// that does not start fails the test.
class RunningProgram {
 public:
  // `env` defaults to this process's environment as it is now, a fixture's own settings
  // included. `stopInput` is written to the program's input at the end so that it ends in its
  // own way (the stand-in ends the client it started); a program still running after that is
  // killed.
  RunningProgram(const QString& program, const QStringList& arguments,
                 const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment(),
                 QByteArray stopInput = {});
  ~RunningProgram();
  RunningProgram(const RunningProgram&) = delete;
  RunningProgram& operator=(const RunningProgram&) = delete;

  // Waits until the output holds `text` at least `times` times.
  bool Heard(const QByteArray& text, int times = 1, int boundMs = 20000);
  bool Ended(int boundMs = 20000);
  // Writes to the program's standard input (the stand-in's commands).
  void Write(const QByteArray& input) { process_.write(input); }
  // Ends the program's standard input, which a program reading it sees as its end.
  void CloseInput() { process_.closeWriteChannel(); }
  bool Running() const { return process_.state() == QProcess::Running; }
  void Kill();
  // Sends SIGTERM, as the lobby stand-in does to end the client; Ended() waits for the end.
  void Terminate() { process_.terminate(); }
  int ExitCode() const { return process_.exitCode(); }
  qint64 ProcessId() const { return process_.processId(); }
  const QByteArray& Output();

 private:
  QProcess process_;
  QByteArray output_;
  QByteArray stopInput_;
};

// The folder and environment one process test's programs share.
class ProcessTable {
 public:
  explicit ProcessTable(QString buildDir);

  // The practice server on `port` playing `script`, once it listens (null if it does not).
  std::unique_ptr<RunningProgram> StartServer(quint16 port, const QByteArray& script);
  // The lobby stand-in starting the client for user "alice" with `LoginToken` at the game
  // server on 127.0.0.1:`serverPort`; `extra` adds stand-in options.
  std::unique_ptr<RunningProgram> StartLobby(quint16 serverPort, const QStringList& extra = {});
  const QProcessEnvironment& Environment() const { return env_; }
  // For the programs started after it, e.g. a real display in place of the offscreen one.
  void SetEnvironment(const QString& name, const QString& value) { env_.insert(name, value); }

  static constexpr char LoginToken[] = "T0K3N-5ecret";

 private:
  QString buildDir_;
  QTemporaryDir dir_;
  QProcessEnvironment env_;
  int scripts_ = 0;
};

}  // namespace harness
