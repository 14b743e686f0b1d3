// The action prompt and the player's answers: claim buttons, pickers, discards by mouse,
// the right-click pass and the client's own answer when the clock runs out.

#include <gtest/gtest.h>

#include "core/commands.h"
#include "platform/window_link.h"
#include "shell/voice.h"
#include "table/tile_pictures.h"
#include "tests/harness/ui_driver.h"
#include "tests/play/claim_fixture.h"
#include "tests/play/play_table.h"

namespace {

using namespace play_tests;
namespace ui = platform::ui;

// Drives the own seat's decisions from prompt to answer: a test deals the fixed hand, dispatches
// an action prompt as the server would, acts by mouse or lets the test clock run, and then
// compares the queued frames byte by byte. Mark is taken before the action and handed to Sent, so
// frames queued earlier do not count. Where a discard is to be possible, the test first draws a
// fourteenth tile, since thirteen tiles leave only the claims and the pass.
struct Claims : ::testing::Test {
  // The own hand: 1, 2 and 4 bamboo, a pair of 5 dots, a quad of 9 characters and four
  // single tiles.
  Claims() {
    p.DealHand({Bamboo(1), Bamboo(2), Bamboo(4), Dots(5), Dots(5), Chars(9), Chars(9), Chars(9),
                Chars(9), Dots(1), Dots(3), Dots(7), Chars(2)});
    p.c.main.TimerBong.SetEnabled(true);  // the scheduler ticks as at a logged-in table
  }
  // The offer mask travels as the first parameter, while the seconds are poked straight into byte
  // 100 of the finished frame. The mask bits used here are 0x01 pass, 0x04 chow, 0x08 pung, 0x20
  // concealed kong and 0x40 added kong; they add up, so 0x09 offers pung and pass.
  void Prompt(int mask, int seconds = 10, int rel = 0) {
    QByteArray frame = Frame(core::CmdActionPrompt, Bit[rel], {mask});
    frame[100] = static_cast<char>(seconds);
    Dispatch(p.c, frame);
  }
  size_t Mark() const { return p.Sent().size(); }
  // Searches only the concealed run, so tiles in meld entries are not found. Of equal tiles the
  // lowest entry is returned, and -1 when the hand lacks the code.
  int EntryOf(int code) {
    auto& own = p.Seat(0);
    for (int k = own.ConcealedStart; k <= p.Newest(0); ++k)
      if (own.Tiles[k].Code == code) return k;
    return -1;
  }
  platform::Image& Button(int i) { return p.c.main.Operation.at(i); }
  PlayTable p;
};

TEST_F(Claims, ThePromptShowsTheOfferedButtonsAndTheClock) {
  Prompt(0x04 | 0x00, 10, 2);  // another seat's prompt
  EXPECT_FALSE(Button(0).Visible());
  EXPECT_FALSE(p.c.core.tasks.TurnTimerOn);

  // 0x09 is 0x08 + 0x01: all five buttons appear, but only number 1 (pung) and number 4 (pass) can
  // be pressed.
  Prompt(0x09, 10);
  for (int i = 0; i <= 4; ++i) EXPECT_TRUE(Button(i).Visible()) << i;
  EXPECT_TRUE(Button(1).Enabled());
  EXPECT_TRUE(Button(4).Enabled());
  for (int i : {0, 2, 3}) EXPECT_FALSE(Button(i).Enabled()) << i;
  EXPECT_TRUE(Shows(Button(1), 145));
  EXPECT_TRUE(Shows(Button(4), 154));
  EXPECT_EQ(p.c.main.Number.Caption(), QStringLiteral("10"));
  EXPECT_EQ(p.c.main.Number.ForeColor(), QColor::fromRgb(0x00FF00));
  EXPECT_TRUE(p.c.main.Number.Visible());
  EXPECT_TRUE(p.c.core.tasks.TurnTimerOn);
  EXPECT_FALSE(p.c.play.MayDiscard);  // 13 tiles: no discard due

  // Times of 0 and 2 seconds are replaced by 8, while 3 is taken as sent. 255 must come back as
  // 255, so the byte has to be read unsigned; as a signed char it would be -1.
  for (const auto& [byte, seconds] :
       std::vector<std::pair<int, int>>{{0, 8}, {2, 8}, {3, 3}, {255, 255}}) {
    Prompt(0x01, byte);
    EXPECT_EQ(p.c.play.Countdown, seconds) << byte;
  }
}

TEST_F(Claims, PungSendsTheDiscardThreeTimesAndClosesTheDecision) {
  p.Discard(1, Dots(5));
  Prompt(0x09);
  const size_t from = Mark();
  ui::Click(Button(1));
  const auto sent = p.Sent(from);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0][3], core::CmdClaim);
  // Each parameter takes two bytes, high byte first. The first is the claim kind 0x0008, and the
  // other three carry the tile code in the low byte under a high byte of 0x20.
  EXPECT_EQ(Params(sent[0]), Bytes({0, 8, 0x20, Dots(5), 0x20, Dots(5), 0x20, Dots(5)}));
  for (int i = 0; i <= 4; ++i) EXPECT_FALSE(Button(i).Visible());
  EXPECT_FALSE(p.c.main.Number.Visible());
  EXPECT_FALSE(p.c.core.tasks.TurnTimerOn);
  // The first answer closed the decision, so neither a repeated pung nor a late pass may queue
  // another frame.
  ui::Click(Button(1));
  ui::Click(Button(4));
  EXPECT_EQ(p.Sent(from).size(), 1u);
}

