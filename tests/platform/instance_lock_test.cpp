#include "platform/instance_lock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <memory>

#include "tests/helpers/link_test_support.h"

namespace {

using link_test::LinkTest;
using link_test::Peer;
using link_test::PeerProgram;
using platform::InstanceLock;

class InstanceLockTest : public LinkTest {
 protected:
  // A peer process that takes the lock and holds it while its standard input is open.
  void StartHolder(Peer& holder, const char* expected = "locked") {
    ASSERT_TRUE(holder.Start(PeerProgram(), {QStringLiteral("lock"), QStringLiteral("table")}));
    ASSERT_TRUE(holder.WaitFor(QString::fromLatin1(expected))) << holder.Output().toStdString();
  }
};

TEST_F(InstanceLockTest, SecondLockObjectFailsUntilTheFirstIsGone) {
  auto first = std::make_unique<InstanceLock>();
  ASSERT_TRUE(first->Acquire(QStringLiteral("table"))) << first->ErrorString().toStdString();
  InstanceLock second;
  EXPECT_FALSE(second.Acquire(QStringLiteral("table")));
  EXPECT_TRUE(second.HeldElsewhere());
  EXPECT_FALSE(second.Held());
  InstanceLock other;
  EXPECT_TRUE(other.Acquire(QStringLiteral("practice")));

  first.reset();
  EXPECT_TRUE(second.Acquire(QStringLiteral("table")));
  EXPECT_FALSE(second.HeldElsewhere());
  struct stat st {};
  ASSERT_EQ(::stat(QFile::encodeName(folder_ + QStringLiteral("/table.lock")).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(InstanceLockTest, AnotherProcessHoldsTheLockUntilItEnds) {
  Peer holder;
  StartHolder(holder);
  InstanceLock lock;
  EXPECT_FALSE(lock.Acquire(QStringLiteral("table")));
  EXPECT_TRUE(lock.HeldElsewhere());

  holder.process().closeWriteChannel();
  ASSERT_TRUE(holder.WaitForExit());
  EXPECT_TRUE(lock.Acquire(QStringLiteral("table")));

  Peer late;
  StartHolder(late, "busy");
}

TEST_F(InstanceLockTest, CrashedHolderLeavesTheLockFree) {
  Peer holder;
  StartHolder(holder);
  holder.process().kill();
  ASSERT_TRUE(holder.WaitForExit());
  InstanceLock lock;
  EXPECT_TRUE(lock.Acquire(QStringLiteral("table"))) << lock.ErrorString().toStdString();
}

TEST_F(InstanceLockTest, UnsafeFolderIsAnErrorNotAnotherCopy) {
  ASSERT_EQ(::mkdir(QFile::encodeName(folder_).constData(), 0777), 0);
  ::chmod(QFile::encodeName(folder_).constData(), 0777);
  InstanceLock lock;
  EXPECT_FALSE(lock.Acquire(QStringLiteral("table")));
  EXPECT_FALSE(lock.HeldElsewhere());
  EXPECT_FALSE(lock.ErrorString().isEmpty());
}

}  // namespace
