/*
 * Reads a player's profile out of a frame with fixed byte offsets and fills a UserInfo. Text comes
 * in three forms, single bytes, mixed widths and byte pairs, and each ends at a zero or at the
 * field's size. Numbers are little-endian. The readers do not compare offsets with the frame's
 * length, so a caller must name fields that lie inside it.
 */
#include "core/user_records.h"

#include <QByteArray>

#include "core/gbk.h"

namespace core {

namespace {

constexpr int NickOffset = 16, NickSize = 32;
constexpr int AvatarOffset = 48, AvatarSize = 16;
constexpr int SexByte = 64;
constexpr int LocationOffset = 72, LocationSize = 8;
constexpr int LevelOffset = 112, LevelSize = 16;
constexpr int CountsOffset = 152;
constexpr int TitleOffset = 184, TitleSize = 24;
constexpr int VoiceLangOffset = 210, VoiceCodeOffset = 218, VoiceFieldSize = 8;
constexpr int RecordUserIdOffset = 226;

QString Gbk(const Frame& raw, int at, int size) {
  return FromGbk(QByteArrayView(raw.data() + at, size));
}

// A lead byte of 0x80 or above takes the byte after it, except in the field's last place,
// where it stands alone.
QString MixedText(const Frame& raw, int first, int size) {
  QString text;
  for (int p = 0; p < size;) {
    const uint8_t b = raw[first + p];
    if (b == 0) break;
    // In a field of 32 bytes a lead byte at place 30 takes place 31 with it, while one at place 31
    // is decoded alone.
    const int width = (b >= 0x80 && p <= size - 2) ? 2 : 1;
    text += Gbk(raw, first + p, width);
    p += width;
  }
  return text;
}

// Two bytes at a time, whatever they are; a pair whose first byte is 0 ends the text.
QString PairedText(const Frame& raw, int first, int size) {
  QString text;
  // Testing p + 1 keeps the pair inside the field: 8 bytes give at most four pairs.
  for (int p = 0; p + 1 < size && raw[first + p] != 0; p += 2) text += Gbk(raw, first + p, 2);
  return text;
}

// The unsigned 64-bit little-endian field, exact up to 2^53.
double ReadNumber(const Frame& raw, int first) {
  double value = 0;
  // Goes from the highest byte down, so bytes 2, 1 and then zeros give 1 * 256 + 2 = 258.
  for (int i = first + 7; i >= first; --i) value = value * 256 + raw[i];
  return value;
}

}  // namespace

// Each byte becomes the character of the same code, without GBK decoding.
QString SingleByteText(const Frame& raw, int first, int size) {
  QString text;
  for (int i = first; i < first + size && raw[i] != 0; ++i) text += QChar(raw[i]);
  return text;
}

int32_t ReadInt32(const Frame& raw, int first) {
  // Put together unsigned, so that shifting a high top byte cannot overflow a signed int; four
  // bytes of 0xFF give -1.
  const uint32_t u = uint32_t{raw[first]} | (uint32_t{raw[first + 1]} << 8) |
                     (uint32_t{raw[first + 2]} << 16) | (uint32_t{raw[first + 3]} << 24);
  return static_cast<int32_t>(u);
}

// VoiceGender and ShowHand are not read from the frame and keep their old values.
void ParseUserInfo(UserInfo& rec, const Frame& raw) {
  rec.UserName = SingleByteText(raw, UserAccountOffset, UserAccountSize);
  rec.NickName = MixedText(raw, NickOffset, NickSize);
  rec.AvatarCode = SingleByteText(raw, AvatarOffset, AvatarSize);
  if (rec.AvatarCode.isEmpty()) rec.AvatarCode = QStringLiteral("m1");
  rec.Sex = raw[SexByte];
  rec.Location = PairedText(raw, LocationOffset, LocationSize);
  rec.Points = ReadNumber(raw, 80);
  rec.Credit = ReadNumber(raw, 88);
  rec.Gold = ReadNumber(raw, 96);
  rec.Extra1 = ReadNumber(raw, 104);
  rec.Extra2 = ReadNumber(raw, 128);
  rec.Extra3 = ReadNumber(raw, 136);
  rec.Extra4 = ReadNumber(raw, 144);
  rec.LevelName = PairedText(raw, LevelOffset, LevelSize);
  rec.LoginCount = ReadInt32(raw, CountsOffset);
  rec.DropCount = ReadInt32(raw, CountsOffset + 4);
  rec.WinCount = ReadInt32(raw, CountsOffset + 8);
  rec.LossCount = ReadInt32(raw, CountsOffset + 12);
  rec.Title = PairedText(raw, TitleOffset, TitleSize);
  rec.VoiceLang = SingleByteText(raw, VoiceLangOffset, VoiceFieldSize);
  rec.VoiceCode = SingleByteText(raw, VoiceCodeOffset, VoiceFieldSize);
  rec.UserId = ReadNumber(raw, RecordUserIdOffset);
}

// Starts from an empty record and copies back what is to stay, so a member added to UserInfo is
// cleared unless it is copied here.
void ClearUserRecord(UserInfo& rec) {
  UserInfo cleared;
  cleared.UserName = rec.UserName;
  cleared.Title = rec.Title;
  cleared.VoiceLang = rec.VoiceLang;
  cleared.VoiceCode = rec.VoiceCode;
  cleared.VoiceGender = rec.VoiceGender;
  cleared.ShowHand = rec.ShowHand;
  cleared.UserId = rec.UserId;
  rec = cleared;
}

// Maps m1 to m10 onto 0 to 9 and w1 to w10 onto 10 to 19. A number out of range falls back to the
// first of its set, so m11 gives 0 and w11 gives 10; a malformed code gives 0.
int PortraitNumber(const QString& avatarCode) {
  const qsizetype n = avatarCode.size();
  if (n < 2 || n > 3 || !avatarCode[0].isLetter() || avatarCode[0].unicode() > 0x7F) return 0;
  int number = 0;
  for (qsizetype i = 1; i < n; ++i) {
    const char16_t d = avatarCode[i].unicode();
    if (d < u'0' || d > u'9') return 0;
    number = number * 10 + (d - u'0');
  }
  int portrait = number - 1;
  if (portrait < 0 || portrait >= 10) portrait = 0;
  return avatarCode[0] == QLatin1Char('w') ? portrait + 10 : portrait;
}

}  // namespace core
