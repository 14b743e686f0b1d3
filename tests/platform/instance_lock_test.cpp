/*
 * Tests a named lock between objects in one process and between processes, with a peer program
 * started by the fixture as the other holder. The tests tell a lock held elsewhere apart from a
 * failure to take it: both make Acquire() return false, but HeldElsewhere() is true for the first
 * alone. They also check that the lock comes free when its holder is destroyed, ends or is killed.
 */
#include "platform/instance_lock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <memory>

#include "tests/harness/process_fixture.h"
#include "tests/helpers/link_test_support.h"

namespace {

using harness::RunningProgram;
using link_test::LinkTest;
using link_test::PeerProgram;
using platform::InstanceLock;

class InstanceLockTest : public LinkTest {
 protected:
  // A peer process that takes the lock and holds it while its standard input is open.
  std::unique_ptr<RunningProgram> StartHolder(const char* expected = "locked") {
    auto holder = std::make_unique<RunningProgram>(
        PeerProgram(), QStringList{QStringLiteral("lock"), QStringLiteral("table")});
    // Waiting for the peer's word settles who has the lock before the test makes its own attempt;
    // without it the two would race.
    EXPECT_TRUE(holder->Heard(expected, 1, BoundMs)) << holder->Output().toStdString();
    return holder;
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
  // A different name is a different lock, so this succeeds while "table" is still taken.
  EXPECT_TRUE(other.Acquire(QStringLiteral("practice")));

  first.reset();
  // The object that failed before can try again, and success clears its HeldElsewhere().
  EXPECT_TRUE(second.Acquire(QStringLiteral("table")));
  EXPECT_FALSE(second.HeldElsewhere());
  struct stat st {};
  ASSERT_EQ(::stat(QFile::encodeName(folder_ + QStringLiteral("/table.lock")).constData(), &st), 0);
  // The mask keeps the nine permission bits: read and write for the owner, nothing for group or
  // others.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(InstanceLockTest, AnotherProcessHoldsTheLockUntilItEnds) {
  const auto holder = StartHolder();
  InstanceLock lock;
  EXPECT_FALSE(lock.Acquire(QStringLiteral("table")));
  EXPECT_TRUE(lock.HeldElsewhere());

  holder->CloseInput();
  ASSERT_TRUE(holder->Ended(BoundMs));
  EXPECT_TRUE(lock.Acquire(QStringLiteral("table")));

  // The lock object above still holds "table", so this time the peer is the one turned away.
  StartHolder("busy");
}

TEST_F(InstanceLockTest, CrashedHolderLeavesTheLockFree) {
  const auto holder = StartHolder();
  holder->Kill();
  ASSERT_TRUE(holder->Ended(BoundMs));
  InstanceLock lock;
  EXPECT_TRUE(lock.Acquire(QStringLiteral("table"))) << lock.ErrorString().toStdString();
}

TEST_F(InstanceLockTest, UnsafeFolderIsAnErrorNotAnotherCopy) {
  // The umask can take bits from the mode given to mkdir, for example leaving 0755 under a umask
  // of 022, so chmod sets 0777 again. The folder must not exist yet, or mkdir fails.
  ASSERT_EQ(::mkdir(QFile::encodeName(folder_).constData(), 0777), 0);
  ::chmod(QFile::encodeName(folder_).constData(), 0777);
  InstanceLock lock;
  EXPECT_FALSE(lock.Acquire(QStringLiteral("table")));
  EXPECT_FALSE(lock.HeldElsewhere());
  EXPECT_FALSE(lock.ErrorString().isEmpty());
}

}  // namespace
