// The demo table's scripted hand, played to its end on the test clock as a player would:
// through the window, against the practice server running the demo's own script. What the
// table holds at the end is checked against the values worked out by hand from the script.

#include <gtest/gtest.h>

#include <QFile>
#include <algorithm>
#include <iostream>
#include <vector>

#include "core/commands.h"
#include "core/gbk.h"
#include "tests/harness/test_client.h"
#include "tests/harness/ui_driver.h"
#include "tests/table/table_test_support.h"

namespace {

using table_tests::Shows;

constexpr int Own = 0, Left = 1, Top = 2, Right = 3;

QString DemoScript() {
  QFile file(DUNMERE_SOURCE_DIR "/tools/practice-server/scripts/demo.txt");
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  return QString::fromUtf8(file.readAll());
}

int Word(const QByteArray& frame, int at) {
  return (static_cast<uint8_t>(frame[at]) << 8) | static_cast<uint8_t>(frame[at + 1]);
}

struct Screen {
  int width, height;
};

// On the full-size table and on the small one (everything scaled by 0.78125).
struct ScriptedHand : ::testing::TestWithParam<Screen> {
  ScriptedHand() {
    t.server.OnLog = [this](const QString& line) { serverLog << line; };
    t.Serve(DemoScript());
    t.Start(t.DirectLine(QStringLiteral("demo"), QStringLiteral("demo-token")));
    AnswerTheTableTalk();
  }

  // Before the hand 阿东 (top) speaks to the player alone, who answers from the portrait
  // with a quick phrase.
  void AnswerTheTableTalk() {
    QFile phrases(c.sys.appDir + QStringLiteral("/chat.txt"));
    ASSERT_TRUE(phrases.open(QIODevice::WriteOnly));
    phrases.write(core::ToGbk(u"[Phrase1]\nnum=1\n1=加油\n"_qs));
    phrases.close();
    auto& log = c.talk->Text1;
    ASSERT_TRUE(t.TicksUntil(
        [&] {
          for (int i = 0; i < log.ListCount(); ++i)
            if (log.List(i).startsWith(u"阿东对你说道："_qs)) return true;
          return false;
        },
        400));
    platform::ui::Click(c.main.Tou.at(Top));
    platform::ui::Click(c.main.imgword1);
    c.huifu->List1.SetListIndex(0);
    platform::ui::DblClick(c.huifu->List1);
  }

  // The server's side of a hand that went wrong.
  void TearDown() override {
    if (HasFailure()) std::cerr << serverLog.join('\n').toStdString() << '\n';
  }

  table::Player& Seat(int rel) { return c.table.Players[rel]; }
  std::vector<int> Codes(int rel, int from, int count) {
    std::vector<int> codes;
    for (int k = from; k < from + count; ++k) codes.push_back(Seat(rel).Tiles[k].Code);
    return codes;
  }
  std::vector<int> Concealed(int rel) {
    return Codes(rel, Seat(rel).ConcealedStart, Seat(rel).ConcealedCount);
  }
  // The turn clock runs: a decision of the player's is open.
  bool Prompted() { return c.main.Time_Img.Visible() && c.play.PlayMode == 0; }
  // Waits for the next decision, for at most `seconds` of the table's time.
  bool AwaitPrompt(int seconds = 30) {
    return t.TicksUntil([&] { return Prompted(); }, seconds * 20);
  }
  // A click on the own concealed tile with `code`, where the pointer would make it.
  void DiscardByClick(int code) {
    const auto run = Concealed(Own);
    const auto at = std::find(run.begin(), run.end(), code);
    ASSERT_NE(at, run.end()) << std::hex << code;
    const int entry = Seat(Own).ConcealedStart + static_cast<int>(at - run.begin());
    platform::Image& tile = c.main.MJ_Image.at(Seat(Own).Tiles[entry].ImageIndex);
    platform::ui::MouseDown(tile, 1, 0, tile.Width() / 2, tile.Height() / 2);
    platform::ui::MouseUp(tile, 1, 0, tile.Width() / 2, tile.Height() / 2);
  }
  // The client's frames of command `cmd` as the server received them.
  std::vector<QByteArray> Received(int cmd) {
    std::vector<QByteArray> frames;
    for (const QByteArray& f : t.ServerReceived())
      if (Word(f, 2) == cmd) frames.push_back(f);
    return frames;
  }
  // The hand is over once the three other hands are laid out.
  bool HandsShown() {
    return c.table.WinnerRel >= 0 && Seat(Left).ConcealedCount == 0 &&
           Seat(Top).ConcealedCount == 0 && Seat(Right).ConcealedCount == 0;
  }

