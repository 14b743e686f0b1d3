// The history file behind the results window: what a sheet leaves in it, and the sheet a
// double click on a results row brings back.

#include "results/score_history.h"

#include <gtest/gtest.h>

#include <QFile>

#include "core/gbk.h"
#include "core/ini_file.h"
#include "core/leaving.h"
#include "platform/ini_profile.h"
#include "results/score_windows.h"
#include "tests/harness/ui_driver.h"
#include "tests/results/sheet_fixture.h"

namespace {

using namespace sheet_tests;

// Scored hands leave their sheets in an INI-style file, and the tests compare that file with what
// the score and results windows show. Each hand has a section named after its number, so HandNo
// must be set before the score frame arrives. Key reads values back through the profile reader,
// which trims blanks, while File gives the raw bytes. LoadScoreSheet and a double click on a
// results row go the other way, from the file into the score window.
struct History : SheetTable, ::testing::Test {
  History() {
    c.core.HandNo = 1;
    c.core.SheetPlayers[0] = {QStringLiteral("小明"), QStringLiteral("2")};
    c.core.SheetPlayers[1] = {QStringLiteral("evil\r\n[juNum:2]\r\nname( 0 )=x\0y"),
                              QStringLiteral("5")};
  }
  QString Key(const QString& key, int hand = 1) {
    return core::FromGbk(platform::GetPrivateProfileStringA(
        core::ToGbk(QStringLiteral("juNum:%1").arg(hand)), core::ToGbk(key), "", 4096,
        results::ScoreHistoryPath(c)));
  }
  QByteArray File() {
    QFile f(results::ScoreHistoryPath(c));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  void DrawnHand(int hand) {
    table::ResetRoundData(c);
    c.core.HandNo = static_cast<int16_t>(hand);
    Send(HandScore(0, 0, 1, true, 10 * hand));
  }
};

TEST_F(History, SheetLeavesItsSectionAndKeys) {
  // The winner's 600 is what the other three lose at 200 each.
  WonHand({600, -200, -200, -200},
          {Record().Pattern(1).Amount(600), Record().Row(11, 1).Amount(-600)});
  EXPECT_EQ(Key("name( 0 )"), QStringLiteral("小明"));
  EXPECT_EQ(Key("PicIndex( 1 )"), QStringLiteral("5"));
  // The count key of a list holds its number of lines, and the same key with a second index holds
  // one line, counted from 0.
  EXPECT_EQ(Key("count( 0 )"), QString::number(c.Score->State.at(0).ListCount()));
  EXPECT_EQ(Key("count( 4 )"), QStringLiteral("1"));
  EXPECT_EQ(Key("count( 0 )( 0 )"), QStringLiteral("房间底金:  100"));
  EXPECT_EQ(Key("count( 4 )( 0 )"), QStringLiteral("最终分：600金币"));
  EXPECT_EQ(Key("count( 0 ) ForeColor"), QStringLiteral("0"));
  // The lines keep their leading blanks in the file; only a reader trims them.
  EXPECT_TRUE(File().contains(core::ToGbk(QStringLiteral("count( 1 )( 6 )=   跑 1个"))));
  // A name with line breaks stays on its own line: no key or section of another hand.
  EXPECT_EQ(File().count("\n[juNum:") + File().startsWith("[juNum:"), 1);
  // Each carriage return and line feed turned into a blank, which explains the double blanks. The
  // comparison stops before the null character in the name.
  EXPECT_TRUE(Key("name( 1 )").startsWith(QStringLiteral("evil  [juNum:2]  name( 0 )=x")))
      << Key("name( 1 )").toStdString();
  // Reads the first player's name again to show that the "name( 0 )=x" inside the second name did
  // not replace it.
  EXPECT_EQ(Key("name( 0 )"), QStringLiteral("小明"));
}

TEST_F(History, RepeatedSheetOverwritesAndADoubleClickReopensIt) {
  DrawnHand(1);
  DrawnHand(2);
  // Red marks the second version of hand 2, so the file shows which of the two sheets it kept.
  c.Score->State.at(0).SetForeColor(QColor(255, 0, 0));
  results::SaveScoreSheet(c, 2);  // the second sheet of hand 2 replaces the first
  EXPECT_EQ(Key("count( 0 ) ForeColor", 2), QStringLiteral("255"));
  EXPECT_EQ(File().count("\n[juNum:2]"), 1);
  // Three sheets were saved for two hands; saving again adds no results row.
  ASSERT_EQ(c.Hero->Num.ListCount(), 2);

  // Extra lines and a changed name make the window differ from both saved hands, so what is
  // checked below can only come from the file.
  for (int k = 0; k < 6; ++k) c.Score->State.at(1).AddItem(QStringLiteral("more"));
  c.Score->ID.at(0).SetCaption(QStringLiteral("changed"));
  c.Hero->form.Show();
  c.Hero->Num.SetListIndex(0);
  platform::ui::DblClick(c.Hero->Num);
  EXPECT_EQ(c.Score->ID.at(0).Caption(), QStringLiteral("小明"));
  EXPECT_EQ(Lines(c.Score->State.at(0)), (QStringList{"房间底金:  10", "黄  庄"}));
  EXPECT_EQ(c.Score->State.at(1).ListCount(), 2);
  // Black comes from the section of hand 1; the red set above belonged to hand 2.
  EXPECT_EQ(c.Score->State.at(0).ForeColor(), QColor(0, 0, 0));
  EXPECT_TRUE(c.Score->form.Visible());
  EXPECT_TRUE(c.Score->form.StayOnTop());
}

TEST_F(History, ReaderTrimsRestoresBlanksAndStopsAtAMissingCount) {
  core::classIniFile file;
  file.SetINIFileName(results::ScoreHistoryPath(c));
  file.WriteIniKeys(QStringLiteral("juNum:3"), {{"name( 0 )", "x"},
                                                {"count( 0 )", "3"},
                                                {"count( 0 )( 0 )", "   lead"},
                                                {"count( 0 )( 2 )", "last"},
                                                {"count( 1 )", "0"},
                                                {"count( 3 )", "1"}});
  c.Score->State.at(1).AddItem(QStringLiteral("gone"));
  c.Score->State.at(2).AddItem(QStringLiteral("kept"));
  c.Score->State.at(3).AddItem(QStringLiteral("kept too"));
  c.Score->State.at(0).SetForeColor(QColor(0, 0, 255));
  c.Score->Tou.at(0).SetPicture(c.main.Tou.at(1).GetPicture());
  results::LoadScoreSheet(c, 3);
  // A missing line becomes a single blank, which keeps "last" in the third place.
  EXPECT_EQ(Lines(c.Score->State.at(0)), (QStringList{"lead", " ", "last"}));
  // A count of 0 is not the same as a missing count: it empties the list.
  EXPECT_EQ(c.Score->State.at(1).ListCount(), 0);
  EXPECT_EQ(Lines(c.Score->State.at(2)), QStringList{"kept"});  // no count( 2 ): stop here
  EXPECT_EQ(Lines(c.Score->State.at(3)), QStringList{"kept too"});
  // Without a colour key the list keeps the blue it had.
  EXPECT_EQ(c.Score->State.at(0).ForeColor(), QColor(0, 0, 255));
  EXPECT_EQ(c.Score->Tou.at(0).GetPicture(), c.main.Tou.at(1).GetPicture());  // no portrait key
  EXPECT_TRUE(c.Score->ID.at(1).Caption().isEmpty());

  c.Score->ID.at(0).SetCaption(QStringLiteral("stays"));
  results::LoadScoreSheet(c, 0);  // hand 0 loads nothing
  EXPECT_EQ(c.Score->ID.at(0).Caption(), QStringLiteral("stays"));
  results::LoadScoreSheet(c, 9);  // a hand without a section blanks the names only
  EXPECT_TRUE(c.Score->ID.at(0).Caption().isEmpty());
  // The three lines are still those of hand 3.
  EXPECT_EQ(c.Score->State.at(0).ListCount(), 3);
}

TEST_F(History, ResultsListsKeepInStepAndCloseSpotsOnlyHide) {
  // Thirty rows are more than the lists show at once, so their scroll positions can differ and are
  // worth comparing.
  for (int hand = 1; hand <= 30; ++hand) DrawnHand(hand);
  c.Hero->form.Show();
  platform::ui::Click(c.Hero->Grade.at(2));
  const int row = c.Hero->Grade.at(2).ListIndex();
  ASSERT_GE(row, 0);
  EXPECT_EQ(c.Hero->Num.ListIndex(), row);
  for (int s = 0; s < 4; ++s) {
    EXPECT_EQ(c.Hero->Grade.at(s).ListIndex(), row) << s;
    EXPECT_EQ(c.Hero->Grade.at(s).TopIndex(), c.Hero->Num.TopIndex()) << s;
  }
  // Scrolling first makes the same click land on another row, this time in the number list, and
  // the four grade lists must follow it.
  c.Hero->Num.SetTopIndex(10);
  platform::ui::Click(c.Hero->Num);
  for (int s = 0; s < 4; ++s) EXPECT_EQ(c.Hero->Grade.at(s).ListIndex(), c.Hero->Num.ListIndex());
  platform::ui::Click(c.Hero->Image1.at(1));
  EXPECT_FALSE(c.Hero->form.Visible());
  // The rows survive the closing, so the window can be shown again with its history.
  EXPECT_EQ(c.Hero->Num.ListCount(), 30);
}

TEST_F(History, F1OnTheSheetHidesWindowsAndLobbyButKeepsTheGame) {
  DrawnHand(1);
  c.talk->form.Show();
  c.huifu->form.Show();
  c.core.PlayerInfo[1].NickName = QStringLiteral("bob");
  // Moving over the portrait opens the information window, one of those F1 has to put away.
  platform::ui::MouseMove(c.main.Tou.at(1), 0, 5, 5);
  ASSERT_TRUE(c.Information->form.Visible());
  const bool ready = c.core.tasks.ReadyTimerOn;
  platform::ui::Click(c.Score->State.at(0));  // a line of the sheet takes the focus
  platform::ui::Press(c.Score->form, 112);
  EXPECT_EQ(c.Score->form.WindowState(), vbMinimized);
  EXPECT_EQ(c.main.form.WindowState(), vbMinimized);
  EXPECT_FALSE(c.talk->form.Visible());
  EXPECT_FALSE(c.huifu->form.Visible());
  EXPECT_FALSE(c.Information->form.Visible());
  EXPECT_FALSE(c.Information->Loaded);
  EXPECT_EQ(c.core.tasks.ReadyTimerOn, ready);
  // Unlike F1 on the table, F1 on the sheet does not start the hidden automatic play.
  EXPECT_FALSE(c.shell.HiddenAutoPlay);
}

TEST_F(History, ReturningToIdleDeletesTheFile) {
  DrawnHand(1);
  ASSERT_TRUE(QFile::exists(results::ScoreHistoryPath(c)));
  core::ResetToIdle(c);
  EXPECT_FALSE(QFile::exists(results::ScoreHistoryPath(c)));
  // The rows go together with the file, since a double click on one would find no section.
  EXPECT_EQ(c.Hero->Num.ListCount(), 0);
}

}  // namespace
