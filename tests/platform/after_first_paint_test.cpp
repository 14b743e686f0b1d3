#include "platform/after_first_paint.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QWidget>

namespace {

// The work waits for the window's first paint and runs once, after it.
TEST(AfterFirstPaint, RunsOnceWhenTheWindowHasPainted) {
  QWidget window;
  window.resize(40, 30);
  int runs = 0;
  platform::AfterFirstPaint after(
      &window, [&runs] { ++runs; }, 60000);
  QCoreApplication::processEvents();
  EXPECT_EQ(runs, 0);
  window.show();
  ASSERT_TRUE(QTest::qWaitFor([&runs] { return runs > 0; }, 5000));
  window.update();
  QTest::qWait(50);
  EXPECT_EQ(runs, 1);
}

// A window that is never painted does not hold the work up for ever.
TEST(AfterFirstPaint, RunsAtTheLatestWhenTheWindowIsNeverPainted) {
  QWidget hidden;
  int runs = 0;
  platform::AfterFirstPaint after(
      &hidden, [&runs] { ++runs; }, 10);
  ASSERT_TRUE(QTest::qWaitFor([&runs] { return runs > 0; }, 5000));
  QTest::qWait(30);
  EXPECT_EQ(runs, 1);
}

}  // namespace
