/*
 * Checks reading and writing of Windows-style INI files against real files in a temporary folder.
 * Tests put raw bytes in place, go through the profile functions, then compare returned values,
 * the file's exact bytes and often the folder listing, which would show a leftover temporary file.
 * Names and values are byte strings, with GBK text spelled as hex escapes, so no text codec takes
 * part. Covered are lookup and trimming, edits that leave other lines alone, refused names, and
 * failed writes that must leave existing files as they were.
 */
#include "platform/ini_profile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace platform {
namespace {

// Gives each test a new, empty folder, so "test.ini" does not exist until a test creates it.
class IniProfile : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

  QString Path(const QString& name = "test.ini") const { return dir_.filePath(name); }

  // Replaces the whole file, since WriteOnly truncates. A failed ASSERT here leaves only this
  // helper, not the calling test.
  void Put(const QByteArray& text, const QString& name = "test.ini") const {
    QFile out(Path(name));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(text);
  }

  // The "<missing>" marker keeps a file that cannot be opened apart from an empty one.
  QByteArray Contents(const QString& name = "test.ini") const {
    QFile in(Path(name));
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<missing>");
  }

  QByteArray Get(QByteArrayView section, QByteArrayView key, QByteArrayView deflt = "dflt",
                 int size = 1024) const {
    return GetPrivateProfileStringA(section, key, deflt, size, Path());
  }

  // A nullopt value deletes the key. Deleting a whole section needs a nullopt key, which this
  // signature cannot pass, so those tests call WritePrivateProfileStringA directly.
  bool Set(QByteArrayView section, QByteArrayView key, std::optional<QByteArrayView> value) const {
    return WritePrivateProfileStringA(section, key, value, Path());
  }

  // Hidden entries are included so that a leftover dot file would be seen too. The list comes
  // sorted by name, which lets tests compare it with a fixed order.
  QStringList Entries() const {
    return QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  }

  QTemporaryDir dir_;
};

