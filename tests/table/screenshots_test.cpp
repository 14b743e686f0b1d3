// The demo's screenshots on the client's clock: a shot a second while the client waits,
// and one as each blocking pause of an animation begins.

#include "app/screenshots.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include "core/general.h"
#include "table/dice.h"
#include "table/seat_draw.h"
#include "table/table_reset.h"
#include "tests/table/table_test_support.h"

namespace {

struct ShotFolder {
  ShotFolder() { qputenv("DUNMERE_SCREENSHOTS", dir.path().toUtf8()); }
  ~ShotFolder() { qunsetenv("DUNMERE_SCREENSHOTS"); }
  QStringList Shots() const {
    return QDir(dir.path()).entryList({"table-*.png"}, QDir::Files, QDir::Name);
  }
  QImage Shot(int n) const { return QImage(dir.filePath(Shots().at(n))); }
  QTemporaryDir dir;
};

TEST(Screenshots, TakenEverySecondOfAWaitAndAtEachBlockingPause) {
  ShotFolder folder;
  table_tests::StartedTable table;
  Client& c = table.c;
  table::ClearTable(c);
  Screenshots shots(c);
  const QImage before = c.main.form.Grab();

  table::ShowSeatDraw(c, 0);
  // Four backs, then the drawn wind: both pauses of the draw are on a shot.
  ASSERT_EQ(folder.Shots().size(), 2);
  EXPECT_NE(folder.Shot(0), before);
  EXPECT_NE(folder.Shot(1), folder.Shot(0));

  std::array<int16_t, 4> values{2, 5, 0, 0};
  table::RollDice(c, values, 1);
  // The draw's second of pauses made the timer due: it fires in the tumble's first wait,
  // and the pause on the faces has its own shot.
  ASSERT_EQ(folder.Shots().size(), 4);
  EXPECT_NE(folder.Shot(2), before);
  EXPECT_NE(folder.Shot(3), before);

  core::WaitSeconds(c, 2.0);
  EXPECT_GE(folder.Shots().size(), 5);
}

}  // namespace