  // What the hand leaves whichever way the player went.
  void ExpectTheOtherSeatsAndTheWall(int wallHead) {
    // The wall: the break at 104 with the tail at 102 and the marked position at 90; 53
    // tiles dealt from the head, then one per normal draw; one replacement from the tail.
    EXPECT_EQ(c.table.WallHead, wallHead);
    EXPECT_EQ(c.table.WallTail, 103);
    EXPECT_EQ(c.table.MarkedPos, 90);
    EXPECT_FALSE(c.table.MarkedReached);
    // The deal-end slide leaves the unslid part at 91; the kong slides one more stack.
    EXPECT_EQ(c.table.TailShiftPos, 89);

    // East's kong of the seven of bamboo: entries 2 to 4 face up in its picture set, the
    // claimed discard on top; ten tiles revealed, sorted.
    EXPECT_EQ(Seat(Top).TileCount, 7);
    EXPECT_EQ(Seat(Top).ConcealedStart, 7);
    for (int k = 2; k <= 4; ++k)
      EXPECT_TRUE(Shows(c.main.MJ_Image.at(Seat(Top).Tiles[k].ImageIndex), 201 + 72 + 15)) << k;
    EXPECT_EQ(Codes(Top, 7, 10),
              (std::vector<int>{0x81, 0x81, 0x41, 0x42, 0x43, 0x28, 0x12, 0x12, 0x17, 0x17}));
    // South: thirteen tiles, sorted.
    EXPECT_EQ(Seat(Left).ConcealedStart, 4);
    EXPECT_EQ(Codes(Left, 4, 13), (std::vector<int>{0x88, 0x89, 0x46, 0x49, 0x28, 0x29, 0x11, 0x14,
                                                    0x14, 0x15, 0x16, 0x16, 0x17}));
    // North won on east's six of bamboo: its last revealed tile stays last, and the
    // claimed discard lies beside the row, face up.
    EXPECT_EQ(c.table.WinnerRel, Right);
    EXPECT_EQ(Codes(Right, 4, 13), (std::vector<int>{0x83, 0x84, 0x85, 0x87, 0x87, 0x87, 0x21, 0x22,
                                                     0x23, 0x24, 0x25, 0x13, 0x13}));
    EXPECT_EQ(c.play.LastDiscardTile, 0x26);
    EXPECT_TRUE(Shows(c.main.MJ_Image.at(c.table.LastDiscardImage), 201 + 108 + 14));
    EXPECT_EQ(c.Score->ID.at(Right).ForeColor(), QColor(255, 0, 0));
    // North's one discard left on its row: the red dragon (the bamboo seven was claimed).
    EXPECT_EQ(c.table.RightDiscardCount, 1);
  }

