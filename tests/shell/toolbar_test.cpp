// The toolbar as the player clicks it.

#include <gtest/gtest.h>

#include "core/commands.h"
#include "tests/core/table_frames.h"
#include "tests/harness/test_client.h"
#include "tests/harness/ui_driver.h"

namespace {

TEST(Toolbar, TheReadyButtonLatchesAndTellsTheServerOnce) {
  harness::TestClient t;
  t.Start(QStringLiteral("alice$T$127.0.0.1$1$Table$7$"));
  Client& c = *t.client;
  c.table.Players[0].SeatBit = 2;
  platform::ui::Click(c.main.AnNiu.at(2));  // latched at start: nothing happens
  EXPECT_EQ(c.core.frames.SendRing.Waiting(), 0);

  c.table.ButtonDown[2] = false;
  c.core.tasks.ReadyTimerOn = true;
  platform::ui::Click(c.main.AnNiu.at(2));
  platform::ui::Click(c.main.AnNiu.at(2));
  ASSERT_EQ(c.core.frames.SendRing.Waiting(), core::FrameSize);
  const auto& frame = c.core.frames.SendRing.bytes;
  EXPECT_EQ(frame[3], core::CmdTableStatus);
  EXPECT_EQ(frame[6], 2);
  EXPECT_EQ(frame[15], 1);
  EXPECT_TRUE(c.main.OK.at(0).Visible());
  EXPECT_TRUE(c.core.ReadyPressed);
  EXPECT_FALSE(c.core.tasks.ReadyTimerOn);
  EXPECT_TRUE(c.core.TableInitDone);
}

// A seated table (own bit 4) after the continue query, the ready button free again.
struct ShuffleTable {
  explicit ShuffleTable(bool shuffleAllowed) {
    t.Start(QStringLiteral("me$T$127.0.0.1$1$Table$7$"));
    table_frames::SeatTable(c);
    // A page that loads without a network: a page that fails hides the pane, which is the
    // web panes' own behaviour and would race the checks here.
    c.shell.ShuffleUrl = QStringLiteral("about:blank");
    QByteArray query = table_frames::Frame(core::CmdTableStatus);
    query[11] = shuffleAllowed ? 1 : 0;
    table_frames::Dispatch(c, query);
    c.table.ButtonDown[2] = false;
  }
  harness::TestClient t;
  Client& c = *t.client;
};

TEST(Toolbar, ReadyStartsThePendingSeatShuffleWhereTheTableAllowsIt) {
  struct Case {
    bool allowed;
    bool byButton;  // else the ready countdown runs out
  };
  for (const Case& k : {Case{true, true}, Case{true, false}, Case{false, true}}) {
    SCOPED_TRACE(testing::Message() << "allowed " << k.allowed << " button " << k.byButton);
    ShuffleTable s(k.allowed);
    Client& c = s.c;
    ASSERT_TRUE(c.shell.ShufflePending);
    if (k.byButton) {
      platform::ui::Click(c.main.AnNiu.at(2));
    } else {
      c.core.LoggedIn = true;
      c.core.tasks.ReadyTimerOn = true;
      c.play.Countdown = 0;
      c.main.TimerBong.SetEnabled(true);
      s.t.Ticks(22);
      EXPECT_FALSE(c.core.tasks.ReadyTimerOn);
    }
    // The ready frame still carries the seat bit it had.
    ASSERT_EQ(c.core.frames.SendRing.Waiting(), core::FrameSize);
    EXPECT_EQ(c.core.frames.SendRing.bytes[c.core.frames.SendRing.read + 6], 4);
    EXPECT_EQ(c.main.LblShuffle.Visible(), k.allowed);
    EXPECT_EQ(c.main.WebBrowser2.Visible(), k.allowed);
    EXPECT_EQ(c.main.TimerShuffle.Enabled(), k.allowed);
    EXPECT_EQ(c.shell.ShuffleShown, k.allowed);
    EXPECT_EQ(c.shell.ShufflePending, !k.allowed);
    EXPECT_EQ(c.table.Players[0].SeatBit, k.allowed ? 0 : 4);
    EXPECT_EQ(c.table.Players[3].SeatBit, k.allowed ? 0 : 8);
    if (!k.allowed) continue;
    EXPECT_TRUE(c.main.ImgShuffle.Visible());
    EXPECT_EQ(c.main.WebBrowser2.LocationURL(), QStringLiteral("about:blank"));
    EXPECT_EQ(c.main.TimerShuffle.Interval(), 300);
    if (!k.byButton) continue;
    // The dots grow from two to five, the first tick repeating the first text.
    QStringList captions{c.main.LblShuffle.Caption()};
    for (int i = 0; i < 5; ++i) {
      s.t.clock.Advance(300);
      captions << c.main.LblShuffle.Caption();
    }
    const QString dots = QStringLiteral("正在随机换座中");
    EXPECT_EQ(captions, (QStringList{dots + "..", dots + "..", dots + "...", dots + "....",
                                     dots + ".....", dots + ".."}));
  }
}

}  // namespace
