/*
 * Checks the conversions between QString text and GBK bytes: whole strings in both directions, the
 * byte width of a text, and fixed-size fields as they lie inside a frame or record. The cases turn
 * on the edges: characters GBK lacks become one "?", a double-byte character is never split, and
 * NUL is kept in whole strings but ends a field. Expected bytes are spelled out in hex, so an
 * encoder and decoder wrong in the same way would still fail.
 */
#include "core/gbk.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace core {
namespace {

QByteArray Bytes(std::initializer_list<uint8_t> bytes) {
  QByteArray out;
  for (uint8_t b : bytes) out.append(static_cast<char>(b));
  return out;
}

struct EncodeCase {
  const char* name;
  QString text;
  QByteArray gbk;
};

TEST(Gbk, EncodesAndMeasures) {
  // The emoji literal is in two pieces because a hex escape takes every hex digit after it, and
  // "b" is one. Its surrogate pair must give a single "?", just as a lone surrogate does.
  const EncodeCase cases[] = {
      {"ascii", "abc 123", "abc 123"},
      {"nanjing", u"南京"_qs, Bytes({0xC4, 0xCF, 0xBE, 0xA9})},
      {"euro", u"€"_qs, Bytes({0x80})},
      {"emoji",
       QString::fromUtf8("a\xF0\x9F\x98\x80"
                         "b"),
       "a?b"},
      {"hangul", u"a한b"_qs, "a?b"},
      {"lone surrogate", QString(QChar(0xD800)) + "b", "?b"},
      {"nul", QString(QChar(u'\0')) + "x", QByteArray("\0x", 2)},
      {"empty", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ToGbk(c.text), c.gbk);
    EXPECT_EQ(GbkWidth(c.text), c.gbk.size());
  }
}

TEST(Gbk, DecodesWholeCharactersOnly) {
  EXPECT_EQ(FromGbk(Bytes({0xC4, 0xCF, 0xBE, 0xA9})), u"南京"_qs);
  EXPECT_EQ(FromGbk(Bytes({0x80})), u"€"_qs);
  // NUL bytes stay in the text; the displays end a line at the first.
  EXPECT_EQ(FromGbk(QByteArray("a\0b", 3)), QString("a") + QChar(u'\0') + "b");
  // A lone lead byte at the end is dropped and does not join the next call's first byte.
  EXPECT_EQ(FromGbk(Bytes({'a', 0xC4, 0xCF, 0xBE})), u"a南"_qs);
  // Decoding keeps no state: the lead byte 0xBE left over from the call above must not swallow
  // this "b".
  EXPECT_EQ(FromGbk("b"), "b");
  EXPECT_EQ(FromGbk({}), "");
}

TEST(Gbk, RoundTripsChineseText) {
  const QString text = u"东风 南风 红中 发财 白板 3条 9筒 说道： 你"_qs;
  EXPECT_EQ(FromGbk(ToGbk(text)), text);
}

TEST(Gbk, SingleByteCharacters) {
  EXPECT_TRUE(IsSingleByteChar(u'a'));
  EXPECT_TRUE(IsSingleByteChar(u'\0'));
  EXPECT_TRUE(IsSingleByteChar(u'€'));
  EXPECT_FALSE(IsSingleByteChar(u'南'));
  EXPECT_FALSE(IsSingleByteChar(u'　'));  // the ideographic blank is double-byte
  EXPECT_TRUE(IsSingleByteChar(u'한'));   // sent as "?"
}

// With size 8 the NUL at index 3 ends the text, so 'y' is not reached; with size 3 the field is
// full and has no NUL to end it.
TEST(Gbk, FieldStopsAtNulOrSize) {
  const std::array<uint8_t, 8> field{0xC4, 0xCF, 'x', 0, 'y', 0, 0, 0};
  EXPECT_EQ(FieldFromGbk(field.data(), 8), u"南x"_qs);
  EXPECT_EQ(FieldFromGbk(field.data(), 3), u"南x"_qs);
  EXPECT_EQ(FieldFromGbk(field.data(), 1), "");  // half a character is nothing
  EXPECT_EQ(FieldFromGbk(field.data(), 0), "");
  EXPECT_EQ(FieldFromGbk(nullptr, 8), "");
}

struct FieldCase {
  const char* name;
  QString text;
  int size;
  bool fits;
  QByteArray field;  // all size bytes
};

// A false result means the text was cut, but what fits is still written. For "a南京" in 4 bytes, 1 +
// 2 are used, the next character would need bytes 4 and 5, and so the fourth byte stays zero.
TEST(Gbk, WritesFieldsWithoutSplittingCharacters) {
  const FieldCase cases[] = {
      {"padded", "ab", 5, true, QByteArray("ab\0\0\0", 5)},
      {"exact", "abc", 3, true, "abc"},
      {"cut ascii", "abcd", 3, false, "abc"},
      {"double fits", u"南京"_qs, 4, true, Bytes({0xC4, 0xCF, 0xBE, 0xA9})},
      {"odd size drops the last", u"南京"_qs, 3, false, Bytes({0xC4, 0xCF, 0})},
      {"odd size after ascii", u"a南京"_qs, 4, false, Bytes({'a', 0xC4, 0xCF, 0})},
      {"nothing fits", u"南"_qs, 1, false, Bytes({0})},
      {"outside gbk", u"a한"_qs, 3, true, Bytes({'a', '?', 0})},
      {"emoji is one byte", QString::fromUtf8("\xF0\x9F\x98\x80"), 2, true, Bytes({'?', 0})},
      {"empty", "", 2, true, Bytes({0, 0})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::array<uint8_t, 16> buffer;
    // The 0xEE filling shows both a tail that was not zeroed and a write past the end. The guard
    // byte is at index size, so a case's size must stay below 16.
    buffer.fill(0xEE);
    EXPECT_EQ(WriteGbkField(buffer.data(), c.size, c.text), c.fits);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(buffer.data()), c.size), c.field);
    EXPECT_EQ(buffer[c.size], 0xEE) << "wrote past the field";
  }
}

}  // namespace
}  // namespace core
