// Leaving a table: the exit dialog's leave, the table closed by the server, and the idle
// state the client waits in for the lobby's next connect.

#include "core/leaving.h"

#include <gtest/gtest.h>

#include <QFile>

#include "platform/image.h"
#include "shell/exit_dialogs.h"
#include "table/picture_resources.h"
#include "tests/core/table_frames.h"
#include "tests/harness/test_client.h"

namespace {

using namespace table_frames;

// Loads the resource into a scratch image and compares the two pictures, since a target does not
// tell which resource it was loaded from. The id must be numeric text: toInt turns anything else
// into 0.
bool ShowsPicture(Client& c, const platform::PictureTarget& target, const QString& id) {
  platform::Image probe(c.main.Pic1);
  table::LoadGifResource(c, id.toInt(), QStringLiteral("GIF"), probe);
  return target.GetPicture().Image() == probe.GetPicture().Image();
}

// Puts a history file in place, so that a later check for its absence proves a deletion.
void WriteHistory(Client& c) {
  QFile history(c.sys.appDir + QStringLiteral("/info.vr"));
  ASSERT_TRUE(history.open(QIODevice::WriteOnly));
  history.write("[juNum:1]\n");
}

// Follows one click on the exit dialog through to its end: the leave frame reaches the server, the
// connection closes, the history is deleted, and the window is minimized while the lobby is told
// to restore itself. The process lives on, ready for another table.
TEST(Leaving, ExitDialogSendsOneLeaveFrameAndGoesIdle) {
  SeatedAtFullTable s;
  ASSERT_TRUE(s.seated);
  harness::TestClient& t = s.t;
  Client& c = s.c;
  WriteHistory(c);
  c.core.GameRunning = true;
  shell::ShowExitDialog(c);
  EXPECT_TRUE(c.frmExit->form.Visible());
  EXPECT_TRUE(c.frmExit->Label2.Visible());
  // The server already has the frames from the login and seating, so the leave is counted from
  // here.
  const size_t before = t.ServerReceived().size();
  c.frmExit->pbCloseMe.Click();
  ASSERT_TRUE(t.TicksUntil([&] { return t.ServerReceived().size() > before; }, 40));
  // Ten more ticks give a second leave frame time to arrive; without them the count of one below
  // would prove little.
  t.Ticks(10);
  std::vector<QByteArray> leaves;
  for (size_t i = before; i < t.ServerReceived().size(); ++i)
    leaves.push_back(t.ServerReceived()[i]);
  ASSERT_EQ(leaves.size(), 1u);
  QByteArray expected(272, '\0');
  // Byte 3 is the low byte of the command and byte 6 the seat bit; the rest of the frame must be
  // zero, including the values and the echo bytes.
  expected[3] = 16;
  expected[6] = 4;
  EXPECT_EQ(leaves[0].toHex().toStdString(), expected.toHex().toStdString());
  EXPECT_EQ(c.main.Winsock1.State(), platform::sckClosed);
  EXPECT_FALSE(QFile::exists(c.sys.appDir + QStringLiteral("/info.vr")));
  EXPECT_EQ(c.main.form.WindowState(), vbMinimized);
  EXPECT_FALSE(c.frmExit->form.Visible());
  EXPECT_TRUE(ShowsPicture(c, c.main.AnNiu.at(2), c.table.ButtonGifIds[4]));
  EXPECT_TRUE(c.table.ButtonDown[2]);
  ASSERT_TRUE(s.lobby.Receive(1));
  EXPECT_EQ(s.lobby.Numbers().back(), static_cast<uint32_t>(platform::SC_RESTORE));
  EXPECT_FALSE(t.process.Ended());
}

// No TestLobby is created here, and that alone turns the same click into the end of the process.
// Kind 7 also means there is no connection to send a leave through.
TEST(Leaving, ExitWithoutConnectionOrLobby) {
  harness::TestClient t;
  t.Start(QStringLiteral("me$T$127.0.0.1$1$Table$7$"));
  Client& c = *t.client;
  shell::ShowExitDialog(c);
  EXPECT_FALSE(c.frmExit->Label2.Visible());  // between hands only the question
  c.frmExit->pbCloseMe.Click();
  EXPECT_TRUE(t.process.Ended());  // no lobby window to go back to
}

TEST(Leaving, ResetToIdleEmptiesTheTableAndIsHarmlessTwice) {
  harness::TestClient t;
  t.Start(QStringLiteral("me$T$127.0.0.1$1$Table$7$"));
  Client& c = *t.client;
  SeatTable(c);
  WriteHistory(c);
  c.Hero->Num.AddItem(QStringLiteral("1"));
  c.Score->State.at(5).AddItem(QStringLiteral("line"));
  c.Hero->form.Show();
  c.core.HandNo = 3;
  // The second round meets a table already empty, forms already hidden and a history file already
  // gone, and must end in the same state without failing.
  for (int round = 0; round < 2; ++round) {
    core::ResetToIdle(c);
    EXPECT_FALSE(QFile::exists(c.sys.appDir + QStringLiteral("/info.vr")));
    EXPECT_EQ(c.core.HandNo, 0);
    EXPECT_EQ(c.Hero->Num.ListCount(), 0);
    EXPECT_EQ(c.Score->State.at(5).ListCount(), 0);
    EXPECT_FALSE(c.Hero->form.Visible());
    for (int k = 0; k < 4; ++k) {
      EXPECT_TRUE(c.main.Nid.at(k).Caption().isEmpty());
      EXPECT_TRUE(c.main.Tou.at(k).GetPicture().IsEmpty());
      EXPECT_EQ(c.table.Players[k].SeatBit, 0);
      EXPECT_TRUE(c.core.PlayerInfo[k].NickName.isEmpty());
    }
    EXPECT_FALSE(c.main.lbwealth.Visible());
  }
}

// An empty text in the frame gives the built-in sentence; any other text is shown as it came, with
// markup left as plain characters. The other seats lose their player data and portraits, but their
// name captions stay so that the final table can still be viewed.
TEST(TableClosed, ShowsTheReasonKeepsTheNamesAndClosesTheConnection) {
  for (const auto& [text, shown] :
       {std::pair{QByteArray(),
                  QStringLiteral("一圈未打完,有用户退出已被扣分，请退出重新开始游戏!")},
        std::pair{core::ToGbk(QStringLiteral("<i>有人跑了</i>")),
                  QStringLiteral("<i>有人跑了</i>")}}) {
    harness::TestClient t;
    t.Start(QStringLiteral("me$T$127.0.0.1$1$Table$7$"));
    Client& c = *t.client;
    SeatTable(c);
    // Made visible first, so that finding it hidden afterwards shows that the message did it.
    c.main.OK.at(2).SetVisible(true);
    c.core.GameRunning = true;
    QByteArray closed = Frame(22);
    Put(closed, 16, text);
    // The handler blocks for two seconds on the test clock, so the difference is taken around the
    // dispatch alone.
    const qint64 slept = t.clock.SleptMs();
    Dispatch(c, closed);
    EXPECT_EQ(c.frmOtherExit->Label1.Caption(), shown);
    EXPECT_TRUE(c.frmOtherExit->form.Visible());
    EXPECT_TRUE(c.core.LeaveOnReady);
    EXPECT_FALSE(c.core.GameRunning);
    EXPECT_EQ(t.clock.SleptMs() - slept, 2000);
    EXPECT_EQ(c.main.Nid.at(2).Caption(), QStringLiteral("[] nick-a"));
    EXPECT_TRUE(c.core.PlayerInfo[2].NickName.isEmpty());
    EXPECT_TRUE(c.main.Tou.at(2).GetPicture().IsEmpty());
    EXPECT_FALSE(c.main.OK.at(2).Visible());
    // The own seat, index 0, keeps its player data, unlike seat 2 above.
    EXPECT_EQ(c.core.PlayerInfo[0].NickName, QStringLiteral("Me"));
    EXPECT_TRUE(c.Hero->form.Visible());
  }
}

TEST(TableClosed, ViewingTheTableThenBackToTheLobby) {
  harness::TestClient t;
  harness::TestLobby lobby;
  t.Start(QStringLiteral("me$T$127.0.0.1$1$Table$7$"));
  Client& c = *t.client;
  SeatTable(c);
  Dispatch(c, Frame(22));
  c.core.GameRunning = true;  // neither button acts while a game runs
  c.frmOtherExit->imgCancel.Click();
  c.frmOtherExit->imgOK.Click();
  EXPECT_TRUE(c.frmOtherExit->form.Visible());
  c.core.GameRunning = false;
  // The closing message has already set this flag. Clearing it shows that the click on imgCancel
  // sets it too.
  c.core.LeaveOnReady = false;
  c.frmOtherExit->imgCancel.Click();
  EXPECT_TRUE(c.core.LeaveOnReady);
  EXPECT_FALSE(c.frmOtherExit->form.Visible());
  // Cancel hides just the dialog: the names are still on the table, whereas imgOK below empties
  // them.
  EXPECT_EQ(c.main.Nid.at(1).Caption(), QStringLiteral("[] nick-b"));

  // The dialog was hidden by the cancel, so it is opened again for the other button. That one
  // resets the table, minimizes the window and hands over to the lobby, with the process still
  // running.
  shell::ShowOtherExit(c, QStringLiteral("again"));
  c.frmOtherExit->imgOK.Click();
  EXPECT_EQ(c.main.form.WindowState(), vbMinimized);
  EXPECT_TRUE(c.main.Nid.at(1).Caption().isEmpty());
  ASSERT_TRUE(lobby.Receive(1));
  EXPECT_EQ(lobby.Numbers().back(), static_cast<uint32_t>(platform::SC_RESTORE));
  EXPECT_FALSE(t.process.Ended());
}

}  // namespace
