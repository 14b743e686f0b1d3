// The chat as a player and the server use it: lines typed in the chat box and sent as
// chat frames, private replies from a portrait, the pause between typed lines, the lines
// other seats send, shown in the log and the ticker.

#include "shell/chat.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringList>

#include "core/commands.h"
#include "core/gbk.h"
#include "shell/sound.h"
#include "tests/core/table_frames.h"
#include "tests/harness/test_client.h"
#include "tests/harness/ui_driver.h"

namespace {

namespace ui = platform::ui;

// Seats by bit: 4 the player 小明 (bottom), 2 南风 (left, relative seat 1), 1 阿东 (top, 2),
// 8 北斗 (right, 3).
const char Seating[] = R"(accept within=30000
expect cmd=18 len=272 within=15000
send cmd=18 v3=1 v1=4 echo=ABCD
send cmd=20 seat=15 text@16="小明" hex@64=01 text@168="demo" echo=ABCD
send cmd=3 seat=1 text@16="east" echo=ABCD
send cmd=3 seat=2 text@16="south" echo=ABCD
send cmd=3 seat=4 text@16="demo" echo=ABCD
send cmd=3 seat=8 text@16="north" echo=ABCD
send cmd=20 seat=1 text@16="阿东" hex@64=00 text@168="east" echo=ABCD
send cmd=20 seat=2 text@16="南风" hex@64=01 text@168="south" echo=ABCD
send cmd=20 seat=8 text@16="北斗" hex@64=00 text@168="north" echo=ABCD
send cmd=20 seat=4 text@16="小明" hex@64=01 text@168="demo" echo=ABCD
wait 600000
)";

int Word(const QByteArray& frame, int at) {
  return (static_cast<uint8_t>(frame[at]) << 8) | static_cast<uint8_t>(frame[at + 1]);
}

struct ChatTable : ::testing::Test {
  ChatTable() {
    t.Serve(QString::fromUtf8(Seating));
    t.Start(t.DirectLine(QStringLiteral("demo"), QStringLiteral("demo-token")));
    // Seated once the last record has come and been taken from the receive ring.
    EXPECT_TRUE(t.TicksUntil(
        [&] {
          return c.core.PlayerInfo[0].Sex == 1 && c.core.PlayerInfo[3].NickName == u"北斗"_qs &&
                 !core::FrameWaiting(c);
        },
        400));
    t.Ticks(4);
  }

  // The chat frames the server has received, in order, once `expected` have come (or the
  // send ring has had time to empty).
  std::vector<QByteArray> Sent(size_t expected = 0) {
    std::vector<QByteArray> frames;
    auto collect = [&] {
      frames.clear();
      for (const QByteArray& f : t.ServerReceived())
        if (Word(f, 2) == core::CmdChat) frames.push_back(f);
      return expected > 0 && frames.size() >= expected;
    };
    if (expected == 0) {
      t.Ticks(8);
    } else {
      t.TicksUntil(collect, 40);
    }
    collect();
    return frames;
  }
  static QString Text(const QByteArray& frame) {
    return core::FieldFromGbk(reinterpret_cast<const uint8_t*>(frame.constData()) + 16, 200);
  }
  void TypeLine(const QString& text) { ui::Type(c.main.Chat, text + QLatin1Char('\n')); }
  // The server passes a chat frame on: seat bit of the sender, the addressee's in value 1.
  void Receive(int senderBit, const QString& text, int toBit = 0, int letter = 0, int number = 0) {
    QByteArray f = table_frames::Frame(core::CmdChat, senderBit);
    f[9] = static_cast<char>(letter != 0 ? 1 : 0);
    f[11] = static_cast<char>(toBit);
    f[13] = static_cast<char>(letter);
    f[15] = static_cast<char>(number);
    table_frames::Put(f, 16, core::ToGbk(text));
    table_frames::Dispatch(c, f);
  }
  QStringList Log() const {
    QStringList lines;
    for (int i = 0; i < c.talk->Text1.ListCount(); ++i) lines << c.talk->Text1.List(i);
    return lines;
  }
  QString LastLogLine() const { return c.talk->Text1.List(c.talk->Text1.ListCount() - 1); }