  QStringList serverLog;
  harness::TestClient t{GetParam().width, GetParam().height};
  harness::TestLobby lobby;
  Client& c = *t.client;
};

TEST_P(ScriptedHand, PlayerPungsSouthsDiscardAndNorthWins) {
  ASSERT_TRUE(AwaitPrompt()) << "the dealer's first turn";
  // Dealt and sorted: dots, characters, bamboo, honours.
  EXPECT_EQ(Concealed(Own), (std::vector<int>{0x81, 0x82, 0x83, 0x89, 0x45, 0x45, 0x47, 0x48, 0x22,
                                              0x23, 0x24, 0x29, 0x11, 0x13}));
  DiscardByClick(0x11);

  ASSERT_TRUE(AwaitPrompt()) << "the pung offer";
  EXPECT_TRUE(c.main.Operation.at(1).Enabled());
  platform::ui::Click(c.main.Operation.at(1));

  ASSERT_TRUE(AwaitPrompt()) << "the turn after the pung";
  DiscardByClick(0x13);
  ASSERT_TRUE(t.TicksUntil([&] { return HandsShown(); }, 400));

  // The requests as the server took them: each discard passes the turn's offer first, then
  // goes by its code (from inside the row: value 1 = 1); the pung names its tile thrice.
  const auto discards = Received(core::CmdDiscard);
  ASSERT_EQ(discards.size(), 2u);
  EXPECT_EQ(discards[0].mid(8, 8), QByteArray::fromHex("0000000100004011"));
  EXPECT_EQ(discards[1].mid(8, 8), QByteArray::fromHex("0000000000004013"));
  const auto claims = Received(core::CmdClaim);
  ASSERT_EQ(claims.size(), 3u);
  EXPECT_EQ(Word(claims[0], 8), core::OpPass);
  EXPECT_EQ(claims[1].mid(8, 8), QByteArray::fromHex("0008204520452045"));
  EXPECT_EQ(Word(claims[2], 8), core::OpPass);

  // The own pung in entries 1 to 3, ten tiles standing from entry 7.
  EXPECT_EQ(Seat(Own).TileCount, 6);
  EXPECT_EQ(Seat(Own).ConcealedStart, 7);
  EXPECT_EQ(Codes(Own, 1, 3), (std::vector<int>{0x45, 0x45, 0x45}));
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(Seat(Own).Tiles[k].State, 3) << k;
  EXPECT_EQ(Concealed(Own),
            (std::vector<int>{0x81, 0x82, 0x83, 0x89, 0x47, 0x48, 0x22, 0x23, 0x24, 0x29}));
  ExpectTheOtherSeatsAndTheWall(21 + 3 + 1);
}

TEST_P(ScriptedHand, TheClockAnswersForAPlayerWhoDoesNothing) {
  ASSERT_TRUE(t.TicksUntil([&] { return HandsShown(); }, 2400));

  // Each turn: the pass, then the newest tile; the offer: the pass alone.
  const auto discards = Received(core::CmdDiscard);
  ASSERT_EQ(discards.size(), 2u);
  EXPECT_EQ(Word(discards[0], 14), 0x4000 | 0x13);
  EXPECT_EQ(Word(discards[1], 14), 0x4000 | 0x86);
  for (const QByteArray& claim : Received(core::CmdClaim)) EXPECT_EQ(Word(claim, 8), core::OpPass);

  EXPECT_EQ(Seat(Own).TileCount, 3);
  EXPECT_EQ(Concealed(Own), (std::vector<int>{0x81, 0x82, 0x83, 0x89, 0x45, 0x45, 0x47, 0x48, 0x22,
                                              0x23, 0x24, 0x29, 0x11}));
  ExpectTheOtherSeatsAndTheWall(21 + 3 + 1 + 1);
}

TEST_P(ScriptedHand, TheLobbyThenTakesThePlayerAwayAndBack) {
  ASSERT_TRUE(t.TicksUntil([&] { return HandsShown(); }, 2400));
  // The won hand's sheet, then the drawn hand's: one results row each.
  ASSERT_TRUE(t.TicksUntil([&] { return c.Hero->Num.ListCount() == 1; }, 200));
  EXPECT_TRUE(c.Score->form.Visible());
  EXPECT_EQ(c.Hero->sumScore.at(3).Caption(), QStringLiteral("600金币"));
  ASSERT_TRUE(t.TicksUntil([&] { return c.Hero->Num.ListCount() == 2; }, 1200));
  EXPECT_EQ(c.Score->State.at(0).List(1), QStringLiteral("      黄  庄"));
  lobby.Post(1024);
  // The leave frame: command 16 with value 3 = 0 (the sheets' READY frames carry 1).
  const auto leaves = [&] {
    int n = 0;
    for (const QByteArray& f : Received(core::CmdTableStatus)) n += f[15] == 0;
    return n;
  };
  ASSERT_TRUE(t.TicksUntil([&] { return leaves() == 1; }, 100));
  lobby.Post(22);
  ASSERT_TRUE(t.TicksUntil([&] { return t.server.Finished() || t.server.Failed(); }, 400));
  EXPECT_TRUE(t.server.Finished()) << t.server.FailureText().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Screens, ScriptedHand,
                         ::testing::Values(Screen{1024, 768}, Screen{1024, 600}),
                         [](const auto& info) {
                           return info.param.height == 768 ? "FullSize" : "Small";
                         });

}  // namespace
