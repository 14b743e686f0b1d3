// The lobby stand-in as a user runs it: a real process that starts a recording client.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <memory>

#include "platform/window_link.h"
#include "tests/harness/process_fixture.h"
#include "tests/helpers/link_test_support.h"
#include "tools/practice-server/event_wait.h"

namespace {

using harness::RunningProgram;
using link_test::LinkTest;
using link_test::PeerProgram;

// Adjacent string literals are joined at compile time, so DUNMERE_BUILD_DIR has to expand to a
// quoted string.
const QString StandIn = QStringLiteral(DUNMERE_BUILD_DIR "/lobby-standin");

class LobbyStandInTest : public LinkTest {
 protected:
  void SetUp() override {
    LinkTest::SetUp();
    argsFile_ = root_.filePath(QStringLiteral("args.txt"));
    client_ = root_.filePath(QStringLiteral("client.sh"));
    // The client records its arguments, opens its pid window and tells the lobby 1127.
    QFile script(client_);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1'\n"
                                "exec '%2' serve @pid 'Velora山庄' 1127\n")
                     .arg(argsFile_, PeerProgram())
                     .toUtf8());
    script.close();
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  }

  // A --client among `args` wins over the recording client.
  std::unique_ptr<RunningProgram> StartStandIn(const QStringList& args) {
    return std::make_unique<RunningProgram>(
        StandIn, QStringList{QStringLiteral("--client"), client_} + args);
  }
  // The client's arguments, one a line, once it has written them.
  QString ClientArguments() {
    QFile file(argsFile_);
    // The shell creates the file before printf fills it, so waiting for its existence would not be
    // enough. If the wait runs out, the text returned is empty or partial and the caller's
    // comparison fails.
    practice::ProcessEventsUntil([&] { return file.size() > 0; }, BoundMs);
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
  }

  QString argsFile_;
  QString client_;
};