TEST_F(Claims, AClickOnATileDiscardsItPassingTheOpenOfferFirst) {
  p.Draw(0, Bamboo(7));
  Prompt(0x01);
  ASSERT_TRUE(p.c.play.MayDiscard);
  const size_t from = Mark();
  const int entry = EntryOf(Dots(1));
  // The image index is read before the click, because the discard takes the tile out of the hand
  // and the entry no longer stands for it.
  const int image = p.Seat(0).Tiles[entry].ImageIndex;
  ui::Click(p.c.main.MJ_Image.at(image));
  auto sent = p.Sent(from);
  // The order matters: the open offer is declined with kind 1 first, and only then does the
  // discard go out. Its second parameter is 1 because the tile came from inside the hand.
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0][3], core::CmdClaim);
  EXPECT_EQ(Params(sent[0]), Bytes({0, 1, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(sent[1][3], core::CmdDiscard);
  EXPECT_EQ(Params(sent[1]), Bytes({0, 0, 0, 1, 0, 0, 0x40, Dots(1)}));
  const auto& lying = p.c.main.MJ_Image.at(image);
  EXPECT_DOUBLE_EQ(lying.Width(), 36);
  EXPECT_DOUBLE_EQ(lying.Height(), 50);
  // The tile is centred across the 1024 wide table: (1024 - 36) / 2 = 494.
  EXPECT_DOUBLE_EQ(lying.Left(), (1024 - 36) / 2.0);
  EXPECT_DOUBLE_EQ(lying.Top(), (p.c.main.Pic1.Height() - 50) / 2);
  EXPECT_EQ(p.Seat(0).ConcealedCount, 13);
  EXPECT_EQ(p.c.table.LastDiscardImage, image);
  // The hand is back to thirteen tiles, so no discard is due and the click must send nothing.
  ui::Click(p.ImageOf(0, p.Newest(0)));
  EXPECT_EQ(p.Sent(from).size(), 2u);

  // The newest tile, the offer already answered: only the discard, DiscardFromHand 0.
  p.Draw(0, Bamboo(8));
  Prompt(0x01);
  // Set by hand to stand for an answer already given; otherwise the click would send the pass
  // before the discard, as above.
  p.c.play.ResponseSent = true;
  const size_t again = Mark();
  ui::Click(p.ImageOf(0, p.Newest(0)));
  sent = p.Sent(again);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Params(sent[0]), Bytes({0, 0, 0, 0, 0, 0, 0x40, Bamboo(8)}));
}

TEST_F(Claims, ThePointerIsTheHandOnlyOverAPlayableOwnTile) {
  p.Draw(0, Bamboo(7));
  Prompt(0x01);
  auto expectPointer = [](const platform::Image& tile, int pointer, Qt::CursorShape shape) {
    EXPECT_EQ(tile.MousePointer(), pointer);
    EXPECT_EQ(tile.Widget()->cursor().shape(), shape);
  };
  auto& tile = p.ImageOf(0, EntryOf(Dots(1)));
  ui::MouseMove(tile, 0, 5, 5);
  expectPointer(tile, platform::vbCustom, Qt::PointingHandCursor);
  ui::Click(tile);  // discarded: it lies in the middle of the table, out of the hand
  ui::MouseMove(tile, 0, 5, 5);
  expectPointer(tile, platform::vbDefault, Qt::ArrowCursor);

  // An own tile once the ready button is no longer latched, between hands.
  auto& other = p.ImageOf(0, EntryOf(Dots(3)));
  ui::MouseMove(other, 0, 5, 5);
  expectPointer(other, platform::vbCustom, Qt::PointingHandCursor);
  p.c.table.ButtonDown[2] = false;
  ui::MouseMove(other, 0, 5, 5);
  expectPointer(other, platform::vbDefault, Qt::ArrowCursor);
}

TEST_F(Claims, RightClickOnTheTablePassesOnlyWhilePassIsOffered) {
  auto press = [&](int button) {
    ui::MouseDown(p.c.main.Pic1, button, 0, 900, 60);
    ui::MouseUp(p.c.main.Pic1, button, 0, 900, 60);
  };
  Prompt(0x08);
  // The mark stays here for the whole test, so the final count of one also covers the presses that
  // must do nothing.
  size_t from = Mark();
  press(2);
  EXPECT_EQ(p.Sent(from).size(), 0u);
  Prompt(0x09);
  press(1);
  EXPECT_EQ(p.Sent(from).size(), 0u);
  // The first right click answers and closes the offer; the second finds nothing left to pass.
  press(2);
  press(2);
  const auto sent = p.Sent(from);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Params(sent[0]), Bytes({0, 1, 0, 0, 0, 0, 0, 0}));
}

