#pragma once
// One player's profile, as the server describes it, per relative seat.

#include <QString>
#include <cstdint>

namespace core {

struct UserInfo {
  QString NickName;
  QString AvatarCode;  // a set letter ("w" the women's pictures) and a number 1 to 10
  uint8_t Sex = 0;     // 0 female; any other value counts as male
  QString Location;
  double Points = 0;
  double Credit = 0;
  double Gold = 0;
  double Extra1 = 0;
  QString LevelName;
  double Extra2 = 0;
  double Extra3 = 0;
  double Extra4 = 0;
  int32_t LoginCount = 0;
  int32_t DropCount = 0;
  int32_t WinCount = 0;
  int32_t LossCount = 0;
  QString UserName;  // the account name
  QString Title;
  // Voice-clip selection: language ("27" dialect, "00" Mandarin), speaker ("10", "20",
  // "30") and gender (2 woman, 3 otherwise, set by the voice draw).
  QString VoiceLang;
  QString VoiceCode;
  uint8_t VoiceGender = 0;
  int16_t ShowHand = 0;
  double UserId = 0;
};

}  // namespace core
