// The tasks of the 50 ms tick: clocks, the claim bubble, the keep-alive and the watchdog.

#include "core/scheduler.h"

#include <gtest/gtest.h>

#include "core/commands.h"
#include "tests/harness/test_client.h"

namespace {

using harness::TestClient;
using harness::TestLobby;

// A client that runs its tick without a server: logged in, the tick timer on.
struct Ticking {
  Ticking() {
    t.Start(QStringLiteral("alice$T$127.0.0.1$1$Table$7$"));  // kind 7: no connection
    c.core.LoggedIn = true;
    c.main.TimerBong.SetEnabled(true);
    // Sounds played during start-up are dropped, so that PlayedFiles holds only what the test
    // itself causes.
    t.sound.ClearEvents();
  }
  TestClient t;
  // Has to stay below t: members are initialised in the order of their declaration, and this one
  // binds to t.client before the constructor body runs.
  Client& c = *t.client;
};

// The ring counts bytes. The division gives whole frames and drops any remainder.
int QueuedFrames(const Client& c) { return c.core.frames.SendRing.Waiting() / core::FrameSize; }

TEST(Scheduler, TurnClockCountsDownWarnsAndAnswersOnce) {
  Ticking k;
  Client& c = k.c;
  c.play.Countdown = 8;
  c.play.MyTurn = true;
  c.core.tasks.TurnTimerOn = true;
  std::vector<QString> shown;
  // From 8 the caption shows 7 after the first second and 0 after the eighth. The loop runs two
  // seconds longer, so that the pass goes out and a second one would be noticed.
  for (int second = 0; second < 10; ++second) {
    k.t.clock.Advance(1000);
    shown.push_back(c.main.Number.Caption());
  }
  EXPECT_EQ(shown[0], "7");
  EXPECT_EQ(shown[7], "0");
  EXPECT_EQ(k.t.sound.PlayedFiles(),
            QStringList(6, QStringLiteral("tishi.wav")));  // 5, 4, 3, 2, 1, 0
  EXPECT_EQ(c.main.Number.ForeColor(), QColor(Qt::red));
  EXPECT_EQ(c.play.PlayMode, 3);
  EXPECT_FALSE(c.core.tasks.TurnTimerOn);
  EXPECT_FALSE(c.main.Number.Visible());
  ASSERT_EQ(QueuedFrames(c), 1);  // the pass, once
  // The ring was empty before, so the queued frame begins at byte 0 and its fields can be read by
  // their frame offsets.
  EXPECT_EQ(c.core.frames.SendRing.bytes[3], core::CmdClaim);
  EXPECT_EQ(c.core.frames.SendRing.bytes[9], core::OpPass);
}

TEST(Scheduler, RepeatedTimeoutsPressTheHideKeyAtTheLimit) {
  // The third timeout reaches a limit of 3 and turns hidden auto-play on. A limit of 0 switches
  // this off, though the timeouts are still counted.
  for (const auto& [limit, hidden] : std::vector<std::pair<int, bool>>{{3, true}, {0, false}}) {
    Ticking k;
    TestLobby lobby;
    Client& c = k.c;
    c.play.TimeoutLimit = limit;
    for (int round = 0; round < 3; ++round) {
      // A timeout leaves PlayMode at 3 and the turn clock off, so each round arms the turn anew. A
      // countdown of 1 reaches 0 after one second and times out after the next; the extra 100 ms
      // are slack.
      c.play.Countdown = 1;
      c.play.MyTurn = true;
      c.play.PlayMode = 0;
      c.play.ResponseSent = false;
      c.core.tasks.TurnTimerOn = true;
      k.t.clock.Advance(2100);
    }
    EXPECT_EQ(c.shell.HiddenAutoPlay, hidden) << limit;
    EXPECT_EQ(c.play.TimeoutCount, 3);
  }
}

TEST(Scheduler, ReadyClockSendsTheReadyFrameAtZero) {
  Ticking k;
  Client& c = k.c;
  c.table.Players[0].SeatBit = 4;
  c.play.Countdown = 2;
  c.core.tasks.ReadyTimerOn = true;
  // After two seconds the clock stands at 0 but nothing is sent yet; the frame follows one second
  // later.
  k.t.clock.Advance(2000);
  EXPECT_EQ(QueuedFrames(c), 0);
  k.t.clock.Advance(1000);
  ASSERT_EQ(QueuedFrames(c), 1);
  const auto& f = c.core.frames.SendRing.bytes;
  EXPECT_EQ(f[3], core::CmdTableStatus);
  EXPECT_EQ(f[6], 4);
  EXPECT_EQ(f[15], 1);
  EXPECT_FALSE(c.core.tasks.ReadyTimerOn);
  EXPECT_TRUE(c.core.TableInitDone);
}

TEST(Scheduler, ClaimBubbleHidesFortyTicksAfterItWasShown) {
  Ticking k;
  Client& c = k.c;
  c.main.Speak.at(1).SetVisible(true);
  c.main.Words.SetVisible(true);
  c.core.tasks.WordBubbleSeat = 1;
  c.core.tasks.WordBubbleOn = true;
  c.core.tasks.WordBubbleTicks = 0;
  // The bubble lasts 40 ticks of 50 ms, two seconds. It is checked one tick before the end and
  // again on the last tick.
  k.t.clock.Advance(39 * 50);
  EXPECT_TRUE(c.main.Speak.at(1).Visible());
  k.t.clock.Advance(50);
  EXPECT_FALSE(c.main.Speak.at(1).Visible());
  EXPECT_FALSE(c.main.Words.Visible());
}

TEST(Scheduler, BlinkTogglesTheNewestDiscardEveryFourHundredMilliseconds) {
  Ticking k;
  Client& c = k.c;
  c.table.LastDiscardImage = 5;
  c.table.BlinkCount = 3;
  c.main.MJ_Image.at(5).SetVisible(true);
  c.core.tasks.BlinkOn = true;
  c.core.tasks.BlinkTicks = 0;
  std::vector<bool> visible;
  // 400 ms are eight ticks. The tile starts visible, so the first toggle hides it.
  for (int i = 0; i < 4; ++i) {
    k.t.clock.Advance(400);
    visible.push_back(c.main.MJ_Image.at(5).Visible());
  }
  EXPECT_EQ(visible, (std::vector<bool>{false, true, false, true}));
}

TEST(Scheduler, LongSilenceGivesUpTheTableAndStopsTheTick) {
  Ticking k;
  TestLobby lobby;
  Client& c = k.c;
  c.core.start.LobbyTitle = QStringLiteral("Velora山庄");
  c.core.GameRunning = true;
  c.core.tasks.RecvOn = true;
  // Starts the silence count just below the limit; reaching it from 0 would take over four minutes
  // of ticks. The two ticks that follow are enough to cross it.
  c.core.tasks.SilenceTicks = 4999;
  k.t.clock.Advance(100);
  EXPECT_EQ(c.main.Sysmsg.at(0).ListCount(), 0);  // the idle state cleared the lines
  EXPECT_FALSE(c.main.TimerBong.Enabled());
  EXPECT_EQ(c.main.form.WindowState(), vbMinimized);
  EXPECT_FALSE(k.t.process.Ended());
  lobby.Receive(1);
  EXPECT_EQ(lobby.Numbers().back(), static_cast<uint32_t>(platform::SC_RESTORE));
}

TEST(Scheduler, KeepAliveCarriesTheSeatAndTheEchoBytes) {
  TestClient t;
  TestLobby lobby;
  // Each keep-alive must come within 5.3 s of the step before it and repeat the echo bytes from
  // the login answer. The 400 ticks below are 20 s, enough for both.
  t.Serve(
      QStringLiteral("accept within=5000\nexpect cmd=18 within=5000\n"
                     "send cmd=18 v3=1 echo=ABCD\n"
                     "expect cmd=24 echo=ABCD within=5300\n"
                     "expect cmd=24 echo=ABCD within=5300\n"));
  t.Start(t.DirectLine());
  ASSERT_TRUE(t.TicksUntil([&] { return t.server.Finished() || t.server.Failed(); }, 400));
  EXPECT_TRUE(t.server.Finished()) << t.server.FailureText().toStdString();
  EXPECT_EQ(lobby.Numbers().back(), 771u);
  EXPECT_EQ(t.client->main.Sysmsg.at(0).List(0), QStringLiteral("连接服务器成功！"));
}

}  // namespace
