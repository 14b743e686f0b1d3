// Between games: players pressing ready and players leaving, as the server reports them.

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <algorithm>

#include "tests/core/table_frames.h"
#include "tests/harness/test_client.h"

namespace {

using namespace table_frames;

TEST(PlayerLeft, EmptiesTheSeatAndTheCountdownSendsReady) {
  // The long wait keeps the script running well past the 15-second countdown, so its end cannot
  // disturb the test.
  SeatedTable s(QStringLiteral("send cmd=21 text@16=\"a\"\nwait 60000\n"));
  auto& c = s.c();
  ASSERT_EQ(c.table.Players[2].Name, QStringLiteral("a"));
  ASSERT_TRUE(s.t.TicksUntil([&] { return c.main.Number.Visible(); }, 100));
  // The tick that starts the countdown counts its first second.
  EXPECT_EQ(c.play.Countdown, 14);
  EXPECT_EQ(c.main.Number.Caption(), QStringLiteral("14"));
  EXPECT_TRUE(c.main.Time_Img.Visible());
  // Hour and minute are written without padding. Only the seconds are matched loosely, because
  // they depend on how many ticks have passed by then.
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^nick-a退出了游戏 12:0:\\d{1,2}$"))
                  .match(c.main.Sysmsg.at(0).List(0))
                  .hasMatch())
      << c.main.Sysmsg.at(0).List(0).toStdString();
  EXPECT_TRUE(c.main.Nid.at(2).Caption().isEmpty());
  EXPECT_TRUE(c.main.Cash.at(2).Caption().isEmpty());
  EXPECT_TRUE(c.main.Tou.at(2).GetPicture().IsEmpty());
  EXPECT_TRUE(c.core.PlayerInfo[2].NickName.isEmpty());
  EXPECT_EQ(c.core.PlayerInfo[2].UserName, QStringLiteral("a"));  // the account stays
  EXPECT_FALSE(c.main.Nid.at(1).Caption().isEmpty());
  EXPECT_TRUE(c.main.TimerKeepAlive.Enabled());
  // Every seat is drawn again with the next game, the own one too.
  for (int k = 0; k < 4; ++k) EXPECT_EQ(c.table.Players[k].SeatBit, 0) << k;

  s.t.TicksUntil([&] { return c.main.Number.Caption() == QStringLiteral("10"); }, 200);
  EXPECT_EQ(c.main.Number.Caption(), QStringLiteral("10"));
  // Keep-alive frames go out meanwhile; the ready frame follows the countdown's end.
  const auto readyFrames = [&] {
    int n = 0;
    for (const QByteArray& f : s.t.ServerReceived()) n += f[3] == 16;
    return n;
  };
  EXPECT_EQ(readyFrames(), 0);
  ASSERT_TRUE(s.t.TicksUntil([&] { return readyFrames() > 0; }, 400));
  // Byte 6 stays 0 here because the departure has cleared every seat bit, as checked above. With a
  // seat bit still set, that byte would carry it.
  QByteArray expected(272, '\0');
  expected[3] = 16;
  expected[15] = 1;
  // Every ready frame is compared, not just the first, so a differing repeat would fail too.
  for (const QByteArray& f : s.t.ServerReceived()) {
    if (f[3] != 16) continue;
    EXPECT_EQ(f.toHex().toStdString(), expected.toHex().toStdString());
  }
  EXPECT_FALSE(c.main.Number.Visible());
  EXPECT_FALSE(c.core.tasks.ReadyTimerOn);
}

// Byte 11 set to 1 chooses the ten-second countdown. The clock shows 9 at the start and 0 after
// 9000 ms, and the frame goes out with the next second, at 10000 ms.
TEST(PlayerLeft, TheReadyFrameLeavesWhenTheShortCountdownHasRunOut) {
  SeatedTable s(QStringLiteral("send cmd=21 hex@11=01 text@16=\"a\"\nwait 60000\n"));
  auto& c = s.c();
  ASSERT_TRUE(s.t.TicksUntil([&] { return c.main.Number.Visible(); }, 100));
  const qint64 shown = s.t.clock.MonotonicMs();
  EXPECT_EQ(c.main.Number.Caption(), QStringLiteral("9"));
  const auto readySent = [&] {
    const auto& frames = s.t.ServerReceived();
    return std::any_of(frames.begin(), frames.end(),
                       [](const QByteArray& f) { return f[3] == 16; });
  };
  ASSERT_TRUE(s.t.TicksUntil(readySent, 400));
  // Ten seconds after the departure, the first counted in the tick that started the clock.
  const qint64 elapsed = s.t.clock.MonotonicMs() - shown;
  // The upper bound leaves 200 ms, four ticks of 50 ms, for the frame to reach the server.
  EXPECT_GE(elapsed, 10000);
  EXPECT_LT(elapsed, 10200);
}