TEST_F(LobbyStandInTest, StartsTheClientWithItsCommandLineAsOneArgument) {
  struct Case {
    const char* name;
    QStringList args;
    QString line;
  };
  // --robot stands alone and takes no value; it shows up as the 1 after pw-77c2 in the expected
  // line.
  const QStringList all = {"--user",
                           "alice",
                           "--token",
                           "tok-8e1f",
                           "--host",
                           "10.0.0.1",
                           "--port",
                           "7001",
                           "--table",
                           "三号桌",
                           "--proxy-type",
                           "5",
                           "--proxy-host",
                           "10.0.0.9",
                           "--proxy-port",
                           "1080",
                           "--proxy-user",
                           "bob",
                           "--proxy-password",
                           "pw-77c2",
                           "--robot",
                           "--lobby-title",
                           "机器人大厅",
                           "--robot-caption",
                           "机器人",
                           "--item-enable",
                           "1",
                           "--item-param",
                           "9"};
  // A table line has 15 fields, each followed by "$", and an option not given leaves its default
  // or an empty field. Watch mode has six fields and no "$" at the end: 4242 stands where the
  // proxy type would be. --caption also fills the twelfth field, the lobby title, when
  // --lobby-title is not given.
  const std::vector<Case> cases = {
      {"defaults", {}, "player1$$127.0.0.1$7000$1号桌$0$$0$$$0$Velora山庄$$0$0$"},
      {"every field", all,
       "alice$tok-8e1f$10.0.0.1$7001$三号桌$5$10.0.0.9$1080$bob$pw-77c2$1$机器人大厅$机器人$1$9$"},
      {"watch mode",
       {"--user", "carol", "--token", "tok-8e1f", "--port", "7002", "--watch", "4242"},
       "carol$tok-8e1f$127.0.0.1$7002$1号桌$4242"},
      {"own caption, told to the client",
       {"--caption", "大厅"},
       "player1$$127.0.0.1$7000$1号桌$0$$0$$$0$大厅$$0$0$"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A file left from the case before would satisfy ClientArguments at once, with the old line.
    QFile::remove(argsFile_);
    const auto standIn = StartStandIn(c.args);
    ASSERT_TRUE(standIn->Heard("client started, pid ", 1, BoundMs))
        << standIn->Output().toStdString();
    // The script ends each argument with a newline, so a command line split in two would give a
    // second line and fail here.
    EXPECT_EQ(ClientArguments(), c.line + u'\n');
    standIn->Write("quit\n");
    ASSERT_TRUE(standIn->Ended(BoundMs));
    EXPECT_EQ(standIn->ExitCode(), 0);
    // The secrets never reach the output, also not in the echoed line.
    const QByteArray& output = standIn->Output();
    EXPECT_FALSE(output.contains("tok-8e1f")) << output.toStdString();
    EXPECT_FALSE(output.contains("pw-77c2")) << output.toStdString();
  }
}

TEST_F(LobbyStandInTest, EchoedLineShowsSecretsAsStars) {
  const auto standIn = StartStandIn({"--token", "tok", "--proxy-password", "pw"});
  // Three stars stand for both "tok" and "pw", so the echo does not give away a secret's length.
  // The empty proxy user just before the password stays empty.
  ASSERT_TRUE(standIn->Heard(
      "client.sh player1$***$127.0.0.1$7000$1号桌$0$$0$$***$0$Velora山庄$$0$0$", 1, BoundMs))
      << standIn->Output().toStdString();
}

TEST_F(LobbyStandInTest, PrintsMessagesItReceivesAndSendsWhatItIsTold) {
  const auto standIn = StartStandIn({});
  // The client's first message shows that its window is open.
  ASSERT_TRUE(standIn->Heard("message 1127 (0x467) wParam 0 lParam 0", 1, BoundMs))
      << standIn->Output().toStdString();
  // The time, such as 12:34:56.789, must begin a line; a match in the middle of one does not
  // count.
  EXPECT_TRUE(QString::fromUtf8(standIn->Output())
                  .contains(QRegularExpression(
                      QStringLiteral("(^|\\n)\\d\\d:\\d\\d:\\d\\d\\.\\d\\d\\d message 1127 "))));

  ASSERT_TRUE(platform::SendMessageA(QStringLiteral("Velora山庄"), platform::WM_SYSCOMMAND,
                                     platform::SC_MINIMIZE, 0));
  EXPECT_TRUE(standIn->Heard(
      "message 274 (0x112) wParam 61472 lParam 0 [WM_SYSCOMMAND SC_MINIMIZE]", 1, BoundMs));

  // One command carries two messages split at "|". The client answers each with a "got" line,
  // which shows that both arrived and that they were separate.
  standIn->Write("send 22|771\n");
  EXPECT_TRUE(standIn->Heard("got 22 0 0", 1, BoundMs));
  EXPECT_TRUE(standIn->Heard("got 771 0 0", 1, BoundMs));
  standIn->Write("send 1024\n");
  ASSERT_TRUE(standIn->Heard("client exited with code 7", 1, BoundMs))
      << standIn->Output().toStdString();
  ASSERT_TRUE(standIn->Ended(BoundMs));
  EXPECT_EQ(standIn->ExitCode(), 7);
}

TEST_F(LobbyStandInTest, RefusesWhatCannotStart) {
  struct Case {
    const char* name;
    QStringList args;
    int exitCode;
  };
  // Code 2 is for a field that would break the command line: "$" separates fields, and a blank
  // would split the argument. Code 1 is for a client that cannot be started.
  const std::vector<Case> cases = {
      {"a \"$\" in a field", {"--user", "a$b"}, 2},
      {"a blank in a field", {"--table", "table 3"}, 2},
      {"no such client", {"--client", "/nonexistent/dunmere-table"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto standIn = StartStandIn(c.args);
    ASSERT_TRUE(standIn->Ended(BoundMs));
    EXPECT_EQ(standIn->ExitCode(), c.exitCode) << standIn->Output().toStdString();
    // The recording client writes this file first thing, so its absence shows that no client ran.
    // No case creates it, so nothing has to be removed between them.
    EXPECT_FALSE(QFile::exists(argsFile_));
  }
}

TEST_F(LobbyStandInTest, HelpExplainsEveryOption) {
  // Started directly rather than through StartStandIn, because the help needs no client.
  RunningProgram standIn(StandIn, {QStringLiteral("--help")});
  ASSERT_TRUE(standIn.Ended(BoundMs));
  const QByteArray& help = standIn.Output();
  for (const char* option :
       {"--caption",     "--client",         "--user",       "--token",       "--host",
        "--port",        "--table",          "--proxy-type", "--proxy-host",  "--proxy-port",
        "--proxy-user",  "--proxy-password", "--robot",      "--lobby-title", "--robot-caption",
        "--item-enable", "--item-param",     "--watch",      "send",          "quit"}) {
    EXPECT_TRUE(help.contains(option)) << option;
  }
}

}  // namespace
