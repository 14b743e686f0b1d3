// Player records as command 20 carries them: texts, numbers, and the portrait of an
// avatar code.

#include "core/user_records.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Checks how a raw command 20 frame becomes a UserInfo, what clearing a record leaves behind, and
// which portrait an avatar code selects. Raw builds the input: a zeroed frame with the command in
// byte 3 and the given bytes copied to their offsets, so fields a test leaves out read as empty or
// 0. It checks no bounds, so offset plus length must stay within the frame.
core::Frame Raw(std::initializer_list<std::pair<int, QByteArray>> fields) {
  core::Frame raw{};
  raw[3] = 20;
  for (const auto& [at, bytes] : fields) std::copy(bytes.begin(), bytes.end(), raw.begin() + at);
  return raw;
}

TEST(ParseUserInfo, TextsStopAtTheirOwnEnds) {
  // The nickname fills bytes 16 to 47, which puts the lone C4 right before the avatar's w at 48.
  // C4 and w together form a valid GBK character, so decoding past the field's end would swallow
  // the w.
  const core::Frame raw = Raw({{16, QByteArray(31, 'n') + "\xC4"},  // lead byte in the last place
                               {48, "w3"},
                               {72, QByteArray::fromHex("C4CFBEA900000000")},
                               {168, "acct"},
                               {184, QByteArray::fromHex("C4CFBEA9")},
                               {210, "27"},
                               {218, "10"}});
  core::UserInfo u;
  core::ParseUserInfo(u, raw);
  // The lone lead byte does not take the avatar's first byte with it.
  EXPECT_TRUE(u.NickName.startsWith(QString(31, QLatin1Char('n'))));
  EXPECT_FALSE(u.NickName.contains(QLatin1Char('w')));
  EXPECT_EQ(u.AvatarCode, QStringLiteral("w3"));
  EXPECT_EQ(u.Location, QStringLiteral("南京"));
  EXPECT_EQ(u.LevelName, QString());
  EXPECT_EQ(u.Title, QStringLiteral("南京"));
  EXPECT_EQ(u.UserName, QStringLiteral("acct"));
  EXPECT_EQ(u.VoiceLang, QStringLiteral("27"));
  EXPECT_EQ(u.VoiceCode, QStringLiteral("10"));

  // A double-byte character starting in the field's second-to-last place is whole.
  core::UserInfo whole;
  // Here the pair lies in bytes 46 and 47, still inside the field. The avatar field is left empty,
  // which yields the default code m1.
  core::ParseUserInfo(whole, Raw({{16, QByteArray(30, 'n') + QByteArray::fromHex("C4CF")}}));
  EXPECT_EQ(whole.NickName, QString(30, QLatin1Char('n')) + QStringLiteral("南"));
  EXPECT_EQ(whole.AvatarCode, QStringLiteral("m1"));
}

TEST(ParseUserInfo, NumbersAndCounts) {
  // Numbers are stored low byte first: E8 03 is 0x03E8 = 1000, and 39 30 is 0x3039 = 12345. A lone
  // 01 in the eighth byte is 2 to the 56th, which a double holds exactly.
  const core::Frame raw = Raw({{96, QByteArray::fromHex("E803000000000000")},
                               {80, QByteArray::fromHex("0000000000000001")},
                               {152, QByteArray::fromHex("FFFFFFFF")},  // two's complement
                               {156, QByteArray::fromHex("00000080")},
                               {160, QByteArray::fromHex("07000000")},
                               {226, QByteArray::fromHex("3930000000000000")}});
  core::UserInfo u;
  // Set before the parse to show that it fills the record in place rather than replacing it.
  u.VoiceGender = 3;
  u.ShowHand = 1;
  core::ParseUserInfo(u, raw);
  EXPECT_EQ(u.Gold, 1000);
  EXPECT_EQ(u.Points, std::ldexp(1.0, 56));
  EXPECT_EQ(u.LoginCount, -1);
  EXPECT_EQ(u.DropCount, INT32_MIN);
  EXPECT_EQ(u.WinCount, 7);
  EXPECT_EQ(u.UserId, 12345);
  // Fields the parse does not own survive it, and a second parse changes nothing.
  EXPECT_EQ(u.VoiceGender, 3);
  EXPECT_EQ(u.ShowHand, 1);
  core::UserInfo again = u;
  core::ParseUserInfo(again, raw);
  EXPECT_EQ(again.Gold, u.Gold);
  EXPECT_EQ(again.LoginCount, u.LoginCount);
}

TEST(ClearUserRecord, KeepsAccountTitleVoiceAndId) {
  core::UserInfo u;
  u.NickName = QStringLiteral("n");
  u.AvatarCode = QStringLiteral("w2");
  u.Sex = 1;
  u.Gold = 5;
  u.WinCount = 3;
  u.UserName = QStringLiteral("acct");
  u.Title = QStringLiteral("t");
  u.VoiceCode = QStringLiteral("20");
  u.UserId = 9;
  // Not the same as assigning a fresh UserInfo, which would lose the account, title, voice code
  // and id checked below.
  core::ClearUserRecord(u);
  EXPECT_TRUE(u.NickName.isEmpty());
  EXPECT_TRUE(u.AvatarCode.isEmpty());
  EXPECT_EQ(u.Sex, 0);
  EXPECT_EQ(u.Gold, 0);
  EXPECT_EQ(u.WinCount, 0);
  EXPECT_EQ(u.UserName, QStringLiteral("acct"));
  EXPECT_EQ(u.Title, QStringLiteral("t"));
  EXPECT_EQ(u.VoiceCode, QStringLiteral("20"));
  EXPECT_EQ(u.UserId, 9);
}

TEST(PortraitNumber, CodesAndCodesOutsideTheProtocol) {
  // m1 to m10 give 0 to 9 and w1 to w10 give 10 to 19, so w3 is 10+3-1 = 12. A number out of range
  // falls back to the first portrait of its letter (w11 gives 10), but a malformed code gives 0
  // even after a w, and three digits, as in w100, count as malformed.
  const std::pair<const char*, int> cases[] = {{"m1", 0},  {"m10", 9}, {"w1", 10},  {"w10", 19},
                                               {"w3", 12}, {"m12", 0}, {"w11", 10}, {"m0", 0},
                                               {"w0", 10}, {"", 0},    {"w", 0},    {"1a", 0},
                                               {"mx", 0},  {"m1x", 0}, {"w100", 0}, {"-1", 0}};
  for (const auto& [code, portrait] : cases)
    EXPECT_EQ(core::PortraitNumber(QString::fromLatin1(code)), portrait) << code;
  // Kept out of the table because fromLatin1 would turn the two UTF-8 bytes of é into two
  // characters.
  EXPECT_EQ(core::PortraitNumber(QStringLiteral("é1")), 0);
}

}  // namespace