  harness::TestClient t;
  Client& c = *t.client;
};

TEST_F(ChatTable, ATypedLineGoesOutByteForByte) {
  TypeLine(QStringLiteral("hello 你好"));
  const auto sent = Sent(1);
  ASSERT_EQ(sent.size(), 1u);
  const QByteArray& f = sent[0];
  QByteArray header(16, '\0');
  header[3] = core::CmdChat;
  header[6] = 4;
  EXPECT_EQ(f.left(16).toHex(), header.toHex());
  const QByteArray text = core::ToGbk(QStringLiteral("小明说道： hello 你好"));
  EXPECT_EQ(f.mid(16, text.size()), text);
  EXPECT_EQ(f.mid(16 + text.size(), 244 - 16 - text.size()),
            QByteArray(244 - 16 - text.size(), '\0'));
  EXPECT_TRUE(c.main.Chat.Text().isEmpty());
}

TEST_F(ChatTable, ALongLineIsCutAndNeverReachesTheItemMark) {
  // Double-byte text, characters GBK lacks, and a line that would be 4 bytes a character
  // in GB18030: never more than 100 characters in 200 bytes.
  for (const QString& typed :
       {QString(100, QChar(u'中')), QString::fromUtf8("\xF0\x9F\x98\x80").repeated(50),
        QString(100, QChar(0x0E01))}) {
    c.main.Chat.SetText(typed);
    c.shell.ChatAllowed = true;
    ui::KeyDown(c.main.Chat, 13);
  }
  const auto sent = Sent(3);
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(Text(sent[0]), u"小明说道： "_qs + QString(94, QChar(u'中')));
  for (const QByteArray& f : sent) {
    EXPECT_LE(core::GbkWidth(Text(f)), 200);
    EXPECT_EQ(f.mid(216, 44), QByteArray(44, '\0'));
  }
}

TEST_F(ChatTable, TheEnterKeyPausesAndATooFastLineIsDropped) {
  ui::KeyDown(c.main.Chat, 13);  // empty: nothing sent, but the pause starts
  TypeLine(QStringLiteral("fast"));
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(LastLogLine(), QString::fromUtf16(shell::ChatTooFast));
  EXPECT_TRUE(c.main.Chat.Text().isEmpty());
  t.clock.Advance(800);
  TypeLine(QStringLiteral("slow"));
  ASSERT_EQ(Sent(1).size(), 1u);
  // The toolbar's send button keeps no pause.
  c.main.Chat.SetText(QStringLiteral("one"));
  ui::Click(c.main.AnNiu.at(0));
  c.main.Chat.SetText(QStringLiteral("two"));
  ui::Click(c.main.AnNiu.at(0));
  const auto sent = Sent(3);
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(Text(sent[2]), u"小明说道： two"_qs);
}

TEST_F(ChatTable, APortraitClickStartsAPrivateReply) {
  c.main.Chat.SetText(QStringLiteral("draft"));
  ui::Click(c.main.Tou.at(3));
  ui::Click(c.main.Tou.at(1));  // a new portrait replaces the earlier prefix
  EXPECT_EQ(c.main.Chat.Text(), u"你对南风说 ：draft"_qs);
  ui::Type(c.main.Chat, QStringLiteral(" ok\n"));
  const auto sent = Sent(1);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Text(sent[0]), u"draft ok"_qs);
  EXPECT_EQ(Word(sent[0], 10), 2);
  EXPECT_TRUE(c.shell.ReplyPrefix.isEmpty());

  // The own portrait and a box holding only the prefix send nothing.
  ui::Click(c.main.Tou.at(0));
  EXPECT_TRUE(c.main.Chat.Text().isEmpty());
  ui::Click(c.main.Tou.at(2));
  c.shell.ChatAllowed = true;
  c.main.Chat.SetText(c.main.Chat.Text() + QStringLiteral("  "));
  ui::KeyDown(c.main.Chat, 13);
  EXPECT_EQ(Sent().size(), 1u);
}

