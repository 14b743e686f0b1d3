#pragma once
// One player's profile, as the server describes it, per relative seat.

#include <QString>

#include <cstdint>

namespace core {

struct UserInfo {
  QString NickName;
  QString UserName;  // the account name
  QString Title;
  uint8_t Sex = 0;
  // Voice-clip selection: language, voice and gender codes.
  int VoiceLang = 0;
  int VoiceCode = 0;
  int VoiceGender = 0;
  double Gold = 0;
  double UserId = 0;
};

}  // namespace core
