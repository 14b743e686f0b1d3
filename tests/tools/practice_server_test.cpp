/*
 * Checks the practice server at three levels: the script parser alone, the server inside the test
 * process, and the standalone program. In the process, a script is loaded, a plain socket plays
 * the client, and the outcome is read from the server's state, its kept frames and its log. Server
 * and client share one thread there, so bytes move only while events are processed, and script
 * times pass only when the test clock is advanced. The standalone tests use a real process and
 * judge it by its exit code, error output and log file.
 */
#include <gtest/gtest.h>

#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <initializer_list>
#include <utility>

#include "platform/clock.h"
#include "tools/practice-server/event_wait.h"
#include "tools/practice-server/gbk.h"
#include "tools/practice-server/server.h"

namespace {

using practice::ProcessEventsUntil;

// Length of a whole frame. The tests below rely on this layout, high byte first: cmd at 2-3, a at
// 5, seat at 6, b at 7, v0 to v3 at 8-15 and echo at 260-261.
constexpr int FrameBytes = 272;

// A frame written byte by byte, as the client would.
QByteArray Frame(std::initializer_list<std::pair<int, int>> bytes) {
  // Bytes not listed stay zero, so a frame built with {{3, 18}} has cmd 18 and nothing else set.
  QByteArray frame(FrameBytes, '\0');
  for (auto [at, value] : bytes) frame[at] = static_cast<char>(value);
  return frame;
}

// Goes through unsigned char so that 0xFE reads as 254 and not as -2 where char is signed.
int At(const QByteArray& frame, int at) { return static_cast<unsigned char>(frame[at]); }

// The in-process server on the test clock, with a plain socket for the client.
class PracticeServerTest : public ::testing::Test {
 protected:
  // Before the members: they are Qt objects.
  static void SetUpTestSuite() { practice::EnsureApplication(); }

  void SetUp() override {
    // Set before Start, so the log also holds the line about listening.
    server.OnLog = [this](const QString& line) { log << line; };
  }

  // Loads the script, listens and connects the client.
  void Start(const char* script) {
    ASSERT_TRUE(server.LoadScript(QString::fromUtf8(script))) << server.FailureText().toStdString();
    // The system picks a free port; 0 means that listening failed.
    const quint16 port = server.Listen();
    ASSERT_NE(port, 0);
    client.connectToHost(QHostAddress::LocalHost, port);
    ASSERT_TRUE(
        ProcessEventsUntil([&] { return client.state() == QAbstractSocket::ConnectedState; }));
  }

  // Ends a wait on either outcome, so a failed script is reported at once with its text instead of
  // running into the time limit. Tests therefore check Finished afterwards.
  bool Done() const { return server.Finished() || server.Failed(); }

  // What the client has received, once it holds `size` bytes.
  QByteArray ClientReads(int size) {
    ProcessEventsUntil([&] {
      // Reading empties the socket, so pieces are gathered in inbox across calls. It is not
      // cleared: a later call returns the earlier bytes too. If the wait runs out, the result is
      // shorter than asked for.
      inbox += client.readAll();
      return inbox.size() >= size;
    });
    return inbox;
  }

  std::string Failure() const { return server.FailureText().toStdString(); }

