// Wins: the winner's pattern clips, 700 ms apart, and the marking of the hand's first
// winner.

#include "play/win_results.h"

#include <gtest/gtest.h>

#include "tests/play/claim_fixture.h"

namespace {

using claim_tests::ClaimTable;
using claim_tests::SeatFrame;
using table_tests::Shows;

// A win's four-byte pattern word is turned into a list of clip names, first checked alone and then
// through win frames sent to a claim table. Each name on the list costs 700 ms of the test clock,
// whether or not its clip can be played. The hand's first win also sets the winner and the name
// colours, which later wins leave alone. On an own win the number of standing tiles decides
// whether the claimed discard is moved to the hand.
TEST(PatternVoices, EntriesOfEachPatternWord) {
  // A name is one part of the word as eight hex digits, highest first: 00 10 00 31 gives 00100000,
  // then 20, 10 and 1 from the last byte. The lowest digit is matched as a whole and not split
  // into bits, so 6 gives nothing rather than 2 and 4.
  const struct {
    std::array<uint8_t, 4> word;
    QStringList entries;
  } cases[] = {
      {{0x00, 0x00, 0x20, 0x01}, {"00002000", "00000001"}},  // kong replacement, plain
      {{0x00, 0x00, 0x10, 0x01}, {"00000001"}},              // robbing a kong has no clip
      {{0x01, 0x00, 0x00, 0x02}, {"00000002"}},              // heavenly win has none
      {{0x00, 0x10, 0x00, 0x31}, {"00100000", "00000020", "00000010", "00000001"}},
      {{0x00, 0x00, 0x00, 0x04}, {"00000004"}},
      {{0x00, 0x00, 0x00, 0x08}, {"00000008"}},
      {{0x00, 0x00, 0x00, 0x03}, {"00000001"}},  // an undefined value: its low bit only
      {{0x00, 0x00, 0x00, 0x06}, {}},
      {{0x00, 0x00, 0x00, 0x00}, {}},
      {{0x80, 0x00, 0x00, 0x02}, {"00000002"}},  // the top bit does not disturb the rest
  };
  for (const auto& k : cases)
    EXPECT_EQ(play::PatternVoiceEntries(k.word), k.entries) << k.entries.join(',').toStdString();
}

struct WinResults : ClaimTable, ::testing::Test {
  QByteArray Win(int rel, std::array<uint8_t, 4> pattern) {
    QByteArray f = SeatFrame(core::CmdClaim, rel, {core::OpWin, 0, 0, 0});
    // The pattern follows the four two-byte values in bytes 8 to 15.
    for (int k = 0; k < 4; ++k) f[16 + k] = static_cast<char>(pattern[k]);
    return f;
  }
};

TEST_F(WinResults, OwnWinPlaysItsPatternClipsAndMarksTheWinner) {
  const QString kongDraw = Voice(0, QStringLiteral("00002000.wav"));
  const QString plain = Voice(0, QStringLiteral("00000001.wav"));
  const qint64 slept = t.clock.SleptMs();
  Send(Win(0, {0x00, 0x00, 0x20, 0x01}));
  EXPECT_EQ(t.sound.PlayedFiles(), (QStringList{kongDraw, plain}));
  // Two clips at 700 ms each.
  EXPECT_EQ(t.clock.SleptMs() - slept, 1400);  // blocked: no frame is handled meanwhile
  EXPECT_FALSE(c.main.Speak.at(0).Visible());
  EXPECT_EQ(c.table.WinnerRel, 0);
  EXPECT_EQ(c.Score->ID.at(0).ForeColor(), QColor(255, 0, 0));
  for (int i = 1; i < 4; ++i) EXPECT_EQ(c.Score->ID.at(i).ForeColor(), QColor(0, 255, 0)) << i;

  // A second win of the hand changes no colours.
  Send(Win(3, {0x00, 0x00, 0x00, 0x01}));
  EXPECT_EQ(c.table.WinnerRel, 0);
  EXPECT_EQ(c.Score->ID.at(0).ForeColor(), QColor(255, 0, 0));
  EXPECT_EQ(c.Score->ID.at(3).ForeColor(), QColor(0, 255, 0));
  // The later winner is still announced. Seat 3's win uses Speak 2, whereas its stake answer uses
  // Speak 5.
  EXPECT_TRUE(c.main.Speak.at(2).Visible());
  EXPECT_TRUE(Shows(c.main.Words, 190));
}

TEST_F(WinResults, MissingClipFallsBackToTheSeatsGeneralOne) {
  const QString general = Voice(1, QStringLiteral("09.wav"));
  Send(Win(1, {0x00, 0x10, 0x00, 0x01}));
  // The word has two entries, 00100000 and 00000001, and neither clip is there, so the general one
  // plays once for each.
  EXPECT_EQ(t.sound.PlayedFiles(), (QStringList{general, general}));
  EXPECT_EQ(c.table.WinnerRel, 1);
}

TEST_F(WinResults, WithSoundOffEveryClipStillCostsItsPause) {
  Voice(2, QStringLiteral("00000001.wav"));
  c.shell.SoundOn = false;
  const qint64 slept = t.clock.SleptMs();
  Send(Win(2, {0x00, 0x10, 0x00, 0x31}));
  EXPECT_TRUE(t.sound.PlayedFiles().isEmpty());
  // Four entries at 700 ms each, though only one of the clips was set up.
  EXPECT_EQ(t.clock.SleptMs() - slept, 2800);
}

TEST_F(WinResults, OwnWinOnADiscardShowsItAtTheEndOfTheHand) {
  auto& newest = Entry(0, 16);
  // The newest tile's right edge, 600 + 48 = 648, is where the discard must land. The top differs
  // from HandY's role here: it is expected from the seat, not from this tile.
  newest.Move(600, 564, 48, 78);
  Send(Win(0, {0, 0, 0, 1}));
  const auto& discard = c.main.MJ_Image.at(130);
  EXPECT_DOUBLE_EQ(discard.Left(), 648);
  EXPECT_DOUBLE_EQ(discard.Top(), c.table.Players[0].HandY);
  EXPECT_DOUBLE_EQ(discard.Width(), 48);
  EXPECT_DOUBLE_EQ(discard.Height(), 78);
  EXPECT_TRUE(Shows(discard, TileId(9 + 4)));
  // The discard is only shown beside the hand; the count stays at 13.
  EXPECT_EQ(c.table.Players[0].ConcealedCount, 13);
}

TEST_F(WinResults, OwnSelfDrawnWinMovesNoImage) {
  table::Player& p = c.table.Players[0];
  // The frame is the same as for a win on a discard. Only this fourteenth tile makes the win
  // self-drawn, so the discard image must stay where it was.
  p.Tiles[17] = {1, 0x11, 17};
  p.ConcealedCount = 14;
  const auto& discard = c.main.MJ_Image.at(130);
  const double left = discard.Left(), top = discard.Top();
  Send(Win(0, {0, 0, 0, 1}));
  EXPECT_DOUBLE_EQ(discard.Left(), left);
  EXPECT_DOUBLE_EQ(discard.Top(), top);
}

}  // namespace