TEST_F(Claims, TheChowPickerShowsBothChowsOfAThreeAndSendsTheChosenOne) {
  p.Draw(0, Bamboo(3));
  Prompt(0x04);
  const size_t from = Mark();
  ui::Click(Button(0));
  // Each chow takes two pictures, the held tiles that complete it: 0 and 1 show 1-2, 2 and 3 show
  // 2-4. The hand has no 5 bamboo for 3-4-5, so picture 4 stays hidden.
  for (int k = 0; k <= 3; ++k) EXPECT_TRUE(p.c.main.Chi.at(k).Visible()) << k;
  EXPECT_FALSE(p.c.main.Chi.at(4).Visible());
  EXPECT_EQ(p.c.main.Number.Caption(), QString::number(p.c.play.ActionTime / 2));
  EXPECT_TRUE(p.c.core.tasks.TurnTimerOn);
  EXPECT_EQ(p.Sent(from).size(), 0u);
  // Either picture of a pair could stand for its chow; number 2 opens the second pair. The request
  // names the two held tiles first and the completed 3 bamboo last.
  ui::Click(p.c.main.Chi.at(2));
  const auto sent = p.Sent(from);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Params(sent[0]), Bytes({0, 4, 0x20, Bamboo(2), 0x20, Bamboo(4), 0x20, Bamboo(3)}));
  // After the choice slot 0 holds the chosen pair's 2 bamboo, not the 1 bamboo of the first pair
  // shown.
  EXPECT_EQ(p.c.play.ChowOptions[0], EntryOf(Bamboo(2)));
  // The choice stops the clock: its expiry cannot answer on its own afterwards.
  EXPECT_FALSE(p.c.core.tasks.TurnTimerOn);
  EXPECT_FALSE(p.c.main.Number.Visible());
  p.t.Ticks(300);
  EXPECT_EQ(p.Sent(from).size(), 1u);
}