TEST_F(ChatTable, AReplyToAPlayerWithoutASeatBitCarriesBothNames) {
  c.table.Players[1].SeatBit = 0;
  ui::Click(c.main.Tou.at(1));
  ui::Type(c.main.Chat, QStringLiteral("ok\n"));
  const auto sent = Sent(1);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Text(sent[0]), u"小明对南风说 ：ok"_qs);
  EXPECT_EQ(Word(sent[0], 10), 0);
}

TEST_F(ChatTable, ABackspaceIntoThePrefixEndsTheReply) {
  ui::Click(c.main.Tou.at(2));
  ui::Type(c.main.Chat, QStringLiteral("hi"));
  c.main.Chat.SetSelStart(c.shell.ReplyPrefix.size());
  ui::KeyDown(c.main.Chat, 8);
  EXPECT_EQ(c.main.Chat.Text(), QStringLiteral("hi"));
  EXPECT_TRUE(c.shell.ReplyPrefix.isEmpty());
  EXPECT_EQ(c.shell.ReplySeat, 0);

  // Overtyped: the box holds less than the prefix; the backspace leaves an empty box.
  ui::Click(c.main.Tou.at(2));
  c.main.Chat.SetText(QStringLiteral("x"));
  c.main.Chat.SetSelStart(1);
  ui::KeyDown(c.main.Chat, 8);
  EXPECT_TRUE(c.main.Chat.Text().isEmpty());
  EXPECT_TRUE(c.shell.ReplyPrefix.isEmpty());
}

