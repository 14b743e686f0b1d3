#pragma once
// What the lobby-link, instance-lock and stand-in tests share: a private windows folder per
// test, and peer processes read line by line with bounded waits.

#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>
#include <functional>

#include "tools/practice-server/event_wait.h"

namespace link_test {

inline QString PeerProgram() {
  return QStringLiteral(DUNMERE_BUILD_DIR "/tests/helpers/link-peer");
}

// Handles events until `done` holds or `ms` have passed; returns `done()`.
inline bool WaitUntil(const std::function<bool()>& done, int ms = 5000) {
  return practice::ProcessEventsUntil(done, ms);
}

class LinkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(root_.isValid());
    folder_ = root_.filePath(QStringLiteral("windows"));
    qputenv("DUNMERE_WINDOWS_DIR", folder_.toLocal8Bit());
  }
  void TearDown() override { qunsetenv("DUNMERE_WINDOWS_DIR"); }

  QTemporaryDir root_;
  QString folder_;
};

// A child process whose merged output is collected as it comes.
class Peer {
 public:
  Peer() { process_.setProcessChannelMode(QProcess::MergedChannels); }
  ~Peer() {
    if (process_.state() != QProcess::NotRunning) {
      process_.kill();
      process_.waitForFinished(5000);
    }
  }
  bool Start(const QString& program, const QStringList& args) {
    process_.start(program, args);
    return process_.waitForStarted(5000);
  }
  // Waits until the output holds `text`.
  bool WaitFor(const QString& text, int ms = 5000) {
    return WaitUntil([&] { return Output().contains(text); }, ms);
  }
  bool WaitForExit(int ms = 5000) {
    return WaitUntil([&] { return process_.state() == QProcess::NotRunning; }, ms);
  }
  QString Output() {
    output_ += QString::fromUtf8(process_.readAll());
    return output_;
  }
  QProcess& process() { return process_; }

 private:
  QProcess process_;
  QString output_;
};

}  // namespace link_test
