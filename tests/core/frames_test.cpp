// Frames out through the send ring and in through the receive ring, with chat lines.

#include "core/frames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/commands.h"
#include "core/gbk.h"
#include "tests/harness/test_client.h"

namespace {

using harness::TestClient;
using harness::TestLobby;

core::Frame QueuedFrame(const Client& c, int index) {
  core::Frame frame;
  const auto& ring = c.core.frames.SendRing;
  for (int i = 0; i < core::FrameSize; ++i)
    frame[i] = ring.bytes[(ring.read + index * core::FrameSize + i) % core::RingSize];
  return frame;
}

// Puts bytes into the receive ring as the socket's data event does.
void Arrive(Client& c, const QByteArray& bytes) {
  auto& ring = c.core.frames.RecvRing;
  for (const char b : bytes) {
    ring.bytes[ring.write] = static_cast<uint8_t>(b);
    ring.write = (ring.write + 1) % core::RingSize;
  }
}

TEST(Frames, SendToServerWritesWordsAndClearsTheSignBitInTheRecord) {
  TestClient t;
  Client& c = *t.client;
  c.core.frames.EchoBytes = {0xAB, 0xCD};
  core::MsgInfo msg;
  msg.Cmd = core::CmdClaim;
  msg.Seat = 4;
  msg.value = {-2, 300, 0, 0x2011};
  core::SendToServer(c, msg);
  EXPECT_EQ(msg.value[0], 32766);
  const core::Frame f = QueuedFrame(c, 0);
  const uint8_t header[] = {0, 0, 0, 7, 0, 0, 4, 0, 0xFF, 0xFE, 0x01, 0x2C, 0, 0, 0x20, 0x11};
  EXPECT_TRUE(std::equal(std::begin(header), std::end(header), f.begin()));
  EXPECT_EQ(f[260], 0xAB);
  EXPECT_EQ(f[261], 0xCD);
  EXPECT_TRUE(c.core.tasks.SendOn);
}

TEST(Frames, ChatLineIsCutToAHundredCharactersAndAnEmptyOneSendsNothing) {
  TestClient t;
  Client& c = *t.client;
  core::MsgInfo chat;
  chat.Cmd = core::CmdChat;
  core::SendToServer(c, chat);
  EXPECT_EQ(c.core.frames.SendRing.Waiting(), 0);

  c.core.frames.ChatOut = QString(120, QLatin1Char('x'));
  core::SendToServer(c, chat);
  const core::Frame f = QueuedFrame(c, 0);
  EXPECT_EQ(std::count(f.begin() + 16, f.begin() + 116, 'x'), 100);
  EXPECT_TRUE(std::all_of(f.begin() + 116, f.begin() + 260, [](uint8_t b) { return b == 0; }));
  EXPECT_TRUE(c.core.frames.ChatOut.isEmpty());
}

TEST(Frames, ReceivedValuesAreLowBytesExceptForTheSettlementDetail) {
  for (const auto& [cmd, expected] : std::vector<std::pair<int, std::array<int16_t, 4>>>{
           {2, {5, 255, 0, 254}}, {17, {5, 511, -32768, -2}}}) {
    TestClient t;
    Client& c = *t.client;
    QByteArray frame(272, '\0');
    frame[3] = static_cast<char>(cmd);
    frame.replace(8, 8, QByteArray::fromHex("000501FF8000FFFE"));
    Arrive(c, frame);
    core::ParseNextMessage(c);
    EXPECT_EQ(c.core.frames.info.value, expected) << cmd;
    EXPECT_EQ(c.core.frames.RecvRing.read, 272);
  }
}

TEST(Frames, AWholeFrameWaitsOnlyOnceAllItsBytesHaveCome) {
  TestClient t;
  Client& c = *t.client;
  Arrive(c, QByteArray(100, '\0'));
  EXPECT_FALSE(core::FrameWaiting(c));
  Arrive(c, QByteArray(173, '\0'));
  EXPECT_TRUE(core::FrameWaiting(c));
  core::ParseNextMessage(c);
  EXPECT_FALSE(core::FrameWaiting(c));
  Arrive(c, QByteArray(271, '\0'));
  EXPECT_TRUE(core::FrameWaiting(c));
}

QByteArray ChatFrame(uint8_t senderBit, const QByteArray& gbkText, int16_t to = 0) {
  QByteArray frame(272, '\0');
  frame[3] = core::CmdChat;
  frame[6] = static_cast<char>(senderBit);
  frame[11] = static_cast<char>(to);
  frame.replace(16, gbkText.size(), gbkText);
  return frame;
}

TEST(Frames, ChatLinesReachTheLogAndTheTicker) {
  TestClient t;
  Client& c = *t.client;
  c.table.Players[0].SeatBit = 1;
  c.core.PlayerInfo[0].NickName = QStringLiteral("me");
  c.core.PlayerInfo[1].NickName = QStringLiteral("lefty");
  // A private line from the own seat (bit 1) to the left seat (bit 8).
  Arrive(c, ChatFrame(1, "hello", 8));
  core::ParseNextMessage(c);
  EXPECT_EQ(c.talk->Text1.List(0), QStringLiteral("你对lefty说道： hello"));
  EXPECT_EQ(c.shell.ChatBlinkCount, 0);

  // A server notice: shown as it came, unfiltered, no blink.
  Arrive(c, ChatFrame(0, QByteArray("SB \xC4\xCF\xBE\xA9")));
  core::ParseNextMessage(c);
  EXPECT_EQ(c.talk->Text1.List(1), QStringLiteral("SB 南京"));
  EXPECT_EQ(c.shell.ChatBlinkCount, 0);

  // Another seat's public line: filtered, and the chat button blinks.
  Arrive(c, ChatFrame(8, core::ToGbk(QStringLiteral("lefty说道： SBhi"))));
  core::ParseNextMessage(c);
  EXPECT_EQ(c.talk->Text1.List(2), QStringLiteral("lefty说道： hi"));
  EXPECT_EQ(c.shell.ChatBlinkCount, 8);

  // The ticker keeps the last two lines.
  EXPECT_EQ(c.main.Sysmsg.at(0).List(0), QStringLiteral("SB 南京"));
  EXPECT_EQ(c.main.Sysmsg.at(1).List(0), QStringLiteral("lefty说道： hi"));
}

TEST(Frames, ItemMessagesInChatFramesAreNotShown) {
  TestClient t;
  Client& c = *t.client;
  QByteArray frame = ChatFrame(0, "item");
  frame.replace(236, 4, QByteArray::fromHex("00000110"));
  Arrive(c, frame);
  core::ParseNextMessage(c);
  EXPECT_EQ(c.talk->Text1.ListCount(), 0);
  EXPECT_EQ(c.main.Sysmsg.at(0).ListCount(), 0);
}

TEST(Frames, QueuedFramesLeaveOnePerTick) {
  TestClient t;
  TestLobby lobby;
  t.Serve(
      QStringLiteral("accept within=5000\nexpect cmd=18 within=5000\nsend cmd=18 v3=1\n"
                     "expect cmd=7 within=5000\nexpect cmd=2 within=5000\n"));
  t.Start(t.DirectLine());
  Client& c = *t.client;
  ASSERT_TRUE(t.TicksUntil([&] { return c.core.LoggedIn; }));
  core::MsgInfo first, second;
  first.Cmd = core::CmdClaim;
  second.Cmd = core::CmdDiscard;
  core::SendToServer(c, first);
  core::SendToServer(c, second);
  t.Ticks(1);
  t.TicksUntil([&] { return t.ServerReceived().size() >= 2; }, 1);
  EXPECT_EQ(t.ServerReceived().size(), 2u);
  ASSERT_TRUE(t.TicksUntil([&] { return t.ServerReceived().size() == 3; }, 2));
  EXPECT_TRUE(t.server.Finished()) << t.server.FailureText().toStdString();
}

TEST(Frames, NothingQueuedGoesOutBeforeTheLoginIsAccepted) {
  TestClient t;
  TestLobby lobby;
  t.Serve(
      QStringLiteral("accept within=5000\nexpect cmd=18 within=5000\nwait 500\n"
                     "send cmd=18 v3=1\nexpect cmd=7 within=5000\n"));
  t.Start(t.DirectLine());
  Client& c = *t.client;
  core::MsgInfo early;
  early.Cmd = core::CmdClaim;
  core::SendToServer(c, early);
  ASSERT_TRUE(t.TicksUntil([&] { return t.server.Finished() || t.server.Failed(); }));
  EXPECT_TRUE(t.server.Finished()) << t.server.FailureText().toStdString();
}

TEST(Frames, AFullSendRingRefusesTheFrameInsteadOfOverwriting) {
  TestClient t;
  Client& c = *t.client;
  core::MsgInfo msg;
  msg.Cmd = core::CmdDiscard;
  for (int i = 0; i < 130; ++i) core::SendToServer(c, msg);
  EXPECT_EQ(c.core.frames.SendRing.Waiting(), 127 * core::FrameSize);
}

// The server sends `count` frames numbered 1.. in their echo bytes, `gapMs` apart (0: all at
// once), then `ending` (e.g. "close\n"); the client runs tick by tick and the number of the
// last frame it dispatched is recorded after every tick.
struct Numbered {
  std::vector<int> dispatched;  // after each tick
  bool ended = false;
};

Numbered ReceiveNumberedFrames(int count, int gapMs, const QString& ending = {}) {
  QString script = QStringLiteral("accept within=5000\nexpect cmd=18 within=5000\n");
  for (int n = 1; n <= count; ++n) {
    // Command 250 is no message of the table's: the dispatcher only takes its echo bytes.
    script += QStringLiteral("send cmd=250 echo=%1\n").arg(n, 4, 16, QChar(u'0'));
    if (gapMs > 0) script += QStringLiteral("wait %1\n").arg(gapMs);
  }
  script += ending;
  TestClient t;
  TestLobby lobby;
  t.Serve(script);
  t.Start(t.DirectLine());
  Client& c = *t.client;
  Numbered result;
  const auto last = [&] { return c.core.frames.EchoBytes[0] << 8 | c.core.frames.EchoBytes[1]; };
  for (int tick = 0; tick < count * 2 + 200 && last() < count && !t.process.Ended(); ++tick) {
    t.Ticks(1);
    result.dispatched.push_back(last());
  }
  result.ended = t.process.Ended();
  return result;
}

// Every frame is dispatched, in order, at most one per tick.
void ExpectEveryFrameInOrder(const Numbered& r, int count) {
  EXPECT_FALSE(r.ended);
  ASSERT_FALSE(r.dispatched.empty());
  EXPECT_EQ(r.dispatched.back(), count);
  for (size_t i = 1; i < r.dispatched.size(); ++i) {
    ASSERT_GE(r.dispatched[i], r.dispatched[i - 1]) << "tick " << i;
    ASSERT_LE(r.dispatched[i] - r.dispatched[i - 1], 1) << "tick " << i;
  }
}

TEST(Frames, ASteadyStreamIsDispatchedAsItComes) {
  // A frame every tick restarted the receive count at every arrival: nothing was dispatched
  // until the ring overflowed after 128 frames.
  const int count = 300;
  const Numbered r = ReceiveNumberedFrames(count, 50);
  ExpectEveryFrameInOrder(r, count);
  EXPECT_LE(r.dispatched.size(), static_cast<size_t>(count + 20));  // drained as it comes
}

TEST(Frames, ABurstLongerThanTheRingWaitsInTheSocketAndIsDispatchedInOrder) {
  // 600 frames are more than the ring (128) and the socket's own buffer hold together.
  const int count = 600;
  const Numbered r = ReceiveNumberedFrames(count, 0);
  ExpectEveryFrameInOrder(r, count);
  // Once the backlog is there, one frame leaves it every tick.
  const auto first = std::find(r.dispatched.begin(), r.dispatched.end(), 1);
  ASSERT_NE(first, r.dispatched.end());
  EXPECT_EQ(r.dispatched.end() - first, count);
}

TEST(Frames, ABurstTheServerClosesBehindIsDispatchedWhole) {
  // What did not fit the ring when the server closed is still in the socket: closing it
  // must not lose those frames.
  const int count = 400;
  const Numbered r = ReceiveNumberedFrames(count, 0, QStringLiteral("close\n"));
  ExpectEveryFrameInOrder(r, count);
}

}  // namespace