TEST_F(Claims, TheChowPickerFindsItsTilesByCodeWithTheMarkedTileSortedFirst) {
  p.c.table.MarkedTile = static_cast<int16_t>(Bamboo(4));
  // The deal has already sorted the hand, so it must be sorted again for the mark to count. The 4
  // bamboo then stands at the front of the run, apart from 1 and 2, and a search relying on
  // neighbouring entries would miss the 2-4 pair.
  core::SortHand(p.c, 0, p.Seat(0).ConcealedCount);
  ASSERT_EQ(p.Seat(0).Tiles[p.Seat(0).ConcealedStart].Code, Bamboo(4));
  p.Draw(0, Bamboo(3));
  Prompt(0x04);
  const size_t from = Mark();
  ui::Click(Button(0));
  // 1-2 below, 2-4 above.
  const int faces[4] = {Bamboo(1), Bamboo(2), Bamboo(2), Bamboo(4)};
  for (int k = 0; k < 4; ++k) {
    const int picture = table::TilePicture(table::SetOwnHand, *table::FaceOf(faces[k]));
    EXPECT_TRUE(Shows(p.c.main.Chi.at(k), TileId(picture))) << k;
  }
  ui::Click(p.c.main.Chi.at(2));
  const auto sent = p.Sent(from);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Params(sent[0]), Bytes({0, 4, 0x20, Bamboo(2), 0x20, Bamboo(4), 0x20, Bamboo(3)}));
}

TEST_F(Claims, TheKongPickerAnnouncesTheKongEvenWhenTheChoiceSendsNothing) {
  auto& own = p.Seat(0);
  // A pung is written straight into the meld entries 1 to 3 with state 3. Together with the pair
  // in the hand that makes five 5 dots, which real play cannot produce, but it gives a picker
  // choice that fits neither kind of kong.
  for (int e = 1; e <= 3; ++e) own.Tiles[e] = {3, static_cast<int16_t>(Dots(5)), 0};
  own.TileCount = 6;
  p.Draw(0, Bamboo(7));
  Prompt(0x60);
  const size_t from = Mark();
  ui::Click(Button(2));
  ASSERT_TRUE(p.c.main.Gang.at(1).Visible());  // the pung's fourth tile, the quad
  const QString voice =
      QFileInfo(shell::VoiceClipPath(p.c, 0, QStringLiteral("03.wav"))).fileName();
  // The clip is written so that there is a file to play, and earlier sounds are cleared so that
  // only the choice's own sound is compared.
  claim_tests::WriteWav(shell::VoiceClipPath(p.c, 0, QStringLiteral("03.wav")));
  p.t.sound.ClearEvents();
  ui::Click(p.c.main.Gang.at(0));  // a 5 dots of the pair: neither added nor a quad
  EXPECT_EQ(p.Sent(from).size(), 0u);
  EXPECT_EQ(p.t.sound.PlayedFiles(), QStringList{voice});
}

TEST_F(Claims, AConcealedQuadAndAnAddedKongGoOutAsTheirKinds) {
  p.Draw(0, Bamboo(7));
  Prompt(0x20);
  size_t from = Mark();
  // The quad of 9 characters is the only option, so the request goes out at once without a picker.
  ui::Click(Button(2));
  auto sent = p.Sent(from);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Params(sent[0]), Bytes({0, 0x20, 0x20, Chars(9), 0x20, Chars(9), 0x20, Chars(9)}));

  // One option found while two kinds are offered: one request, of the kind found.
  Prompt(0x60);
  from = Mark();
  ui::Click(Button(2));
  sent = p.Sent(from);
  ASSERT_EQ(sent.size(), 1u);
  // Byte 9 is the low byte of the first parameter, the kind. It must be 0x20 alone, not the
  // offered mask 0x60.
  EXPECT_EQ(sent[0][9], 0x20);
}