  platform::TestClock clock;
  // Built from clock, so clock has to be declared first; it then also outlives the server.
  practice::Server server{clock};
  QTcpSocket client;
  QByteArray inbox;
  QStringList log;
};

TEST_F(PracticeServerTest, ExpectsAndSendsFramesByTheirFields) {
  Start(R"(accept
# a comment line
expect cmd=18 seat=4 v0=-2 v3=256 hex@16=4142 echo=ABCD len=272   # trailing comment
send cmd=0x105 a=1 seat=8 b=2 v0=300 v3=-2 hex@20=FF01 text@30="你好 x" echo=ABCD
)");
  // The fields written out by hand: v0=-2 is FF FE at 8-9, v3=256 is 01 00 at 14-15, and hex 4142
  // is "AB" at 16.
  client.write(Frame({{3, 18},
                      {6, 4},
                      {8, 0xFF},
                      {9, 0xFE},
                      {14, 1},
                      {16, 'A'},
                      {17, 'B'},
                      {260, 0xAB},
                      {261, 0xCD}}));
  ASSERT_TRUE(ProcessEventsUntil([&] { return Done(); })) << log.join('\n').toStdString();
  EXPECT_TRUE(server.Finished()) << Failure();
  ASSERT_EQ(server.Received().size(), 1u);
  EXPECT_EQ(At(server.Received()[0], 3), 18);

  const QByteArray got = ClientReads(FrameBytes);
  ASSERT_EQ(got.size(), FrameBytes);
  // cmd=0x105 fills both its bytes, 1 and 5. v0=300 is 1 * 256 + 44, and v3=-2 is again FF FE.
  QByteArray want = Frame({{2, 1},
                           {3, 5},
                           {5, 1},
                           {6, 8},
                           {7, 2},
                           {8, 1},
                           {9, 44},
                           {14, 0xFF},
                           {15, 0xFE},
                           {20, 0xFF},
                           {21, 1},
                           {260, 0xAB},
                           {261, 0xCD}});
  const QByteArray text = practice::EncodeGbk(QString::fromUtf8("你好 x"));
  // Fixes the encoder's result by hand, so the frame check below does not merely compare the
  // encoder with itself. Two bytes for each Chinese character and one each for the blank and the x
  // make six, at 30-35.
  ASSERT_EQ(text, QByteArray("\xC4\xE3\xBA\xC3 x"));
  want.replace(30, text.size(), text);
  EXPECT_EQ(got, want);
  ASSERT_EQ(server.Sent().size(), 1u);
  EXPECT_EQ(server.Sent()[0], want);
}

TEST_F(PracticeServerTest, FramesAreCountedAcrossPiecesAndKeptInOrder) {
  Start("accept\nexpect cmd=1\nexpect cmd=2\n");
  const QByteArray both = Frame({{3, 1}}) + Frame({{3, 2}});
  client.write(both.left(100));
  client.flush();
  // This wait is meant to run out, hence the short limit: 100 bytes are not a frame yet.
  ASSERT_FALSE(ProcessEventsUntil([&] { return !server.Received().empty(); }, 50));
  // The other 444 bytes complete the first frame with 172 and bring the whole second one with 272,
  // so one read may hold the end of one frame and all of the next.
  client.write(both.mid(100));
  ASSERT_TRUE(ProcessEventsUntil([&] { return Done(); }));
  EXPECT_TRUE(server.Finished()) << Failure();
  ASSERT_EQ(server.Received().size(), 2u);
  EXPECT_EQ(server.Received()[0] + server.Received()[1], both);
}

TEST_F(PracticeServerTest, CopyTakesBytesOfTheFrameTheLastExpectTook) {
  // Byte fields go in order: the copy overwrites the hex before it, the hex after it wins.
  Start("accept\nexpect cmd=5\nsend cmd=2 hex@14=AAAAAA copy@15=16:2 hex@16=01\nexpect cmd=6\n");
  // The second frame is in before the send: its bytes must not be the ones copied.
  client.write(Frame({{3, 5}, {16, 0x33}, {17, 0x44}}) + Frame({{3, 6}, {16, 0x55}}));
  ASSERT_TRUE(ProcessEventsUntil([&] { return Done(); }));
  EXPECT_TRUE(server.Finished()) << Failure();
  // Step by step: the first hex sets 14-16 to AA, the copy puts 33 44 at 15-16, and the last hex
  // sets 16 to 01. A 55 here would mean the copy had read the frame still waiting.
  EXPECT_EQ(ClientReads(FrameBytes).mid(14, 3).toHex(), "aa3301");
}

// An optional frame: `expect ... else=next` directly followed by `label next`.
constexpr char OptionalFrame[] = "accept\nexpect cmd=7 v0=1 else=next\nlabel next\nexpect cmd=9\n";

TEST_F(PracticeServerTest, ElseLetsAnOptionalFrameCome) {
  Start(OptionalFrame);
  client.write(Frame({{3, 7}, {9, 1}}) + Frame({{3, 9}}));
  ASSERT_TRUE(ProcessEventsUntil([&] { return Done(); }));
  EXPECT_TRUE(server.Finished()) << Failure();
  // The frame matched, so the jump was not taken and nothing about it is logged.
  EXPECT_TRUE(log.filter("going on").isEmpty()) << log.join('\n').toStdString();
}

TEST_F(PracticeServerTest, ElseLeavesAnotherFrameForTheExpectAtTheLabel) {
  Start(OptionalFrame);
  client.write(Frame({{3, 9}}));
  ASSERT_TRUE(ProcessEventsUntil([&] { return Done(); }));
  EXPECT_TRUE(server.Finished()) << Failure();
  // Two expects looked at the frame, yet it counts once: the one that jumped left it in place for
  // the one at the label.
  EXPECT_EQ(server.Received().size(), 1u);
  EXPECT_EQ(
      log.filter("line 2: expect: cmd is 9, expected 7; going on at label next, line 3").size(), 1)
      << log.join('\n').toStdString();
}

TEST_F(PracticeServerTest, GotoSkipsTheStepsBeforeItsLabel) {
  Start("accept\ngoto end\nsend cmd=1\nexpect cmd=3\nlabel end\nsend cmd=2\n");
  ASSERT_TRUE(ProcessEventsUntil([&] { return Done(); }));
  EXPECT_TRUE(server.Finished()) << Failure();
  // Neither the first send nor the expect has run. The client sends nothing, so an expect that was
  // not skipped would keep the script from finishing.
  ASSERT_EQ(server.Sent().size(), 1u);
  EXPECT_EQ(At(server.Sent()[0], 3), 2);
  EXPECT_EQ(log.filter("line 2: goto: going on at label end, line 5").size(), 1)
      << log.join('\n').toStdString();
}

TEST_F(PracticeServerTest, WaitRunsOnTheServersClock) {
  Start("accept\nwait 1000\nsend cmd=7\n");
  clock.Advance(999);
  // One millisecond short on the test clock. The real time spent in this wait must not count
  // towards the 1000.
  EXPECT_FALSE(ProcessEventsUntil([&] { return client.bytesAvailable() > 0; }, 50));
  clock.Advance(1);
  EXPECT_EQ(At(ClientReads(FrameBytes), 3), 7);
  EXPECT_TRUE(server.Finished());
}

// Each failure names the step's line and what went wrong.
TEST_F(PracticeServerTest, FailuresNameTheLineAndTheFault) {
  // advanceMs is the test time after which the step must fail, or 0 when the failure does not
  // depend on time. clientCloses ends the connection after the bytes are written.
  struct Case {
    const char* script;
    QByteArray clientSends;
    bool clientCloses;
    qint64 advanceMs;
    const char* failure;
  };
  const Case cases[] = {
      {"accept\nexpect cmd=18\n", Frame({{3, 19}}), false, 0,
       "line 2: expect: cmd is 19, expected 18"},
      {"accept\n\nexpect hex@16=41\n", Frame({{16, 0x42}}), false, 0,
       "line 3: expect: byte 16 is 0x42, expected 0x41"},
      {"accept\nexpect v1=-1\n", Frame({{10, 0x7F}, {11, 0xFF}}), false, 0,
       "line 2: expect: v1 is 32767, expected 65535"},
      {"accept\nexpect echo=ABCD\n", Frame({{260, 0xAB}}), false, 0,
       "line 2: expect: byte 261 is 0x00, expected 0xCD"},
      {"accept\nexpect cmd=18 within=200\n",
       {},
       false,
       200,
       "line 2: expect: no frame within 200 ms"},
      {"accept\nexpect cmd=18\n", QByteArray(100, '\0'), true, 0,
       "line 2: expect: the frame has 100 bytes, expected 272"},
      {"accept\nclose\nsend cmd=1\n", {}, false, 0, "line 3: send: no client is connected"},
      {"accept\nsend copy@15=15:1\n",
       {},
       false,
       0,
       "line 2: send: nothing to copy from: no expect has taken a frame yet"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    // Each case has its own clock and server, so no time or failure carries over from the one
    // before.
    platform::TestClock caseClock;
    practice::Server caseServer(caseClock);
    ASSERT_TRUE(caseServer.LoadScript(c.script));
    QTcpSocket caseClient;
    caseClient.connectToHost(QHostAddress::LocalHost, caseServer.Listen());
    // The system completes the connection for a listening socket by itself, so this can block
    // although the server has not handled an event.
    ASSERT_TRUE(caseClient.waitForConnected(5000));
    caseClient.write(c.clientSends);
    if (c.clientCloses) caseClient.disconnectFromHost();
    // Stops one millisecond early: with within=200 the clock stands at 199, where the step must
    // still be waiting, and the next advance reaches 200.
    caseClock.Advance(c.advanceMs - 1);
    if (c.advanceMs > 0) {
      EXPECT_FALSE(caseServer.Failed()) << "failed before its time";
    }
    caseClock.Advance(1);
    ASSERT_TRUE(ProcessEventsUntil([&] { return caseServer.Failed(); }));
    EXPECT_EQ(caseServer.FailureText().toStdString(), c.failure);
  }
}

TEST_F(PracticeServerTest, AcceptFailsWhenNoClientComesInTime) {
  ASSERT_TRUE(server.LoadScript("# nobody comes\naccept within=3000\n"));
  ASSERT_NE(server.Listen(), 0);
  clock.Advance(2999);
  EXPECT_FALSE(server.Failed());
  clock.Advance(1);
  EXPECT_EQ(Failure(), "line 2: accept: no client connected within 3000 ms");
}

TEST(PracticeScript, ParseErrorsNameTheLine) {
  // Ranges are checked while parsing, before any frame exists. Three bytes at 270 would end at
  // 273, past 272. A copy is checked at both ends: 271 + 2 is too far for the target, 200 + 80 for
  // the source.
  const std::pair<const char*, const char*> cases[] = {
      {"accept\njump 3\n", "line 2: unknown step 'jump'"},
      {"send cmd=x\n", "line 1: 'x' is not a number from 0 to 65535"},
      {"send a=256\n", "line 1: '256' is not a number from 0 to 255"},
      {"send hex@270=414243\n", "line 1: 3 bytes at 270 run past the frame's end"},
      {"send hex@16=414\n", "line 1: '414' is not hex bytes"},
      {"send text@16=\"open\n", "line 1: unclosed quote"},
      {"send len=3\n", "line 1: send takes no field 'len'"},
      {"wait\n", "line 1: wait takes one time in ms"},
      {"accept cmd=1\n", "line 1: accept takes only within=MS"},
      {"send echo=AB\n", "line 1: echo takes two bytes, e.g. echo=ABCD"},
      {"send copy@271=0:2\n", "line 1: 2 bytes at 271 run past the frame's end"},
      {"send copy@0=200:80\n", "line 1: 80 bytes at 200 run past the frame's end"},
      {"send copy@0=16\n", "line 1: copy takes SRC:LEN, e.g. copy@15=15:1"},
      {"expect copy@0=16:1\n", "line 1: expect takes no field 'copy@0'"},
      {"label a\nexpect cmd=1 else=a\n",
       "line 2: label 'a' is at line 1, before this step; jumps go forward only"},
      {"accept\ngoto nowhere\nlabel somewhere\n", "line 2: no label 'nowhere'"},
      {"label a\n\nlabel a\n", "line 3: label 'a' is already at line 1"},
  };
  for (const auto& [script, error] : cases)
    EXPECT_EQ(practice::ParseScript(script).error.toStdString(), error) << script;
}

TEST_F(PracticeServerTest, LogShowsFramesReadablyAndHidesTheLoginToken) {
  Start(R"(accept
expect cmd=18
send cmd=19 seat=2 text@16="东风 wins" echo=ABCD
)");
  // In a login the name starts at 16 and the token at 32. The 1 at byte 14 makes v3 256, which the
  // log must still show.
  QByteArray login = Frame({{3, 18}, {14, 1}});
  login.replace(16, 5, "alice");
  login.replace(32, 9, "s3cr3tTok");
  client.write(login);
  ASSERT_TRUE(ProcessEventsUntil([&] { return Done(); }));
  ASSERT_TRUE(server.Finished()) << Failure();

  const QString all = log.join('\n');
  EXPECT_FALSE(all.contains("s3cr3t")) << all.toStdString();
  // The hex of "s3c": a hex dump would give the token away just as the text does.
  EXPECT_FALSE(all.contains("73 33 63")) << "token bytes as hex";
  // The two blanks after "in" keep it in line with "out", and the filter depends on them.
  const QStringList in = log.filter(" in  ");
  ASSERT_EQ(in.size(), 1);
  EXPECT_TRUE(in[0].contains("cmd=18 a=0 seat=0 b=0 v=0,0,0,256")) << in[0].toStdString();
  EXPECT_TRUE(in[0].contains("@16 61 6C 69 63 65 \"alice\"")) << in[0].toStdString();
  // The rest of the frame is hidden from 32 on, whatever the token's length.
  EXPECT_TRUE(in[0].contains("@32-271 login token hidden")) << in[0].toStdString();
  const QStringList out = log.filter(" out ");
  ASSERT_EQ(out.size(), 1);
  EXPECT_TRUE(out[0].contains("cmd=19 a=0 seat=2 b=0 v=0,0,0,0 echo=AB CD"))
      << out[0].toStdString();
  EXPECT_TRUE(out[0].contains(QString::fromUtf8("\"东风 wins\""))) << out[0].toStdString();
  EXPECT_TRUE(log.first().contains("listening on 127.0.0.1:"));
  EXPECT_TRUE(log.last().endsWith("script passed"));
}

TEST_F(PracticeServerTest, MismatchInTheTokenDoesNotQuoteIt) {
  Start("accept\nexpect cmd=18 hex@32=41\n");
  QByteArray login = Frame({{3, 18}});
  login.replace(32, 6, "secret");
  client.write(login);
  ASSERT_TRUE(ProcessEventsUntil([&] { return Done(); }));
  // Elsewhere the message gives both values, as in "byte 16 is 0x42, expected 0x41". Within the
  // token only the script's own value appears.
  EXPECT_EQ(Failure(), "line 2: expect: byte 32 differs from the expected 0x41");
}

TEST_F(PracticeServerTest, AcceptTakesTheNextConnectionAndDropsTheOldFrames) {
  Start("accept\naccept\nexpect cmd=29\n");
  client.write(Frame({{3, 24}}));
  client.flush();
  // Gives the first client's frame time to arrive before the second connects. The result is not
  // checked, since the test holds whether or not the frame was taken in.
  ProcessEventsUntil([&] { return !server.Received().empty(); });
  QTcpSocket second;
  // The first client's peer port is the server's listening port.
  second.connectToHost(QHostAddress::LocalHost, client.peerPort());
  ASSERT_TRUE(
      ProcessEventsUntil([&] { return second.state() == QAbstractSocket::ConnectedState; }));
  second.write(Frame({{3, 29}}));
  // Had the first client's frame been kept, the expect would have found cmd 24 instead of 29 and
  // failed.
  ASSERT_TRUE(ProcessEventsUntil([&] { return Done(); }));
  EXPECT_TRUE(server.Finished()) << Failure();
  // The second accept also closes the first connection, which that client notices only while
  // events are processed.
  ASSERT_TRUE(
      ProcessEventsUntil([&] { return client.state() == QAbstractSocket::UnconnectedState; }));
}

// The standalone program, as scripts start it.
class PracticeServerProgram : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { practice::EnsureApplication(); }

  // Port 0 lets the system choose, so runs side by side do not collide; the program prints the
  // port it got. The script is closed before the start so that the program reads all of it.
  void Run(const char* script, const QStringList& extra = {}) {
    ASSERT_TRUE(dir.isValid());
    QFile file(dir.filePath("script.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(script);
    file.close();
    process.start(DUNMERE_BUILD_DIR "/practice-server",
                  QStringList{"--port", "0", "--script", file.fileName()} + extra);
    ASSERT_TRUE(process.waitForStarted(5000));
  }

  // Connects to the port the program printed first, sends one frame and waits for the end.
  void ClientSendsAndProgramEnds(const QByteArray& frame) {
    // Waits only when no full line is there yet: waitForReadyRead waits for new output and would
    // sit out its limit if the line had already been read in.
    if (!process.canReadLine()) process.waitForReadyRead(5000);
    const QString line = QString::fromUtf8(process.readLine()).trimmed();
    ASSERT_TRUE(line.startsWith("listening on 127.0.0.1:")) << line.toStdString();
    // The part after the first colon is the port.
    client.connectToHost(QHostAddress::LocalHost,
                         static_cast<quint16>(line.section(':', 1).toUInt()));
    ASSERT_TRUE(client.waitForConnected(5000));
    client.write(frame);
    // No event loop runs in this test, so the blocking calls have to push the bytes out
    // themselves.
    ASSERT_TRUE(client.waitForBytesWritten(5000));
    ASSERT_TRUE(process.waitForFinished(5000));
  }

  // Declared before process, so the directory with the script and the log is removed only after
  // the process object is gone.
  QTemporaryDir dir;
  QProcess process;
  QTcpSocket client;
};

TEST_F(PracticeServerProgram, PassesWithCodeZeroAndLogsToTheFile) {
  const QString logPath = dir.filePath("frames.log");
  Run("accept\nexpect cmd=24\nsend cmd=24\n", {"--log", logPath});
  ClientSendsAndProgramEnds(Frame({{3, 24}}));
  EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
  // Read once the program has ended, when the log is complete.
  QFile log(logPath);
  ASSERT_TRUE(log.open(QIODevice::ReadOnly));
  const QByteArray text = log.readAll();
  EXPECT_TRUE(text.contains("in  cmd=24")) << text.toStdString();
  EXPECT_TRUE(text.contains("out cmd=24")) << text.toStdString();
}

TEST_F(PracticeServerProgram, FailsWithCodeOneAndTheMessage) {
  Run("accept\nexpect cmd=18\n");
  ClientSendsAndProgramEnds(Frame({{3, 19}}));
  EXPECT_EQ(process.exitCode(), 1);
  // The program's name comes before the same failure text that the server gives inside the
  // process.
  EXPECT_TRUE(process.readAllStandardError().contains(
      "practice-server: line 2: expect: cmd is 19, expected 18"));
}

TEST_F(PracticeServerProgram, DemoLoginScriptParses) {
  QFile file(DUNMERE_SOURCE_DIR "/tools/practice-server/scripts/login.txt");
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // The script is only parsed, not played: an empty error means that every step and label in it
  // was accepted.
  EXPECT_EQ(practice::ParseScript(QString::fromUtf8(file.readAll())).error, QString());
}

}  // namespace
