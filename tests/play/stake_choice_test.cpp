// The stake declarations: the own three-way choice, its countdown and answer, and every
// seat's announced answer with voice and balloon.

#include <gtest/gtest.h>

#include "platform/image.h"
#include "tests/harness/ui_driver.h"
#include "tests/play/claim_fixture.h"

namespace {

using claim_tests::ClaimTable;
using claim_tests::SeatFrame;
using table_tests::Shows;

// Seat messages are fed to a claim table, and what the client shows, plays and queues for the
// server is read back. A question carries its number as the second value, and the answer carries
// that number plus 1, with the choice as the fourth value. The constructor saves the send ring's
// write index. Answer() reads from there, so a test calling it must have queued exactly one frame
// since. Time moves only through the table's test clock, so pauses and countdowns are exact.
struct StakeChoice : ClaimTable, ::testing::Test {
  StakeChoice() {
    // Without the login flag a click queues nothing and leaves the buttons up.
    c.core.LoggedIn = true;
    sent = c.core.frames.SendRing.write;
  }
  // Bytes 8 to 15 of the one frame queued since the fixture was built.
  QByteArray Answer() const {
    const auto& ring = c.core.frames.SendRing;
    // The index counts bytes: a difference of 0 means no answer went out, 544 that two did.
    EXPECT_EQ(ring.write - sent, 272);
    const auto* frame = reinterpret_cast<const char*>(ring.bytes.data()) + sent;
    EXPECT_EQ(frame[3], core::CmdStakeChoice);
    EXPECT_EQ(static_cast<uint8_t>(frame[6]), 4);
    return QByteArray(frame + 8, 8);
  }
  // One hidden button is enough for false, so tests that expect the buttons gone look at them
  // singly.
  bool ButtonsShown() const {
    for (int i = 0; i < 3; ++i)
      if (!c.main.operZ.at(i).Visible()) return false;
    return true;
  }
  int sent = 0;
};

TEST_F(StakeChoice, SitQuestionShowsTheButtonsAndTheClickAnswers) {
  Send(SeatFrame(core::CmdStakeChoice, 0, {0, 1, 0, 0}));
  EXPECT_TRUE(ButtonsShown());
  EXPECT_TRUE(Shows(c.main.operZ.at(0), 450));
  EXPECT_TRUE(Shows(c.main.operZ.at(1), 452));
  EXPECT_TRUE(Shows(c.main.operZ.at(2), 458));
  EXPECT_TRUE(c.main.Time_Img.Visible());
  EXPECT_TRUE(c.main.Number.Visible());
  platform::ui::Click(c.main.operZ.at(1));
  // Question 1 gives 2, and the second button gives choice 2. The explicit length keeps the zero
  // bytes, at the first of which the array would otherwise end.
  EXPECT_EQ(Answer(), QByteArray("\0\0\0\x02\0\0\0\x02", 8));
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(c.main.operZ.at(i).Visible()) << i;
  EXPECT_FALSE(c.main.Time_Img.Visible());
  EXPECT_EQ(c.play.ChoiceRound, 0);
}

TEST_F(StakeChoice, RunQuestionAnswersOne) {
  Send(SeatFrame(core::CmdStakeChoice, 0, {0, 5, 0, 0}));
  EXPECT_TRUE(Shows(c.main.operZ.at(0), 454));
  EXPECT_TRUE(Shows(c.main.operZ.at(1), 456));
  EXPECT_TRUE(Shows(c.main.operZ.at(2), 458));
  platform::ui::Click(c.main.operZ.at(0));
  // Question 5 gives 6, and the first button gives choice 1.
  EXPECT_EQ(Answer(), QByteArray("\0\0\0\x06\0\0\0\x01", 8));
}

TEST_F(StakeChoice, TheButtonUnderThePointerShowsItsHoverPicture) {
  const struct {
    int round;
    int normal[3];
  } rounds[] = {{1, {450, 452, 458}}, {5, {454, 456, 458}}};
  for (const auto& r : rounds) {
    // The second question arrives with the first unanswered and must replace its pictures on the
    // same buttons.
    Send(SeatFrame(core::CmdStakeChoice, 0, {0, r.round, 0, 0}));
    for (int i = 0; i < 3; ++i) {
      platform::ui::MouseMove(c.main.operZ.at(i), 0, 5, 5);
      EXPECT_TRUE(Shows(c.main.operZ.at(i), r.normal[i] + 1)) << r.round << ' ' << i;
      // Moving straight from one button to the next must also restore the one left behind; the
      // first has no predecessor.
      if (i > 0) {
        EXPECT_TRUE(Shows(c.main.operZ.at(i - 1), r.normal[i - 1])) << r.round << ' ' << i;
      }
    }
    // Leaving the buttons for the table puts the last one back.
    platform::ui::MouseMove(c.main.Pic1, 0, 5, 5);
    EXPECT_TRUE(Shows(c.main.operZ.at(2), r.normal[2])) << r.round;
    EXPECT_EQ(c.play.ChoiceHover, 0);
  }
}

TEST_F(StakeChoice, WithoutAClickThePassGoesAfter160Ticks) {
  Send(SeatFrame(core::CmdStakeChoice, 0, {0, 1, 0, 0}));
  // The countdown hangs on this timer, so it is enabled before ticks are counted.
  c.main.TimerBong.SetEnabled(true);
  t.Ticks(1);
  EXPECT_EQ(c.main.Number.Caption(), QStringLiteral("7"));
  // 1 + 159 = 160 ticks still leave the buttons up; the next one hides them and queues the pass,
  // choice 0.
  t.Ticks(159);
  EXPECT_TRUE(ButtonsShown());
  t.Ticks(1);
  EXPECT_FALSE(c.main.operZ.at(0).Visible());
  EXPECT_FALSE(c.main.Number.Visible());
  EXPECT_EQ(Answer(), QByteArray("\0\0\0\x02\0\0\0\x00", 8));
}

TEST_F(StakeChoice, QuestionToAnotherSeatShowsNothing) {
  Send(SeatFrame(core::CmdStakeChoice, 1, {0, 1, 0, 0}));
  EXPECT_FALSE(c.main.operZ.at(0).Visible());
  EXPECT_EQ(c.play.ChoiceRound, 0);
}

TEST_F(StakeChoice, ClickWhileNotLoggedInSendsNothing) {
  Send(SeatFrame(core::CmdStakeChoice, 0, {0, 1, 0, 0}));
  // Cleared only after the question, so that there are buttons to click.
  c.core.LoggedIn = false;
  platform::ui::Click(c.main.operZ.at(0));
  EXPECT_EQ(c.core.frames.SendRing.write, sent);
  EXPECT_TRUE(ButtonsShown());
}

TEST_F(StakeChoice, AnswersShowBalloonsAndVoices) {
  // The picture ids fit 420 + 3 * n + rel - 1, with n = 0 for sit one, 1 for sit two, 2 for run
  // one and 3 for run two: right seat, run two is 420 + 9 + 2 = 431.
  const struct {
    int rel, message, answer, balloonId;
    const char* voice;
  } cases[] = {
      {1, 2, 2, 423, "37.wav"},  // left seat, sit two
      {3, 6, 1, 428, "34.wav"},  // right seat, run one
      {2, 2, 1, 421, "36.wav"},  // top seat, sit one
      {3, 6, 2, 431, "35.wav"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.voice);
    // The list of played files accumulates, so it is emptied for each case.
    t.sound.ClearEvents();
    const QString voice = Voice(k.rel, QString::fromLatin1(k.voice));
    const qint64 slept = t.clock.SleptMs();
    Send(SeatFrame(core::CmdStakeChoice, k.rel, {0, k.message, 0, k.answer}));
    EXPECT_EQ(t.sound.PlayedFiles(), QStringList{voice});
    EXPECT_EQ(t.clock.SleptMs() - slept, 700);
    // Stake balloons of the left, top and right seats are Speak 3, 4 and 5.
    EXPECT_TRUE(c.main.Speak.at(k.rel + 2).Visible());
    EXPECT_TRUE(Shows(c.main.Speak.at(k.rel + 2), k.balloonId));
    EXPECT_TRUE(c.play.BubbleOn[k.rel]);
  }
  // The balloon goes 40 ticks later.
  c.main.TimerBong.SetEnabled(true);
  t.Ticks(41);
  EXPECT_FALSE(c.main.Speak.at(5).Visible());
}

TEST_F(StakeChoice, PassSoundOffAndTheOwnAnswers) {
  Voice(0, QStringLiteral("37.wav"));
  Voice(0, QStringLiteral("35.wav"));
  Send(SeatFrame(core::CmdStakeChoice, 1, {0, 2, 0, 0}));  // a pass: nothing shown
  EXPECT_FALSE(c.main.Speak.at(3).Visible());
  // The flag is set even for a pass, so it alone does not mean that a balloon is visible.
  EXPECT_TRUE(c.play.BubbleOn[1]);
  Send(SeatFrame(core::CmdStakeChoice, 0, {0, 6, 0, 2}));  // own run answer: nothing
  EXPECT_TRUE(t.sound.PlayedFiles().isEmpty());
  Send(SeatFrame(core::CmdStakeChoice, 0, {0, 2, 0, 2}));  // own sit answer: its voice
  // The list was empty just before, so the one file comes from the sit answer.
  EXPECT_EQ(t.sound.PlayedFiles().size(), 1);
  EXPECT_FALSE(c.main.Speak.at(3).Visible());

  c.shell.SoundOn = false;
  const qint64 slept = t.clock.SleptMs();
  Send(SeatFrame(core::CmdStakeChoice, 1, {0, 2, 0, 1}));
  // With the sound off an announcement skips its 700 ms pause, unlike a win's clips, but still
  // shows its balloon.
  EXPECT_EQ(t.clock.SleptMs(), slept);
  EXPECT_TRUE(Shows(c.main.Speak.at(3), 420));
}

}  // namespace
