// The login and reconnect results, the echo bytes and the gold changes, as the server sends
// them.

#include <gtest/gtest.h>

#include "core/commands.h"
#include "core/gbk.h"
#include "tests/core/table_frames.h"
#include "tests/harness/test_client.h"

namespace {

using harness::TestClient;
using harness::TestLobby;

using table_frames::Dispatch;

// A zeroed 272-byte server frame with the command in byte 3. The echo must be two bytes long,
// since replacing two bytes with more or fewer would change the frame's length.
QByteArray Frame(int cmd, const QByteArray& echo = QByteArray(2, '\0')) {
  QByteArray frame(272, '\0');
  frame[3] = static_cast<char>(cmd);
  frame.replace(260, 2, echo);
  return frame;
}

// The result code sits in byte 15: 1 is accepted, 2 and 3 are the refusals tested below. The other
// arguments fill the setting bytes 8, 9 and 11.
QByteArray LoginReply(int result, int byte8 = 0, int byte9 = 0, int byte11 = 4) {
  QByteArray f = Frame(core::CmdLogin, QByteArray::fromHex("ABCD"));
  f[8] = static_cast<char>(byte8);
  f[9] = static_cast<char>(byte9);
  f[11] = static_cast<char>(byte11);
  f[15] = static_cast<char>(result);
  return f;
}

// A started client with a test lobby beside it. The constructor's body runs once all members are
// built, so the lobby exists before the client starts.
struct Started {
  Started() {
    t.Start(QStringLiteral("alice$T$127.0.0.1$1$Table$7$"));
    t.Ticks(2);
  }
  // Must stay declared before c, which is bound to this object's client.
  TestClient t;
  TestLobby lobby;
  Client& c = *t.client;
};

TEST(LoginResult, AcceptedLogsInAndStartsTheKeepAlive) {
  Started s;
  QByteArray reply = LoginReply(1, 1, 3, 0x1F);
  const QByteArray page = "http://127.0.0.1:9/top?x=1#f";
  // Overwrites as many bytes as the address has, so the frame keeps its length and the bytes after
  // the address stay zero.
  reply.replace(16, page.size(), page);
  Dispatch(s.c, reply);
  s.t.Ticks(2);
  EXPECT_TRUE(s.c.core.LoggedIn);
  EXPECT_TRUE(s.c.core.ReconnectAllowed);
  EXPECT_EQ(s.lobby.Numbers().back(), 771u);
  EXPECT_EQ(s.c.main.Sysmsg.at(0).List(0), QStringLiteral("连接服务器成功！"));
  EXPECT_TRUE(s.c.main.Sysmsg.at(1).List(0).startsWith(QStringLiteral("欢迎进入Dunmere麻将 ")));
  EXPECT_EQ(s.c.play.ActionTime, 30);
  EXPECT_EQ(s.c.play.TimeoutLimit, 3);
  EXPECT_FALSE(s.c.table.FlightEnabled);
  EXPECT_TRUE(s.c.main.TimerKeepAlive.Enabled());
  EXPECT_EQ(s.c.main.WebBrowser1.LocationURL(), QString::fromLatin1(page));
  EXPECT_TRUE(s.c.main.WebBrowser1.Visible());
  // The suffix goes onto the path, so the query and the fragment stay as they were.
  EXPECT_EQ(s.c.shell.ShuffleUrl, QStringLiteral("http://127.0.0.1:9/top.gamead?x=1#f"));
}

// The login reply must unload the notice as well as hide it, hence the check of Loaded next to
// that of Visible.
TEST(LoginResult, TheNoticeOfAnEndedTableDoesNotStayOverTheNext) {
  Started s;
  Dispatch(s.c, Frame(core::CmdTableClosed));
  ASSERT_TRUE(s.c.frmOtherExit->form.Visible());
  Dispatch(s.c, LoginReply(1));
  EXPECT_FALSE(s.c.frmOtherExit->form.Visible());
  EXPECT_FALSE(s.c.frmOtherExit->Loaded);
}

// An empty text, a bare word, two other schemes and an http address without a host: for none of
// them may the browser control even be created.
TEST(LoginResult, OnlyAWebAddressIsNavigated) {
  for (const QByteArray& page : {QByteArray(), QByteArray("page"), QByteArray("file:///etc/passwd"),
                                 QByteArray("javascript:alert(1)"), QByteArray("http://")}) {
    // A fresh client for each page, so that a browser created by one page could not show up in the
    // checks of the next.
    Started s;
    QByteArray reply = LoginReply(1, 0, 0, 0);
    reply.replace(16, page.size(), page);
    Dispatch(s.c, reply);
    EXPECT_EQ(s.c.play.ActionTime, 0);
    EXPECT_FALSE(s.c.main.WebBrowser1.Created()) << page.toStdString();
    EXPECT_FALSE(s.c.main.WebBrowser1.Visible());
    EXPECT_TRUE(s.c.shell.ShuffleUrl.isEmpty());
  }
}

// Both refusals take the same way out and differ only in the logged text.
TEST(LoginResult, RefusedTellsTheLobbyRestoresItAndEnds) {
  for (const auto& [result, text] : std::vector<std::pair<int, QString>>{
           {2, QStringLiteral("启动游戏失败，请重新在大厅就座后进入游戏！")},
           {3, QStringLiteral("验证错误，请重新登陆游戏！")}}) {
    Started s;
    Dispatch(s.c, LoginReply(result));
    s.lobby.Receive(2);  // 22, then the restore
    EXPECT_EQ(s.c.main.Sysmsg.at(0).List(0), text);
    const auto numbers = s.lobby.Numbers();
    // Guards the index below: the size is unsigned, so size() - 2 would wrap round to a huge
    // number with fewer than two messages.
    ASSERT_GE(numbers.size(), 2u);
    // Counted from the end, because the lobby may have received other messages while the client
    // started.
    EXPECT_EQ(numbers[numbers.size() - 2], 22u);
    EXPECT_EQ(numbers.back(), static_cast<uint32_t>(platform::SC_RESTORE));
    EXPECT_TRUE(s.t.process.Ended());
  }
}

// Three frames in a row: 1234 is kept, the 5678 of the reconnect result is passed over, and 9ABC
// from the next frame is kept again.
TEST(Dispatcher, EchoBytesFollowEveryFrameButTheReconnectResult) {
  Started s;
  Dispatch(s.c, Frame(200, QByteArray::fromHex("1234")));  // unassigned: still kept
  EXPECT_EQ(s.c.core.frames.EchoBytes, (std::array<uint8_t, 2>{0x12, 0x34}));
  QByteArray reconnected = Frame(core::CmdReconnectResult, QByteArray::fromHex("5678"));
  // Result 1 in byte 15 means the reconnect succeeded; the next test leaves it at 0 for the
  // failure.
  reconnected[15] = 1;
  Dispatch(s.c, reconnected);
  EXPECT_EQ(s.c.core.frames.EchoBytes, (std::array<uint8_t, 2>{0x12, 0x34}));
  EXPECT_TRUE(s.c.core.Reconnected);
  EXPECT_EQ(s.c.main.Sysmsg.at(0).List(0), QStringLiteral("正在重连服务器，请等待...！"));
  Dispatch(s.c, Frame(0, QByteArray::fromHex("9ABC")));
  EXPECT_EQ(s.c.core.frames.EchoBytes, (std::array<uint8_t, 2>{0x9A, 0xBC}));
}

// The plain frame is already the failure, as its byte 15 is zero. Exactly one box may appear
// before the client ends.
TEST(Dispatcher, FailedReconnectShowsItsBoxAndEnds) {
  Started s;
  Dispatch(s.c, Frame(core::CmdReconnectResult));
  ASSERT_EQ(s.t.dialogs.shown.size(), 1u);
  EXPECT_EQ(s.t.dialogs.shown[0].prompt, QStringLiteral("重连服务器失败，退出后请重新入座！"));
  EXPECT_TRUE(s.t.process.Ended());
}

// Byte 16 holds the direction, 1 for a loss, bytes 17 to 24 the amount, and the account follows
// from byte 25 in GBK.
QByteArray GoldChange(int cmd, bool loss, uint64_t amount, const QString& account = {}) {
  QByteArray f = Frame(cmd);
  f[16] = loss ? 1 : 0;
  // Lowest byte first: 10000 is 0x2710, so byte 17 gets 0x10 and byte 18 gets 0x27.
  for (int i = 0; i < 8; ++i) f[17 + i] = static_cast<char>((amount >> (8 * i)) & 0xFF);
  const QByteArray name = core::ToGbk(account);
  f.replace(25, name.size(), name);
  return f;
}

// 300 + 10000 gives 10300; taking 500000 from that would go negative, so the balance stops at 0
// and the caption follows.
TEST(Gold, ChangesAddUpAndNeverGoBelowZero) {
  Started s;
  s.c.core.PlayerInfo[0].Gold = 300;
  Dispatch(s.c, GoldChange(core::CmdMyGoldChange, false, 10000));
  EXPECT_EQ(s.c.main.Cash.at(0).Caption(), QStringLiteral("10300金币"));
  Dispatch(s.c, GoldChange(core::CmdMyGoldChange, true, 500000));
  EXPECT_EQ(s.c.core.PlayerInfo[0].Gold, 0);
  EXPECT_EQ(s.c.main.Cash.at(0).Caption(), QStringLiteral("0金币"));
}

// The frame names no seat, only the account. The name mixes Chinese and Latin letters, so it
// matches only if its GBK bytes are decoded properly.
TEST(Gold, AnotherPlayersChangeFindsTheSeatByAccount) {
  Started s;
  s.c.core.PlayerInfo[2].UserName = QStringLiteral("南京bob");
  s.c.core.PlayerInfo[2].Gold = 100;
  Dispatch(s.c, GoldChange(core::CmdOtherGoldChange, false, 50, QStringLiteral("南京bob")));
  EXPECT_EQ(s.c.main.Cash.at(2).Caption(), QStringLiteral("150金币"));
  // Neither an unknown account nor an empty one may change a balance. If blank names were
  // compared, the empty account would match a seat without a name and give it a caption.
  Dispatch(s.c, GoldChange(core::CmdOtherGoldChange, false, 50, QStringLiteral("nobody")));
  Dispatch(s.c, GoldChange(core::CmdOtherGoldChange, false, 50, QString()));  // seat 1: no name
  EXPECT_EQ(s.c.core.PlayerInfo[2].Gold, 150);
  EXPECT_TRUE(s.c.main.Cash.at(1).Caption().isEmpty());
  EXPECT_TRUE(s.c.main.Cash.at(3).Caption().isEmpty());
}

}  // namespace