// The frames are dispatched directly and no tick runs in between, so the full value is seen: 15
// here, where a ticking client already shows 14. Hidden auto-play outranks byte 11 and cuts the 10
// seconds to 1.
TEST(PlayerLeft, CountdownLength) {
  struct Case {
    int byte11;
    bool hidden;
    int seconds;
  };
  for (const Case& k : {Case{1, false, 10}, Case{2, false, 15}, Case{1, true, 1}}) {
    harness::TestClient t;
    t.Start(QStringLiteral("me$T$127.0.0.1$1$Table$7$"));
    Client& c = *t.client;
    c.shell.HiddenAutoPlay = k.hidden;
    QByteArray left = Frame(21);
    // Nobody is called "zz", yet the countdown starts: it does not depend on finding the leaving
    // player.
    Put(left, 16, "zz");
    left[11] = static_cast<char>(k.byte11);
    Dispatch(c, left);
    EXPECT_EQ(c.play.Countdown, k.seconds);
    EXPECT_EQ(c.main.Number.Caption(), QString::number(k.seconds));
    // A second departure finds the continue step armed again and restarts the countdown.
    c.play.Countdown = 3;
    Dispatch(c, left);
    EXPECT_EQ(c.play.Countdown, k.seconds);
  }
}

// The process ends only if "ne" is understood as the own name "me", whose first letter is sent one
// higher together with the 1 in byte 8. The ordinary path, which empties the seat and starts the
// countdown, must not run first.
TEST(PlayerLeft, TheOwnAccountEndsAtOnceWithoutMessageOrLobby) {
  harness::TestClient t;
  harness::TestLobby lobby;
  t.Start(QStringLiteral("me$T$127.0.0.1$1$Table$7$"));
  Client& c = *t.client;
  SeatTable(c);
  const size_t messages = lobby.Messages().size();
  QByteArray left = Frame(21);
  Put(left, 16, "ne");  // sent one higher
  left[8] = 1;
  Dispatch(c, left);
  EXPECT_TRUE(t.process.Ended());
  EXPECT_TRUE(t.dialogs.shown.empty());
  EXPECT_FALSE(c.main.Nid.at(1).Caption().isEmpty());  // nothing cleared first
  // Waits for one message more than there were; the unchanged count afterwards shows that the
  // lobby was told nothing.
  lobby.Receive(messages + 1);
  EXPECT_EQ(lobby.Messages().size(), messages);
}

TEST(PlayerLeft, NamesThatMatchNobody) {
  harness::TestClient t;
  t.Start(QStringLiteral("me$T$127.0.0.1$1$Table$7$"));
  Client& c = *t.client;
  c.table.Players[0].Name.clear();  // idle: the own name is gone until the next record
  // With the own name empty, a first byte of 0, or of 1 lowered by one to 0, could look like an
  // equally empty name. Neither may count as the own account leaving, so the client lives on and
  // the ready clock starts as for any other player.
  for (const QByteArray& first : {QByteArray("\x00", 1), QByteArray("\x01", 1)}) {
    QByteArray left = Frame(21);
    Put(left, 16, first);
    left[8] = 1;
    Dispatch(c, left);
    EXPECT_FALSE(t.process.Ended());
    EXPECT_TRUE(c.core.tasks.ReadyTimerOn);
  }
}

// For a watcher the seat is still cleared, but no ready clock starts: the single box is shown and
// then the process ends.
TEST(PlayerLeft, WatchingEndsAfterTheBox) {
  harness::TestClient t;
  t.Start(QStringLiteral("me$T$127.0.0.1$1$Table$7$"));
  Client& c = *t.client;
  SeatTable(c);
  c.core.start.WatchMode = true;
  QByteArray left = Frame(21);
  Put(left, 16, "b");
  Dispatch(c, left);
  EXPECT_TRUE(c.main.Nid.at(1).Caption().isEmpty());
  EXPECT_FALSE(c.core.tasks.ReadyTimerOn);
  ASSERT_EQ(t.dialogs.shown.size(), 1u);
  EXPECT_EQ(t.dialogs.shown[0].prompt, QStringLiteral("有用户退出，旁观结束！"));
  EXPECT_TRUE(t.process.Ended());
}

TEST(PlayerReady, MarksShowForSeatedNamesAndThreeMarksPrepareTheTable) {
  harness::TestClient t;
  t.Start(QStringLiteral("me$T$127.0.0.1$1$Table$7$"));
  Client& c = *t.client;
  SeatTable(c);
  // TableInitDone is put to false by hand so that its change to true marks the moment the table is
  // prepared.
  c.core.GameStarted = true;
  c.core.TableInitDone = false;
  // Byte 15 holds the ready mark and the name starts at byte 16.
  auto ready = [&](const QByteArray& name, int value) {
    QByteArray f = Frame(23);
    f[15] = static_cast<char>(value);
    Put(f, 16, name);
    Dispatch(c, f);
  };
  ready("b", 0);
  EXPECT_FALSE(c.main.OK.at(1).Visible());
  // An unknown name must not be counted. If it were, this frame and the next two would make three
  // marks and TableInitDone would already be true at the check below.
  ready("nobody", 1);
  ready("b", 1);
  ready("a", 1);
  EXPECT_TRUE(c.main.OK.at(1).Visible());
  EXPECT_TRUE(c.main.OK.at(2).Visible());
  EXPECT_FALSE(c.core.TableInitDone);
  ready("c", 1);
  EXPECT_TRUE(c.core.TableInitDone);
  EXPECT_TRUE(c.table.ButtonDown[2]);
}

}  // namespace