TEST_F(ChatTable, ASpectatorSendsNothing) {
  c.core.start.WatchMode = true;
  TypeLine(QStringLiteral("hello"));
  EXPECT_EQ(c.main.Chat.Text(), QStringLiteral("hello"));  // Enter does nothing at all
  shell::SendChatBox(c);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(ChatTable, ReceivedLinesAreFormattedForThisClient) {
  struct Case {
    int sender, to;
    QString text, shown;
  };
  // The own nickname is 小明; a short nickname "东" inside a body is never replaced.
  const Case cases[] = {
      {2, 0, u"南风说道： hello"_qs, u"南风说道： hello"_qs},
      {4, 0, u"小明说道： hi 小明"_qs, u"你说道： hi 小明"_qs},
      {4, 2, u"ok"_qs, u"你对南风说道： ok"_qs},
      {2, 4, u"小明 ok"_qs, u"南风对你说道： 小明 ok"_qs},
      {1, 8, u"see you"_qs, u"阿东对北斗说道： see you"_qs},
      {2, 0, u"南风说道： SB外挂fuck"_qs, u"南风说道： "_qs},
      {0, 0, u"系统: SB"_qs, u"系统: SB"_qs},
  };
  for (const Case& k : cases) {
    Receive(k.sender, k.text, k.to);
    EXPECT_EQ(LastLogLine(), k.shown) << k.text.toStdString();
  }
  // The ticker shows the last two lines.
  EXPECT_EQ(c.main.Sysmsg.at(0).List(0), u"南风说道： "_qs);
  EXPECT_EQ(c.main.Sysmsg.at(1).List(0), u"系统: SB"_qs);

  // An empty own nickname replaces nothing and never hangs.
  c.core.PlayerInfo[0].NickName.clear();
  Receive(4, u"说道： x"_qs);
  EXPECT_EQ(LastLogLine(), u"说道： x"_qs);
}

TEST_F(ChatTable, OnlyAnotherSeatsLineBlinksTheChatButton) {
  for (const auto& [sender, blinks] : {std::pair{0, 0}, {4, 0}, {8, 8}}) {
    c.shell.ChatBlinkCount = 0;
    Receive(sender, QStringLiteral("x"));
    EXPECT_EQ(c.shell.ChatBlinkCount, blinks) << sender;
  }
}

TEST_F(ChatTable, LongLinesWrapAndTheTickerTakesTheirStart) {
  const QString line = u"南风说道： "_qs + QString(60, QChar(u'字'));
  Receive(2, line);
  const QStringList log = Log();
  ASSERT_GE(log.size(), 3);
  EXPECT_EQ(log.join(QString()).remove(QLatin1Char(' ')), QString(line).remove(QLatin1Char(' ')));
  EXPECT_EQ(c.main.Sysmsg.at(1).List(0), line.left(45));
}

TEST_F(ChatTable, TheLogKeepsItsNewestLines) {
  for (int i = 0; i < 700; ++i) Receive(0, QStringLiteral("line %1").arg(i));
  EXPECT_LE(c.talk->Text1.ListCount(), 500);
  EXPECT_EQ(LastLogLine(), QStringLiteral("line 699"));
  // A key in the chat box clears a log of more than 100 lines.
  ui::Type(c.main.Chat, QStringLiteral("a"));
  EXPECT_EQ(c.talk->Text1.ListCount(), 0);
}

TEST_F(ChatTable, VoicePhrasesPlayOnlyClipsWithPlainNames) {
  core::UserInfo& left = c.core.PlayerInfo[1];
  left.VoiceLang = QStringLiteral("27");
  left.VoiceCode = QStringLiteral("10");
  left.Sex = 1;
  left.VoiceGender = 3;
  // The clip, and a file that a letter "/" would reach outside the clip names.
  const QString prefix = c.shell.SoundDir + QStringLiteral("v271013");
  const QString music = c.shell.SoundFiles[shell::SoundMusic];
  ASSERT_TRUE(QDir().mkpath(prefix));
  ASSERT_TRUE(QFile::copy(music, prefix + QStringLiteral("a2.wav")));
  ASSERT_TRUE(QFile::copy(music, prefix + QStringLiteral("/1.wav")));
  struct Case {
    int sender, letter, number;
    bool plays;
  };
  const Case cases[] = {{2, 'a', 2, true},  {4, 'a', 2, false},  {2, '/', 1, false},
                        {2, '.', 2, false}, {2, 0xE9, 1, false}, {2, 0, 0, false}};
  for (const Case& k : cases) {
    t.sound.ClearEvents();
    Receive(k.sender, QStringLiteral("x"), 0, k.letter, k.number);
    EXPECT_EQ(t.sound.PlayedFiles(),
              k.plays ? QStringList{QStringLiteral("v271013a2.wav")} : QStringList{})
        << k.letter;
  }
}

}  // namespace

namespace {

TEST_F(ChatTable, TheLogWindowOpensByTheChatBoxAndClosesByItsStripOrAltC) {
  ui::Click(c.main.Lbchat);
  ASSERT_TRUE(c.talk->form.Visible());
  const platform::PictureBox& pic = c.main.Pic1;
  EXPECT_DOUBLE_EQ(c.talk->form.Left(), c.main.form.Left() + pic.Left() + 0.30 * pic.Width());
  EXPECT_DOUBLE_EQ(c.talk->form.Top(), c.main.form.Top() + pic.Top() + 0.66 * pic.Height());
  ui::Click(c.main.Lbchat);
  EXPECT_FALSE(c.talk->form.Visible());
  ui::Click(c.main.Lbchat);
  ui::Click(c.talk->Label1);
  EXPECT_FALSE(c.talk->form.Visible());

  // Alt then C, or C then Alt, with no other key between them.
  for (const auto& [keys, hides] : {std::pair{std::vector{18, 67}, true},
                                    {std::vector{67, 18}, true},
                                    {std::vector{18, 88, 67}, false}}) {
    c.talk->form.Show();
    c.shell.AltCKeys = {0, 0};
    for (int key : keys) ui::KeyDown(c.talk->Text1, key);
    EXPECT_EQ(c.talk->form.Visible(), !hides);
  }
}

}  // namespace
