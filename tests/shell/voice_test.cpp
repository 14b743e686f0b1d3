// The seats' voice clips: names, the safety of the codes that build them, and the draw.

#include "shell/voice.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <algorithm>

#include "tests/harness/test_client.h"

namespace {

// A plain struct and not a test fixture, so that a test can build a new client for each of its
// cases.
struct Voices {
  Voices() {
    t.Start(QStringLiteral("me$T$127.0.0.1$1$Table$7$"));
    c.shell.SoundOn = true;
  }
  // A clip file in the current voice folder, so that the sound device can load it.
  void AddClip(const QString& name) {
    // Any loadable wave will do, as only the name of the clip is checked. The copy fails if the
    // target already exists, so a test can add each name only once.
    const QString music = c.shell.SoundFiles[2];
    ASSERT_TRUE(QDir().mkpath(c.shell.SoundDir));
    ASSERT_TRUE(QFile::copy(music, c.shell.SoundDir + name));
  }
  void SetVoice(int rel, const QString& lang, const QString& code, int sex, int gender) {
    auto& p = c.core.PlayerInfo[rel];
    p.VoiceLang = lang;
    p.VoiceCode = code;
    p.Sex = static_cast<uint8_t>(sex);
    p.VoiceGender = static_cast<uint8_t>(gender);
  }
  harness::TestClient t;
  Client& c = *t.client;
};

// The name joins "v", language 27, code 10, sex 1 and gender 3, then the tile: 0x45 has voice suit
// 8 and number 5, which gives "v27101385.wav".
TEST(Voice, DiscardOfTheFiveOfCharactersInTheDialect) {
  Voices v;
  v.AddClip(QStringLiteral("v27101385.wav"));
  v.SetVoice(1, QStringLiteral("27"), QStringLiteral("10"), 1, 3);
  shell::PlayDiscardVoice(v.c, 1, 0x45);
  ASSERT_FALSE(v.t.sound.PlayedFiles().isEmpty());
  EXPECT_EQ(v.t.sound.PlayedFiles().back(), QStringLiteral("v27101385.wav"));
  EXPECT_TRUE(v.t.sound.BufferPath().startsWith(v.c.shell.SoundDir));
  EXPECT_EQ(v.t.sound.Volume(), 0);  // full volume

  // With sound off nothing plays.
  v.c.shell.SoundOn = false;
  // The earlier clip stays in the list, so only an unchanged count shows that nothing was played.
  const auto before = v.t.sound.PlayedFiles().size();
  shell::PlayDiscardVoice(v.c, 1, 0x45);
  EXPECT_EQ(v.t.sound.PlayedFiles().size(), before);
}

// The voice suit is not simply the high digit of the tile: 0x45 gives 8 and 0x89 gives 4, while
// 0x11 and 0x23 keep theirs.
TEST(Voice, SuitNumbersAndPrefix) {
  EXPECT_EQ(shell::VoiceSuitNo(0x11), 1);  // honours
  EXPECT_EQ(shell::VoiceSuitNo(0x23), 2);  // bamboo
  EXPECT_EQ(shell::VoiceSuitNo(0x45), 8);  // characters
  EXPECT_EQ(shell::VoiceSuitNo(0x89), 4);  // dots
  Voices v;
  v.SetVoice(2, QStringLiteral("00"), QStringLiteral("20"), 0, 2);
  EXPECT_EQ(shell::VoicePrefix(v.c, 2), v.c.shell.SoundDir + QStringLiteral("v002002"));
}

// Language, code and suffix all become part of a file path, so a separator or dots in them could
// lead out of the voice folder. Anything not accepted gives an empty path. Each bad string is
// tried first as the code and then as the language, with the other one valid.
TEST(Voice, CodesAndSuffixesThatAreNotPlainAsciiPlayNothing) {
  Voices v;
  for (const QString& code : {QStringLiteral("../"), QStringLiteral("1/"), QStringLiteral("中"),
                              QStringLiteral("1 0"), QStringLiteral("..")}) {
    v.SetVoice(1, QStringLiteral("27"), code, 1, 3);
    EXPECT_TRUE(shell::VoicePrefix(v.c, 1).isEmpty()) << code.toStdString();
    v.SetVoice(1, code, QStringLiteral("10"), 1, 3);
    EXPECT_TRUE(shell::VoiceClipPath(v.c, 1, QStringLiteral("85.wav")).isEmpty());
  }
  // A valid voice is set again, so that only the suffix can cause the empty paths below. The
  // suffix must end in ".wav" with no other dot or separator before it; "a2.wav" shows that
  // letters are accepted as well as digits.
  v.SetVoice(1, QStringLiteral("27"), QStringLiteral("10"), 1, 3);
  for (const QString& suffix : {QStringLiteral("/../x.wav"), QStringLiteral("a.wav.exe"),
                                QStringLiteral("85.mp3"), QStringLiteral("a\\b.wav")})
    EXPECT_TRUE(shell::VoiceClipPath(v.c, 1, suffix).isEmpty()) << suffix.toStdString();
  EXPECT_EQ(shell::VoiceClipPath(v.c, 1, QStringLiteral("a2.wav")),
            v.c.shell.SoundDir + QStringLiteral("v271013a2.wav"));
}

// All four seats get the same sex, so the draw uses up that sex's whole set of codes: 10, 20, 20,
// 30 for women and 10, 10, 30, 30 for men. A code may therefore occur twice, but only as often as
// the set holds it.
TEST(Voice, DrawGivesWomenAndMenDistinctSlots) {
  struct Case {
    int sex;
    QStringList codes;
  };
  for (const Case& k : {Case{0, {"10", "20", "20", "30"}}, Case{1, {"10", "10", "30", "30"}}}) {
    Voices v;
    for (int rel = 0; rel < 4; ++rel) v.SetVoice(rel, QStringLiteral("00"), QString(), k.sex, 0);
    shell::DrawVoices(v.c);
    QStringList drawn;
    for (int rel = 0; rel < 4; ++rel) {
      const auto& p = v.c.core.PlayerInfo[rel];
      drawn << p.VoiceCode;
      // The draw replaces the language 00 set above with 27, and sets the gender to 2 for women
      // and 3 for men. The saved codes must match the drawn ones.
      EXPECT_EQ(p.VoiceLang, QStringLiteral("27"));
      EXPECT_EQ(p.VoiceGender, k.sex == 0 ? 2 : 3);
      EXPECT_EQ(v.c.shell.SavedVoiceCodes[rel], p.VoiceCode);
    }
    // Which seat gets which code is random, so the codes are sorted before they are compared.
    drawn.sort();
    EXPECT_EQ(drawn, k.codes);
  }
}

// Sex 2 is neither of the two that draw, so language and code stay as they were. The gender is
// still set, to 3 as for men.
TEST(Voice, DrawLeavesOtherSexesWithTheirOwnCodes) {
  Voices v;
  v.SetVoice(3, QStringLiteral("00"), QStringLiteral("30"), 2, 0);
  shell::DrawVoices(v.c);
  EXPECT_EQ(v.c.core.PlayerInfo[3].VoiceLang, QStringLiteral("00"));
  EXPECT_EQ(v.c.core.PlayerInfo[3].VoiceCode, QStringLiteral("30"));
  EXPECT_EQ(v.c.core.PlayerInfo[3].VoiceGender, 3);
}

}  // namespace
