/*
 * Runs helper programs as child processes for tests and gathers what they print. RunningProgram
 * starts its process in the constructor, handles Qt events while it waits for text or for the end,
 * and stops the process in the destructor. ProcessTable builds on it: it keeps one temporary
 * folder and one environment and passes them on to the servers and lobbies it starts.
 */
#include "tests/harness/process_fixture.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>
#include <QTcpServer>

#include "tools/practice-server/event_wait.h"

namespace harness {

namespace {

// Starting and stopping take a moment, unlike the program's own work.
constexpr int StartStopBoundMs = 5000;

}  // namespace

std::vector<quint16> FreeLowPorts(int count) {
  // The probes stay open until all are found, so that the ports differ.
  std::vector<std::unique_ptr<QTcpServer>> probes;
  std::vector<quint16> ports;
  // A random start keeps test programs that run side by side off each other's ports.
  for (quint16 p = 21000 + QRandomGenerator::global()->bounded(11000);
       p < 32767 && static_cast<int>(ports.size()) < count; ++p) {
    auto probe = std::make_unique<QTcpServer>();
    // A port already in use fails to listen and is skipped. If the range runs out, the result
    // holds fewer than `count` ports.
    if (!probe->listen(QHostAddress::LocalHost, p)) continue;
    ports.push_back(p);
    probes.push_back(std::move(probe));
  }
  // The probes close on return, which frees the ports for the programs that are to use them.
  return ports;
}

RunningProgram::RunningProgram(const QString& program, const QStringList& arguments,
                               const QProcessEnvironment& env, QByteArray stopInput)
    : stopInput_(std::move(stopInput)) {
  process_.setProcessEnvironment(env);
  process_.setProcessChannelMode(QProcess::MergedChannels);
  process_.start(program, arguments);
  // The failure is recorded without throwing, so the object still exists; Heard() then does not
  // wait, as nothing is running.
  if (!process_.waitForStarted(StartStopBoundMs)) {
    ADD_FAILURE() << "could not start " << program.toStdString() << ": "
                  << process_.errorString().toStdString();
  }
}

RunningProgram::~RunningProgram() {
  if (Running() && !stopInput_.isEmpty()) {
    process_.write(stopInput_);
    // QProcess only buffers the write above; this wait also sends it.
    process_.waitForFinished(StartStopBoundMs);
  }
  Kill();
}

// Counts over all output since the start, not since the last call: to wait for a second
// occurrence, pass 2.
bool RunningProgram::Heard(const QByteArray& text, int times, int boundMs) {
  const auto enough = [&] { return Output().count(text) >= times; };
  // A program that has ended says nothing more.
  practice::ProcessEventsUntil([&] { return enough() || !Running(); }, boundMs);
  return enough();
}

bool RunningProgram::Ended(int boundMs) {
  return practice::ProcessEventsUntil([&] { return !Running(); }, boundMs);
}

void RunningProgram::Kill() {
  if (process_.state() == QProcess::NotRunning) return;
  process_.kill();
  process_.waitForFinished(StartStopBoundMs);
}

const QByteArray& RunningProgram::Output() {
  // readAll() empties the process's buffer, so output_ is the only full record.
  output_ += process_.readAll();
  return output_;
}

ProcessTable::ProcessTable(QString buildDir)
    : buildDir_(std::move(buildDir)), env_(QProcessEnvironment::systemEnvironment()) {
  QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  env_.insert("QT_QPA_PLATFORM", "offscreen");
  env_.insert("DUNMERE_WINDOWS_DIR", dir_.filePath("windows"));
}

std::unique_ptr<RunningProgram> ProcessTable::StartServer(quint16 port, const QByteArray& script) {
  QFile file(dir_.filePath(QStringLiteral("script-%1.txt").arg(++scripts_)));
  if (!file.open(QIODevice::WriteOnly) || file.write(script) != script.size()) return nullptr;
  // Closing flushes the file's buffer, so the server finds the whole script on disk.
  file.close();
  auto server = std::make_unique<RunningProgram>(
      buildDir_ + "/practice-server",
      QStringList{"--port", QString::number(port), "--script", file.fileName()}, env_);
  // Returning null destroys the RunningProgram, which kills the process.
  if (!server->Heard("listening on", 1, 10000)) return nullptr;
  return server;
}

std::unique_ptr<RunningProgram> ProcessTable::StartLobby(quint16 serverPort,
                                                         const QStringList& extra) {
  return std::make_unique<RunningProgram>(
      buildDir_ + "/lobby-standin",
      QStringList{"--client", buildDir_ + "/dunmere-table", "--user", "alice", "--token",
                  LoginToken, "--host", "127.0.0.1", "--port", QString::number(serverPort),
                  "--table", "Table"} +
          extra,
      env_, "quit\n");
}

}  // namespace harness