TEST_F(Claims, ThePickerOffersAnAddedKongBesideAConcealedQuad) {
  auto& own = p.Seat(0);
  // The pung of 1 dots in the meld entries matches the single 1 dots in the hand, which makes an
  // added kong possible beside the quad.
  for (int e = 1; e <= 3; ++e) own.Tiles[e] = {3, static_cast<int16_t>(Dots(1)), 0};
  own.TileCount = 6;
  p.Draw(0, Bamboo(7));
  Prompt(0x60);
  const size_t from = Mark();
  ui::Click(Button(2));
  EXPECT_TRUE(p.c.main.Gang.at(0).Visible());
  EXPECT_TRUE(p.c.main.Gang.at(1).Visible());
  EXPECT_EQ(p.Sent(from).size(), 0u);
  ui::Click(p.c.main.Gang.at(0));
  const auto sent = p.Sent(from);
  ASSERT_EQ(sent.size(), 1u);
  // An added kong names just its one tile, in the last parameter; the two before it stay zero,
  // unlike the concealed kong's three tiles.
  EXPECT_EQ(Params(sent[0]), Bytes({0, 0x40, 0, 0, 0, 0, 0x20, Dots(1)}));
  EXPECT_EQ(p.c.play.KongOptions[0], EntryOf(Dots(1)));
  EXPECT_FALSE(p.c.core.tasks.TurnTimerOn);
}

TEST_F(Claims, TheClockPassesAndDiscardsTheNewestTileWhenNobodyAnswers) {
  p.Draw(0, Bamboo(7));
  const size_t from = Mark();
  const qint64 start = p.t.clock.MonotonicMs();
  Prompt(0x01, 3);
  // Waits for two frames, the pass and the discard, and gives up after 200 ticks so that a missing
  // answer fails instead of hanging.
  ASSERT_TRUE(p.t.TicksUntil([&] { return p.Sent(from).size() >= 2; }, 200));
  const qint64 took = p.t.clock.MonotonicMs() - start;
  EXPECT_GE(took, 3000);
  EXPECT_LE(took, 4000);
  const auto sent = p.Sent(from);
  EXPECT_EQ(Params(sent[0]), Bytes({0, 1, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(sent[1][3], core::CmdDiscard);
  // The second parameter is 0 because the clock discards the newest tile, the 7 bamboo just drawn,
  // not one from inside the hand.
  EXPECT_EQ(Params(sent[1]), Bytes({0, 0, 0, 0, 0, 0, 0x40, Bamboo(7)}));
  EXPECT_EQ(p.Seat(0).ConcealedCount, 13);
  EXPECT_DOUBLE_EQ(p.c.main.MJ_Image.at(p.c.table.LastDiscardImage).Width(), 36);

  // Thirteen tiles: only the pass.
  const size_t next = Mark();
  Prompt(0x09, 3);
  p.t.Ticks(120);
  const auto passed = p.Sent(next);
  ASSERT_EQ(passed.size(), 1u);
  EXPECT_EQ(passed[0][3], core::CmdClaim);
}

TEST_F(Claims, TheThirdTimeoutInARowHidesTheTableFirst) {
  p.c.play.TimeoutLimit = 3;
  for (int n = 1; n <= 3; ++n) {
    // Checked before each prompt, so the third round proves that two timeouts are not yet enough.
    // With thirteen tiles each expiry can only pass.
    EXPECT_FALSE(p.c.shell.HiddenAutoPlay) << n;
    Prompt(0x01, 3);
    p.t.Ticks(120);
  }
  EXPECT_TRUE(p.c.shell.HiddenAutoPlay);
  EXPECT_FALSE(p.t.process.Ended());
}

}  // namespace
