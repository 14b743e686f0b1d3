// The quick phrases from "chat.txt" beside the program, opened by the phrase buttons and
// sent by a double click.

#include "shell/phrases.h"

#include <gtest/gtest.h>

#include <QFile>

#include "core/commands.h"
#include "core/gbk.h"
#include "tests/harness/test_client.h"
#include "tests/harness/ui_driver.h"

namespace {

namespace ui = platform::ui;

// Writes the text in GBK, replacing any earlier file. The mode has no text flag, so the line ends
// reach the file just as the case spells them. A failed open returns from this helper only; the
// test that called it runs on.
void WritePhraseFile(const Client& c, const QString& text) {
  QFile file(c.sys.appDir + QStringLiteral("/chat.txt"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(core::ToGbk(text));
}

QStringList Items(const platform::ListBox& list) {
  QStringList items;
  for (int i = 0; i < list.ListCount(); ++i) items << list.List(i);
  return items;
}

// Copies a waiting frame without taking it off the ring; index 0 is the frame at the read
// position. The modulo is needed because a frame may run past the end of the buffer: with the read
// position 10 bytes before the end, byte 10 comes from position 0. The caller must know that the
// frame has been queued.
core::Frame QueuedFrame(const Client& c, int index) {
  core::Frame frame;
  const auto& ring = c.core.frames.SendRing;
  for (int i = 0; i < core::FrameSize; ++i)
    frame[i] = ring.bytes[(ring.read + index * core::FrameSize + i) % core::RingSize];
  return frame;
}

TEST(Phrases, TheFileGivesTheListInItsOrder) {
  struct Case {
    const char* name;
    QString file;
    QStringList phrases;
  };
  // The count fixes the length of the list: with num=3 and no key 2, the second entry is an empty
  // string, so later phrases keep their numbers. Spaces around a value are dropped, "2abc" counts
  // as 2, and section and key names match in either case. A count that is negative or has no
  // leading digits gives an empty list.
  const Case cases[] = {
      {"gap", u"[Phrase1]\r\nnum=3\r\n1=你好\r\n3= 再见 \r\n"_qs, {u"你好"_qs, {}, u"再见"_qs}},
      {"not a number", u"[Phrase1]\nnum=x\n1=a\n"_qs, {}},
      {"leading digits", u"[phrase1]\nNUM=2abc\n1=a\n2=b\n"_qs, {"a", "b"}},
      {"negative", u"[Phrase1]\nnum=-2\n1=a\n"_qs, {}},
      {"no section", u"[Other]\nnum=1\n1=a\n"_qs, {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    harness::TestClient t;
    WritePhraseFile(*t.client, k.file);
    EXPECT_EQ(shell::ReadPhrases(t.client->sys.appDir + QStringLiteral("/chat.txt")), k.phrases);
  }
  // A path that cannot be read gives an empty list, the same as a file without phrases.
  EXPECT_TRUE(shell::ReadPhrases(QStringLiteral("/nonexistent/chat.txt")).isEmpty());
}

struct PhraseTable : ::testing::Test {
  // The phrase file is written before the table starts, so it is there however early it is read.
  // The two seat bits differ, 4 for the own seat and 2 for the other, so a test can tell the
  // sender from the addressee in a frame.
  PhraseTable() {
    WritePhraseFile(c, u"[Phrase1]\nnum=2\n1=快点\n2=好牌\n"_qs);
    t.Start(QStringLiteral("alice$T$127.0.0.1$1$Table$7$"));
    c.core.LoggedIn = true;
    c.core.PlayerInfo[0].NickName = QStringLiteral("Ann");
    c.core.PlayerInfo[1].NickName = QStringLiteral("Bob");
    c.table.Players[0].SeatBit = 4;
    c.table.Players[1].SeatBit = 2;
  }
  // Selects the row by its index from 0, then double clicks the list; index 1 is therefore the
  // phrase under key 2.
  void SendPhrase(int index) {
    c.huifu->List1.SetListIndex(index);
    ui::DblClick(c.huifu->List1);
  }
  // The client reference is bound through this member, so it must stay declared first.
  harness::TestClient t;
  Client& c = *t.client;
};

TEST_F(PhraseTable, EitherButtonOpensAndClosesTheWindow) {
  c.talk->form.Show();
  ui::Click(c.main.imgword1);
  EXPECT_TRUE(c.huifu->form.Visible());
  EXPECT_FALSE(c.talk->form.Visible());  // the phrases take the chat log's place
  EXPECT_EQ(Items(c.huifu->List1), (QStringList{u"快点"_qs, u"好牌"_qs}));
  ui::Click(c.main.imgword2);
  EXPECT_FALSE(c.huifu->form.Visible());
  ui::Click(c.main.imgword2);
  ui::Click(c.huifu->Label1);
  EXPECT_FALSE(c.huifu->form.Visible());
}

TEST_F(PhraseTable, ADoubleClickSendsThePhraseAndClosesTheWindow) {
  ui::Click(c.main.imgword1);
  // Text already in the chat box shows that the phrase is sent in its place and that the box is
  // emptied afterwards.
  c.main.Chat.SetText(QStringLiteral("typed"));
  SendPhrase(1);
  ASSERT_EQ(c.core.frames.SendRing.Waiting(), core::FrameSize);
  const core::Frame f = QueuedFrame(c, 0);
  EXPECT_EQ(f[3], core::CmdChat);
  // Byte 6 holds the sender's seat bit, and the GBK text starts at byte 16. A phrase to the whole
  // table carries the sender's nickname in front.
  EXPECT_EQ(f[6], 4);
  EXPECT_EQ(core::FieldFromGbk(f.data() + 16, 200), u"Ann说道： 好牌"_qs);
  EXPECT_TRUE(c.main.Chat.Text().isEmpty());
  EXPECT_FALSE(c.huifu->form.Visible());
}

// Clicking the other player's picture starts a reply. The phrase then goes out without the
// nickname in front, byte 11 holds the addressee's seat bit 2, and the reply ends with that one
// message.
TEST_F(PhraseTable, APhraseDuringAReplyGoesToTheAddresseeOnly) {
  ui::Click(c.main.Tou.at(1));
  ui::Click(c.main.imgword1);
  SendPhrase(0);
  const core::Frame f = QueuedFrame(c, 0);
  EXPECT_EQ(core::FieldFromGbk(f.data() + 16, 200), u"快点"_qs);
  EXPECT_EQ(f[11], 2);
  EXPECT_TRUE(c.shell.ReplyPrefix.isEmpty());
}

// The double click still closes the window for a spectator, although no frame is queued.
TEST_F(PhraseTable, ASpectatorSendsNoPhrase) {
  c.core.start.WatchMode = true;
  ui::Click(c.main.imgword1);
  SendPhrase(0);
  EXPECT_EQ(c.core.frames.SendRing.Waiting(), 0);
  EXPECT_FALSE(c.huifu->form.Visible());
}

}  // namespace
