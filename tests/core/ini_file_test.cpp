/*
 * Exercises the key and section store on real files in a temporary directory, mostly by writing
 * through the class and reading back. The fixture names a file but does not create it, so a test
 * begins with none and either writes keys or puts raw bytes there first. Failures show up as empty
 * values, never as errors.
 */
#include "core/ini_file.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace core {
namespace {

class IniFile : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    ini_.SetINIFileName(dir_.filePath("info.vr"));
  }

  // Writes the bytes untranslated and replaces the whole file, which allows content WriteIniKey
  // would not produce. A failed ASSERT here leaves just this helper, not the calling test.
  void Put(const QByteArray& text) const {
    QFile out(ini_.INIFileName());
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(text);
  }

  QTemporaryDir dir_;
  classIniFile ini_;
};

TEST_F(IniFile, StartsWithoutAFile) {
  EXPECT_EQ(classIniFile().INIFileName(), "");
  EXPECT_EQ(classIniFile().GetIniKey("s", "k"), "");
  EXPECT_EQ(ini_.GetIniKey("s", "k"), "");  // the file does not exist yet
}

TEST_F(IniFile, WrittenValuesReadBack) {
  // Each value replaces the one before under the same key, so the final empty one must also wipe
  // out 1023 bytes. 511 double-byte characters and one "x" make 1022 + 1, exactly the limit.
  const QString values[] = {
      "abc",
      u"南风 3条 说道： 你"_qs,
      QString(1023, u'x'),
      QString(511, u'南') + "x",  // 1023 bytes
      "",
  };
  for (const QString& value : values) {
    ini_.WriteIniKey(u"juNum:1"_qs, u"玩家 1"_qs, value);
    EXPECT_EQ(ini_.GetIniKey(u"juNum:1"_qs, u"玩家 1"_qs), value);
  }
}

TEST_F(IniFile, LongValuesAreCutTo1023Bytes) {
  ini_.WriteIniKey("s", "ascii", QString(1500, u'y'));
  EXPECT_EQ(ini_.GetIniKey("s", "ascii"), QString(1023, u'y'));
  // 1023 bytes end in the lead byte of the 512th character, which is dropped whole.
  ini_.WriteIniKey("s", "wide", QString(600, u'南'));
  EXPECT_EQ(ini_.GetIniKey("s", "wide"), QString(511, u'南'));
}

TEST_F(IniFile, ReadsTrimmedWithoutNuls) {
  // sizeof less one keeps the NUL inside the text and drops the terminating one. The quotes go
  // first and then the leading blanks, while the blanks at the end survive.
  static constexpr char Text[] = "[s]\r\nquoted=\"  inner  \"\r\nnul=a\0b\r\n";
  Put(QByteArray(Text, sizeof Text - 1));
  EXPECT_EQ(ini_.GetIniKey("s", "quoted"), "inner  ");
  EXPECT_EQ(ini_.GetIniKey("s", "nul"), "ab");
}

// Key "a" stands in two sections, which shows that a deletion stays within the section named.
TEST_F(IniFile, DeletesKeysAndSections) {
  ini_.WriteIniKey("juNum:1", "a", "1");
  ini_.WriteIniKey("juNum:1", "b", "2");
  ini_.WriteIniKey("juNum:2", "a", "3");

  ini_.DelIniKey("juNum:1", "a");
  EXPECT_EQ(ini_.GetIniKey("juNum:1", "a"), "");
  EXPECT_EQ(ini_.GetIniKey("juNum:1", "b"), "2");
  EXPECT_EQ(ini_.GetIniKey("juNum:2", "a"), "3");

  ini_.DelIniSec("juNum:1");
  EXPECT_EQ(ini_.GetIniKey("juNum:1", "b"), "");
  EXPECT_EQ(ini_.GetIniKey("juNum:2", "a"), "3");
}

TEST_F(IniFile, UnwritableFileLosesWritesSilently) {
  // The directory does not exist, so the file cannot be created.
  ini_.SetINIFileName(dir_.filePath("missing/info.vr"));
  ini_.WriteIniKey("s", "k", "v");
  ini_.DelIniSec("s");
  EXPECT_EQ(ini_.GetIniKey("s", "k"), "");
}

}  // namespace
}  // namespace core
