#pragma once
// What the lobby-link, instance-lock and stand-in tests share: a private windows folder per
// test, and the peer program they run.

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace link_test {

inline QString PeerProgram() {
  return QStringLiteral(DUNMERE_BUILD_DIR "/tests/helpers/link-peer");
}

class LinkTest : public ::testing::Test {
 protected:
  // The peers answer at once; a short bound lets a hung one fail its test in good time.
  static constexpr int BoundMs = 5000;

  // The programs a test starts inherit the folder through the environment.
  void SetUp() override {
    ASSERT_TRUE(root_.isValid());
    folder_ = root_.filePath(QStringLiteral("windows"));
    qputenv("DUNMERE_WINDOWS_DIR", folder_.toLocal8Bit());
  }
  void TearDown() override { qunsetenv("DUNMERE_WINDOWS_DIR"); }

  QTemporaryDir root_;
  QString folder_;
};

}  // namespace link_test