TEST_F(IniProfile, ReadsValuesAsWindowsDoes) {
  Put("top=before any section\r\n"
      "; comment=not a key\r\n"
      "[Main]\r\n"
      "  Name  =  padded value  \r\n"
      "dq=\"quoted \"\r\n"
      "sq='single'\r\n"
      "mixed=\"not closed'\r\n"
      "lone=\"\r\n"
      "eq=a=b\r\n"
      "empty=\r\n"
      "; k=commented\r\n"
      "[ Spaced ]\r\n"
      "x=1\r\n"
      "[main]\r\n"
      "name=second section\r\n"
      "late=from the second\r\n"
      "[\xC4\xCF\xBE\xA9]\r\n"
      "\xB6\xAB=\xBA\xEC\xD6\xD0\r\n");
  // Blanks are trimmed outside the quotes only, so "quoted " keeps its last blank, and quotes go
  // only as a matching pair. "late" gives the default because the search ends with the first
  // [Main], and an empty section name does not reach the keys above the first header.
  struct Case {
    const char* section;
    const char* key;
    QByteArray value;
  } cases[] = {
      {"Main", "Name", "padded value"},
      {"MAIN", "name", "padded value"},  // the first section of that name wins
      {" main ", " NAME ", "padded value"},
      {"Main", "dq", "quoted "},
      {"Main", "sq", "single"},
      {"Main", "mixed", "\"not closed'"},
      {"Main", "lone", "\""},
      {"Main", "eq", "a=b"},
      {"Main", "empty", ""},
      {"Main", "k", "dflt"},
      {"Main", "; k", "dflt"},
      {"Main", "late", "dflt"},
      {"Main", "x", "dflt"},
      {"Spaced", "x", "1"},
      {"", "top", "dflt"},
      {"Nowhere", "x", "dflt"},
      {"\xC4\xCF\xBE\xA9", "\xB6\xAB", "\xBA\xEC\xD6\xD0"},
      {"\xC4\xCF\xBE\xA9", "\xB6\xAB\x20", "\xBA\xEC\xD6\xD0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.section) + "/" + c.key);
    EXPECT_EQ(Get(c.section, c.key), c.value);
  }
}

TEST_F(IniProfile, CaseFoldsOnlySingleByteLetters) {
  // 0xC4 and 0xE4 differ only by Latin-1 case; as GBK lead bytes they are other characters.
  Put("[s]\n\xC4\xCF=1\n");
  EXPECT_EQ(Get("s", "\xC4\xCF"), "1");
  // 0xE4 is 0xC4 plus 0x20, the distance between "A" and "a", so folding byte by byte as Latin-1
  // would wrongly find the key.
  EXPECT_EQ(Get("s", "\xE4\xCF"), "dflt");
  // C4 41 and C4 61 are two characters whose second bytes read as "A" and "a": two keys.
  EXPECT_TRUE(Set("s", "\xC4\x41", "upper"));
  // If the second byte were folded, this write would replace "upper" instead of adding a second
  // key.
  EXPECT_TRUE(Set("s", "\xC4\x61", "lower"));
  EXPECT_EQ(Get("s", "\xC4\x41"), "upper");
  EXPECT_EQ(Get("s", "\xC4\x61"), "lower");
  EXPECT_TRUE(Set("\xC4\x41x", "K", "1"));
  EXPECT_EQ(Get("\xC4\x41X", "k"), "1");  // the single-byte letters around it still fold
  EXPECT_EQ(Get("\xC4\x61x", "k"), "dflt");
}

TEST_F(IniProfile, AByteOrderMarkDoesNotHideTheFirstSection) {
  Put("\xEF\xBB\xBF[Phrase1]\r\nnum=2\r\n");
  EXPECT_EQ(Get("Phrase1", "num"), "2");
  EXPECT_TRUE(Set("Phrase1", "num", "3"));
  EXPECT_EQ(Contents(), "\xEF\xBB\xBF[Phrase1]\r\nnum=3\r\n");
  // The mark lies before the section's header, so deleting the section leaves just those three
  // bytes.
  EXPECT_TRUE(WritePrivateProfileStringA("Phrase1", std::nullopt, std::nullopt, Path()));
  EXPECT_EQ(Contents(), "\xEF\xBB\xBF");
}

TEST_F(IniProfile, ABareCarriageReturnEndsALine) {
  // An added line follows the line ends in use: CR in a file of bare CRs, CRLF in the mixed file
  // although the line before it ends in LF. When the last line has no end, the new key supplies
  // one before itself and leaves its own line open.
  struct Case {
    QByteArray file;
    QByteArray after;  // the file once s/k2 is set to 2
  } cases[] = {
      {"[s]\rk=1\r", "[s]\rk=1\rk2=2\r"},
      {"[s]\rk=1", "[s]\rk=1\rk2=2"},
      {"[t]\rx=0\r", "[t]\rx=0\r[s]\rk2=2\r"},
      {"[s]\r\nk=1\rk3=3\n", "[s]\r\nk=1\rk3=3\nk2=2\r\n"},
      {"[dunmere fuzz]\r", "[dunmere fuzz]\r[s]\rk2=2\r"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file.toStdString());
    Put(c.file);
    // The files holding only another section have no s/k to read yet.
    if (c.file.contains("k=1")) {
      EXPECT_EQ(Get("s", "k"), "1");
    }
    ASSERT_TRUE(Set("s", "k2", "2"));
    EXPECT_EQ(Get("s", "k2"), "2");
    EXPECT_EQ(Contents(), c.after);
  }
}

TEST_F(IniProfile, DefaultAndSizeLimits) {
  EXPECT_EQ(Get("s", "k", "fallback  "), "fallback");  // missing file; trailing blanks go
  // The size counts a terminating NUL, so 4 leaves three bytes, and the limit applies to the
  // default as well as to values from the file.
  EXPECT_EQ(Get("s", "k", "fallback", 4), "fal");
  Put("[s]\nk=abcdef\n");
  EXPECT_EQ(Get("s", "k", "", 7), "abcdef");
  EXPECT_EQ(Get("s", "k", "", 4), "abc");
  EXPECT_EQ(Get("s", "k", "", 1), "");
  // Size 1 has room for the NUL alone; size 0 must give an empty result too, not a negative
  // length.
  EXPECT_EQ(Get("s", "k", "", 0), "");
}

TEST_F(IniProfile, UnreadableFileBehavesAsEmpty) {
  ASSERT_TRUE(QDir(dir_.path()).mkdir("test.ini"));  // a folder where the file should be
  EXPECT_EQ(Get("s", "k"), "dflt");
  EXPECT_FALSE(Set("s", "k", "v"));
  EXPECT_EQ(Entries(), QStringList{"test.ini"}) << "a temporary file was left behind";
}

TEST_F(IniProfile, CreatesFileSectionAndKey) {
  // The value is written as given, blanks included; the reader trims them.
  EXPECT_TRUE(Set("juNum:1", "k", "  v  "));
  // A new file has no line ends to copy and gets CRLF.
  EXPECT_EQ(Contents(), "[juNum:1]\r\nk=  v  \r\n");
  EXPECT_EQ(Get("juNum:1", "k"), "v");
  EXPECT_TRUE(Set("juNum:1", "k", "v"));
  EXPECT_TRUE(Set("juNum:1", "k2", "w"));
  EXPECT_TRUE(Set("juNum:2", "k", "x"));
  EXPECT_EQ(Contents(), "[juNum:1]\r\nk=v\r\nk2=w\r\n[juNum:2]\r\nk=x\r\n");
  EXPECT_EQ(Entries(), QStringList{"test.ini"});
}

struct EditCase {
  const char* name;
  QByteArray before;
  // A nullopt key deletes the section whatever the value is, even an empty one; a nullopt value
  // with a key deletes that key. The views do not own their bytes, so they must point at literals
  // or other data that outlives the case.
  std::optional<QByteArrayView> section, key, value;
  QByteArray after;
};

TEST_F(IniProfile, EditsKeepTheRestOfTheFile) {
  // The last line has no line end on purpose, to show what additions after it do. The blank line
  // and the comment before [B] count as part of [A]: they go when [A] is deleted, while a new key
  // is put above them, right after "two=2".
  const QByteArray crlf =
      "; kept comment\r\n"
      "\r\n"
      "[A]\r\n"
      "One = 1\r\n"
      "two=2\r\n"
      "\r\n"
      "; trailing comment\r\n"
      "[B]\r\n"
      "three=3";
  // A replaced line takes the caller's spelling and loses its blanks: "One = 1" becomes "ONE=uno".
  // CR and LF each turn into one blank, so "a\r\nb\nc" becomes "a  b c". Deletion covers
  // duplicates, whereas reading stops at the first section.
  const EditCase cases[] = {
      {"replace keeps the line end", crlf, "a", "ONE", "uno",
       "; kept comment\r\n\r\n[A]\r\nONE=uno\r\ntwo=2\r\n\r\n; trailing comment\r\n[B]\r\nthree=3"},
      {"new key after the last key", crlf, "A", "four", "4",
       "; kept comment\r\n\r\n[A]\r\nOne = 1\r\ntwo=2\r\nfour=4\r\n\r\n; trailing comment\r\n"
       "[B]\r\nthree=3"},
      {"new key after a last line without line end", crlf, "B", "four", "4",
       "; kept comment\r\n\r\n[A]\r\nOne = 1\r\ntwo=2\r\n\r\n; trailing comment\r\n[B]\r\n"
       "three=3\r\nfour=4"},
      {"new section at the end", crlf, "C", "k", "v", crlf + "\r\n[C]\r\nk=v\r\n"},
      {"delete key", crlf, "A", "one", std::nullopt,
       "; kept comment\r\n\r\n[A]\r\ntwo=2\r\n\r\n; trailing comment\r\n[B]\r\nthree=3"},
      {"delete section", crlf, "a", std::nullopt, "", "; kept comment\r\n\r\n[B]\r\nthree=3"},
      {"delete last section", crlf, "B", std::nullopt, std::nullopt,
       "; kept comment\r\n\r\n[A]\r\nOne = 1\r\ntwo=2\r\n\r\n; trailing comment\r\n"},
      {"delete missing key", crlf, "A", "nine", std::nullopt, crlf},
      {"delete missing section", crlf, "Z", std::nullopt, std::nullopt, crlf},
      {"LF file gets LF", "[A]\nx=1\n", "A", "y", "2", "[A]\nx=1\ny=2\n"},
      {"LF file new section", "[A]\nx=1\n", "B", "y", "2", "[A]\nx=1\n[B]\ny=2\n"},
      {"section without keys", "[A]\n[B]\n", "A", "y", "2", "[A]\ny=2\n[B]\n"},
      {"duplicate sections all deleted", "[A]\nx=1\n[B]\nz=0\n[a]\nx=2\n", "A", std::nullopt,
       std::nullopt, "[B]\nz=0\n"},
      {"duplicate keys all deleted", "[A]\nx=1\nx=2\n[a]\nX=3\ny=4\n", "A", "x", std::nullopt,
       "[A]\n[a]\ny=4\n"},
      {"line breaks in a value become blanks", "", "A", "k", "a\r\nb\nc", "[A]\r\nk=a  b c\r\n"},
      {"a value ends at its NUL", "", "A", "k", QByteArrayView("ab\0cd", 5), "[A]\r\nk=ab\r\n"},
      {"GBK text", "", "\xC4\xCF", "\xBE\xA9", "\xB6\xAB", "[\xC4\xCF]\r\n\xBE\xA9=\xB6\xAB\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Here an empty "before" stands for no file at all, not for a file of zero bytes.
    if (c.before.isEmpty()) {
      QFile::remove(Path());
    } else {
      Put(c.before);
    }
    EXPECT_TRUE(WritePrivateProfileStringA(c.section, c.key, c.value, Path()));
    EXPECT_EQ(Contents(), c.after);
  }
}

TEST_F(IniProfile, DeletingInAMissingFileCreatesNothing) {
  // Deleting what is not there counts as success, but must not leave an empty file behind.
  EXPECT_TRUE(Set("s", "k", std::nullopt));
  EXPECT_TRUE(WritePrivateProfileStringA("s", std::nullopt, std::nullopt, Path()));
  EXPECT_TRUE(Entries().isEmpty());
}

TEST_F(IniProfile, NamesThatReadBackAreWritten) {
  Put("[s]\nk=1\n");
  // "]" in a section (also as the second byte of 沒 9B 5D and 慮 91 5D) and "=" in a key.
  const std::pair<QByteArrayView, QByteArrayView> names[] = {
      {"s]", "k"},  {"a]b", "k"},   {"\x9B\x5D", "k"},          {"\x91\x5D\x9B\x5D", "k"},
      {"s", "a=b"}, {"s", "a = b"}, {"\x9B\x5D", "x=\x91\x5D"},
  };
  for (const auto& [section, key] : names) {
    SCOPED_TRACE(section.toByteArray().toStdString() + "/" + key.toByteArray().toStdString());
    EXPECT_TRUE(Set(section, key, "v"));
    EXPECT_EQ(Get(section, key), "v");
  }
  // The section "s]" is separate from "s", so the old key is still found.
  EXPECT_EQ(Get("s", "k"), "1");
  EXPECT_EQ(Get("s", "a"), "b=v");  // the line "a=b=v" also sets "a", as Windows reads it
  EXPECT_TRUE(Set("s", "a=b", std::nullopt));
  EXPECT_EQ(Get("s", "a=b"), "dflt");
  // Blanks inside a key count, though those around it are trimmed: deleting "a=b" leaves "a = b"
  // alone.
  EXPECT_EQ(Get("s", "a = b"), "v");
}

TEST_F(IniProfile, RefusesNamesThatWouldNotReadBack) {
  Put("[s]\nk=1\n");
  // A line break would split the line in two, a key starting with "[" would read as a section
  // header, and one starting with ";" as a comment.
  const std::pair<QByteArrayView, QByteArrayView> refused[] = {
      {"s\n[t]", "k"}, {"s\rt", "k"}, {"s", "k\r\nx"}, {"s", "[t]"}, {"s", ";c"},
  };
  for (const auto& [section, key] : refused) {
    EXPECT_FALSE(Set(section, key, "v"))
        << section.toByteArray().constData() << "/" << key.toByteArray().constData();
  }
  EXPECT_FALSE(WritePrivateProfileStringA(std::nullopt, "k", "v", Path()));
  EXPECT_EQ(Contents(), "[s]\nk=1\n");
}

TEST_F(IniProfile, ReplacesTheFileAtomicallyKeepingItsMode) {
  Put("[s]\r\nk=1\r\n");
  ASSERT_TRUE(
      QFile::setPermissions(Path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
  EXPECT_TRUE(Set("s", "k", "2"));
  // Owner, group and other bits only; the "user" bits repeat whichever applies to us.
  constexpr int ModeBits = 0x7077;
  // The write puts a new file in the old one's place, so the mode has to be carried over;
  // otherwise the new file would have its own default bits.
  EXPECT_EQ(QFile::permissions(Path()) & ModeBits,
            QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
  EXPECT_EQ(Contents(), "[s]\r\nk=2\r\n");
  EXPECT_EQ(Entries(), QStringList{"test.ini"});
}

TEST_F(IniProfile, FailedWriteLosesNothing) {
  EXPECT_FALSE(WritePrivateProfileStringA("s", "k", "v", Path("no/such/folder.ini")));
  Put("[s]\nk=1\n");
  // The rename cannot replace a folder, so the write fails after the temporary is written.
  ASSERT_TRUE(QDir(dir_.path()).mkdir("blocked.ini"));
  EXPECT_FALSE(WritePrivateProfileStringA("s", "k", "v", Path("blocked.ini")));
  EXPECT_EQ(Entries(), (QStringList{"blocked.ini", "test.ini"}));
  EXPECT_EQ(Contents(), "[s]\nk=1\n");
}

TEST_F(IniProfile, UnreadableFileIsNotOverwritten) {
  // Reading this process's memory from address 0 fails, for the superuser too; a write that
  // went ahead would replace the link with a file of its own.
  ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), Path()));
  EXPECT_EQ(Get("s", "k"), "dflt");
  // Treating the failed read as an empty file is fine for a lookup, but a write based on it would
  // drop the unread contents.
  EXPECT_FALSE(Set("s", "k2", "2"));
  EXPECT_FALSE(WritePrivateProfileStringA("s", std::nullopt, std::nullopt, Path()));
  EXPECT_EQ(QFileInfo(Path()).symLinkTarget(), QStringLiteral("/proc/self/mem"));
  EXPECT_EQ(Entries(), QStringList{"test.ini"});
}

TEST_F(IniProfile, WritesNeverGoThroughALink) {
  Put("[s]\nk=other\n", "other.ini");
  ASSERT_TRUE(QFile::link(Path("other.ini"), Path()));
  EXPECT_EQ(Get("s", "k"), "other");
  // The old text is read through the link, but the result replaces the link itself, so the target
  // keeps "other" and test.ini becomes a file of its own.
  EXPECT_TRUE(Set("s", "k", "mine"));
  EXPECT_EQ(Contents("other.ini"), "[s]\nk=other\n");
  EXPECT_EQ(Contents(), "[s]\nk=mine\n");
  EXPECT_FALSE(QFileInfo(Path()).isSymLink());
}

TEST_F(IniProfile, KeysWrittenTogetherGiveTheFileOfSingleWrites) {
  // These are an empty file, one with comments and an open last line, one without [A], and one
  // with the section and key repeated in other case.
  const QByteArray befores[] = {"", "[A]\r\nOne = 1\r\ntwo=2\r\n\r\n; c\r\n[B]\r\nthree=3",
                                "[B]\nx=1", "[a]\nONE=0\n[A]\none=9\n"};
  // "new" comes twice, so the later value must win within one call, as it does with successive
  // writes. "Two" must replace "two=2" where it exists.
  const std::vector<std::pair<QByteArray, QByteArray>> keys = {
      {"one", "  first "}, {"new", "n"}, {"Two", "second"}, {"new", "again"}, {"last", ""}};
  for (const QByteArray& before : befores) {
    SCOPED_TRACE(before.constData());
    Put(before);
    for (const auto& [key, value] : keys) ASSERT_TRUE(Set("A", key, value));
    const QByteArray single = Contents();
    Put(before);
    EXPECT_TRUE(WritePrivateProfileKeys("A", keys, Path()));
    EXPECT_EQ(Contents(), single);
  }
  // One bad key refuses the whole call, the good key before it included.
  EXPECT_FALSE(WritePrivateProfileKeys("A", {{"ok", "1"}, {";c", "2"}}, Path()));
  const auto section = ReadPrivateProfileSection("a", Path());
  // The file still holds the last case, whose first [a] now has one, new, Two and last. A fifth
  // entry would mean that "ok" had been written after all.
  ASSERT_EQ(section.size(), 4u);
  EXPECT_EQ(section[0], (std::pair<QByteArray, QByteArray>{"one", "first"}));
}

}  // namespace
}  // namespace platform
