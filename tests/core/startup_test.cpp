// Start-up as the lobby and the server see it: the command line, the second copy, the
// screen fit, the connect and the login frame.

#include <gtest/gtest.h>

#include <QFile>
#include <algorithm>

#include "platform/instance_lock.h"
#include "tests/harness/test_client.h"

namespace {

using harness::TestClient;
using harness::TestLobby;

// Starts a client from a `$`-separated line and checks what the user, the lobby and the practice
// server get from it. Each test builds its own TestClient, sets up whatever must exist beforehand
// (server script, lobby, lock, failing sound device) and only then calls Start, because the line
// is judged inside that call. Where the start goes ahead, ticks carry the client on to its
// messages and the login frame. Where it is refused, the tests look at the dialog, the socket and
// the lobby instead.
const QString kLoginScript =
    QStringLiteral("accept within=5000\nexpect cmd=18 len=272 within=5000\n");

// Byte 3 holds the command, the account starts at 16 and the token at 32. Each replace swaps five
// bytes for five, so the frame stays 272 long; a text of another length needs its own count, or
// everything behind it shifts.
QByteArray ExpectedLogin() {
  QByteArray frame(272, '\0');
  frame[3] = 18;
  frame[14] = 1;
  frame.replace(16, 5, "alice");
  frame.replace(32, 5, "T0K3N");
  return frame;
}

TEST(StartUp, ConnectsTellsTheLobbyAndSendsTheLoginFrameOnce) {
  TestClient t;
  TestLobby lobby;
  t.Serve(kLoginScript);
  t.Start(t.DirectLine() + QStringLiteral("h$0$u$p$0$Velora山庄$"));
  ASSERT_FALSE(t.process.Ended());
  EXPECT_EQ(t.client->main.Sysmsg.at(0).List(0), QStringLiteral("正在连接服务器..."));
  EXPECT_TRUE(t.client->main.form.Visible());

  // Three ticks: the lobby has heard nothing yet; the fourth posts 22 and sends the frame.
  t.Ticks(3);
  // The minimize command is already there from the start itself; 22 is what must not have come
  // yet.
  EXPECT_TRUE(lobby.Numbers() == std::vector<uint32_t>{platform::SC_MINIMIZE});
  // Has to stop the test on failure, since front() below needs at least one frame.
  ASSERT_TRUE(t.TicksUntil([&] { return !t.ServerReceived().empty(); }, 20));
  t.TicksUntil([&] { return lobby.Numbers().size() >= 2; }, 5);
  EXPECT_EQ(lobby.Numbers().back(), 22u);
  EXPECT_EQ(t.ServerReceived().front(), ExpectedLogin());

  // Nothing else goes out before the server answers.
  t.Ticks(40);
  EXPECT_EQ(t.ServerReceived().size(), 1u);
  EXPECT_TRUE(t.server.Finished()) << t.server.FailureText().toStdString();
}

TEST(StartUp, BlankLineRefusesToStartWithoutTouchingTheLobby) {
  // A null string and one of spaces alone both count as blank, and each gets a fresh client.
  for (const QString& line : {QString(), QStringLiteral("    ")}) {
    TestClient t;
    TestLobby lobby;
    t.Start(line);
    EXPECT_TRUE(t.process.Ended());
    ASSERT_EQ(t.dialogs.shown.size(), 1u);
    EXPECT_EQ(t.dialogs.shown[0].prompt, QStringLiteral("本游戏需从游戏大厅中启动！"));
    EXPECT_EQ(t.dialogs.shown[0].title, QStringLiteral("警告"));
    // Gives a late message or connect the chance to show up before the checks that there is none.
    t.Ticks(2);
    EXPECT_TRUE(lobby.Messages().empty());
    EXPECT_EQ(t.client->main.Winsock1.State(), platform::sckClosed);
  }
}

TEST(StartUp, SecondCopyEndsWithItsMessage) {
  TestClient t;
  platform::InstanceLock first;
  // The test itself plays the first copy, so it must hold the lock under the client's name before
  // Start runs.
  ASSERT_TRUE(first.Acquire(QStringLiteral("dunmere-table")));
  t.Serve(kLoginScript);
  t.Start(t.DirectLine());
  EXPECT_TRUE(t.process.Ended());
  ASSERT_EQ(t.dialogs.shown.size(), 1u);
  EXPECT_EQ(t.dialogs.shown[0].prompt, QStringLiteral(" Dunmere麻将游戏已经运行！"));
  EXPECT_EQ(t.dialogs.shown[0].title, QStringLiteral("警告"));
  // A refused second copy must not release the lock of the one already running.
  EXPECT_TRUE(first.Held());
}

TEST(StartUp, AnUnsafeWindowsFolderEndsWithItsOwnMessage) {
  TestClient t;
  // Open to other users: anyone could stand in for the lobby there.
  ASSERT_TRUE(QFile::setPermissions(t.folder.Path(), QFile::ReadOwner | QFile::WriteOwner |
                                                         QFile::ExeOwner | QFile::WriteOther |
                                                         QFile::ReadOther | QFile::ExeOther));
  t.Serve(kLoginScript);
  t.Start(t.DirectLine());
  EXPECT_TRUE(t.process.Ended());
  ASSERT_EQ(t.dialogs.shown.size(), 1u);
  EXPECT_TRUE(t.dialogs.shown[0].prompt.contains(QStringLiteral("open to other users")))
      << t.dialogs.shown[0].prompt.toStdString();
  // This is the second copy's wording: a refused folder must not be reported as a game already
  // running.
  EXPECT_FALSE(t.dialogs.shown[0].prompt.contains(QStringLiteral("已经运行")));
  EXPECT_EQ(t.client->main.Winsock1.State(), platform::sckClosed);
}

TEST(StartUp, BadFieldsFailWithoutAConnection) {
  // Each line spoils one field: a port of 40000, a port and a connection kind that are not
  // numbers, a kind with trailing text, and an account outside ASCII. Unlike a blank line, these
  // end the client without a dialog.
  for (const QString& line : {QStringLiteral("alice$T$127.0.0.1$40000$Table$0$"),
                              QStringLiteral("alice$T$127.0.0.1$port$Table$0$"),
                              QStringLiteral("alice$T$127.0.0.1$6000$Table$zero$"),
                              QStringLiteral("alice$T$127.0.0.1$6000$Table$12x"),
                              QStringLiteral("南京$T$127.0.0.1$6000$Table$0$")}) {
    TestClient t;
    t.Start(line);
    EXPECT_TRUE(t.process.Ended()) << line.toStdString();
    EXPECT_TRUE(t.dialogs.shown.empty());
    EXPECT_EQ(t.client->main.Winsock1.State(), platform::sckClosed);
  }
}

TEST(StartUp, ABadFieldStillRestoresTheLobbyNamedBeforeIt) {
  struct Case {
    const char* line;
    bool restored;  // the lobby's caption was read before the bad field
  };
  // The caption is the twelfth field. In the first two lines the bad field (x, y) comes after it,
  // so the lobby is known and gets restored; in the third the port, field four, fails first and no
  // lobby has been named.
  for (const Case& k :
       {Case{"alice$T$127.0.0.1$1$Table$7$h$0$u$p$0$Velora山庄$r$x$0$", true},
        Case{"alice$T$127.0.0.1$1$Table$7$h$0$u$p$0$Velora山庄$r$1$y$", true},
        Case{"alice$T$127.0.0.1$port$Table$7$h$0$u$p$0$Velora山庄$r$1$0$", false}}) {
    TestClient t;
    TestLobby lobby;
    t.Start(QString::fromUtf8(k.line));
    EXPECT_TRUE(t.process.Ended()) << k.line;
    // Asks for a message only where one is due; the port case has none to wait for.
    if (k.restored) lobby.Receive(1);
    const auto numbers = lobby.Numbers();
    const bool restored = std::find(numbers.begin(), numbers.end(),
                                    static_cast<uint32_t>(platform::SC_RESTORE)) != numbers.end();
    EXPECT_EQ(restored, k.restored) << k.line;
  }
}

TEST(StartUp, FitsTheWindowToTheScreen) {
  struct Case {
    int w, h;
    double scale;
    double formW, formH, picLeft, picTop;
  };
  // A larger screen does not enlarge the table: at 1280x1024 the form is 1024+16 by 768+28, with
  // the picture 8 in and 20 down. A smaller one shrinks both axes by the tighter ratio, 600/768 =
  // 0.78125, which a double holds exactly, so EXPECT_EQ is enough.
  for (const Case& k :
       {Case{1024, 768, 1.0, 1024, 768, 0, 0}, Case{1280, 1024, 1.0, 1040, 796, 8, 20},
        Case{1024, 600, 0.78125, 1024, 600, 0, 0}}) {
    TestClient t(k.w, k.h);
    t.Serve(kLoginScript);
    t.Start(t.DirectLine());
    const Client& c = *t.client;
    EXPECT_EQ(c.table.ScaleX, k.scale) << k.w << "x" << k.h;
    EXPECT_EQ(c.table.ScaleY, k.scale);
    EXPECT_EQ(c.main.form.Width(), k.formW);
    EXPECT_EQ(c.main.form.Height(), k.formH);
    EXPECT_EQ(c.main.Pic1.Left(), k.picLeft);
    EXPECT_EQ(c.main.Pic1.Top(), k.picTop);
  }
}

TEST(StartUp, LongTableCaptionIsShownSmaller) {
  const auto captionSize = [](const QString& caption) {
    TestClient t;
    // Kind 7 lays out the table without connecting, so no server script is needed.
    t.Start("u$t$127.0.0.1$1$" + caption + "$7$");
    EXPECT_EQ(t.client->main.Location.Caption(), caption);
    return t.client->main.Location.FontSize();
  };
  // Ten characters still get the full size; the eleventh costs two steps.
  EXPECT_EQ(captionSize(QStringLiteral("0123456789A")),
            captionSize(QStringLiteral("0123456789")) - 2);
}

TEST(StartUp, RobotModeTakesItsCaptionTurnTimeAndLobby) {
  TestClient t;
  TestLobby robotLobby(QStringLiteral("LobbyX"));
  t.Serve(kLoginScript);
  // The eleventh field is 1 here and 0 in the other full lines; the lobby's title and the window's
  // caption follow it.
  t.Start(QStringLiteral("alice$T$127.0.0.1$%1$Table$0$0.0.0.0$0$$$1$LobbyX$RobotWin$0$0$")
              .arg(t.port));
  EXPECT_EQ(t.client->main.form.Caption(), QStringLiteral("RobotWin"));
  EXPECT_EQ(t.client->play.ActionTime, 1);
  EXPECT_EQ(t.client->core.start.LobbyTitle, QStringLiteral("LobbyX"));
  ASSERT_TRUE(t.TicksUntil([&] { return !t.ServerReceived().empty(); }));
  robotLobby.Receive(2);
  // Compares the whole list, so the order counts too: minimize first, then 22.
  EXPECT_EQ(robotLobby.Numbers(), (std::vector<uint32_t>{platform::SC_MINIMIZE, 22}));
}

TEST(StartUp, WithoutASoundDeviceTheClientStartsSilently) {
  TestClient t;
  // Must be set before Start, which is when the device is opened.
  t.sound.SetFailing(platform::RecordingSoundDevice::Op::Open);
  t.Start(QStringLiteral("u$t$127.0.0.1$1$T$7$"));
  EXPECT_FALSE(t.process.Ended());
  EXPECT_FALSE(t.client->shell.SoundOn);
  EXPECT_TRUE(t.sound.PlayedFiles().isEmpty());
}

TEST(StartUp, MusicLoopsWhenSoundIsOn) {
  TestClient t;
  t.Start(QStringLiteral("u$t$127.0.0.1$1$T$7$"));
  EXPECT_TRUE(t.sound.Looping());
  // One entry only: looping does not play the file anew for each round.
  EXPECT_EQ(t.sound.PlayedFiles(), QStringList{QStringLiteral("majiang.wav")});
  EXPECT_EQ(t.sound.Volume(), 0);
}

}  // namespace
