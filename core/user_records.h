#pragma once
// The player records of command 20: the payload's layout, the text and number readers,
// and the parse into a UserInfo.

#include <QString>
#include <cstdint>

#include "core/frame.h"
#include "core/user_info.h"

namespace core {

// Payload bytes the dispatcher reads beside the record itself.
constexpr int UserAccountOffset = 168;  // 16 bytes of single-byte text
constexpr int UserAccountSize = 16;
constexpr int UserReadyByte = 208;       // 1: the player has pressed ready
constexpr int UserWealthOffset = 234;    // the room's wealth multiplier, 32 bits
constexpr int UserDiceDoubleByte = 238;  // non-zero: the room doubles the dice points
constexpr int UserNoItemsByte = 255;     // non-zero: no item plug-in at this table

// Text of `size` bytes from `first`, one character per byte, up to a 0 byte.
QString SingleByteText(const Frame& raw, int first, int size);
// A 32-bit little-endian field read as the two's-complement number the server wrote.
int32_t ReadInt32(const Frame& raw, int first);

// Replaces every field the frame carries; VoiceGender and ShowHand keep their values.
void ParseUserInfo(UserInfo& rec, const Frame& raw);

// A player leaves the seat: profile and statistics go, while the account, title, voice
// fields and user id stay with the row.
void ClearUserRecord(UserInfo& rec);

// The portrait (0 to 19) of an avatar code: "m1".."m10" give 0 to 9, "w1".."w10" 10 to 19.
// A number outside 1 to 10 counts as 1; a code that is not a letter and one or two digits
// gives portrait 0.
int PortraitNumber(const QString& avatarCode);

}  // namespace core
