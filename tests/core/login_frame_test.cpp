/*
 * Checks the bytes that BuildLoginPacket lays out for a name and a token, and the input for which
 * it returns no frame.
 */
#include "core/login_frame.h"

#include <gtest/gtest.h>

namespace core {
namespace {

TEST(LoginFrame, NameAtSixteenTokenAtThirtyTwo) {
  const auto frame = BuildLoginPacket(QStringLiteral("alice"), QStringLiteral("T0K3N"));
  ASSERT_TRUE(frame);
  Frame expected{};
  expected[3] = 18;
  expected[14] = 1;
  for (int i = 0; i < 5; ++i) {
    expected[16 + i] = static_cast<uint8_t>("alice"[i]);
    expected[32 + i] = static_cast<uint8_t>("T0K3N"[i]);
  }
  EXPECT_EQ(*frame, expected);
}

// Twenty letters from byte 16 would reach byte 35, but the token starts at 32 and overwrites from
// "q" on. Its ten digits end at byte 41.
TEST(LoginFrame, LongNameIsCutByTheToken) {
  const auto frame =
      BuildLoginPacket(QStringLiteral("abcdefghijklmnopqrst"), QStringLiteral("0123456789"));
  ASSERT_TRUE(frame);
  EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(frame->data() + 16), 26),
            QByteArray("abcdefghijklmnop0123456789"));
  EXPECT_EQ((*frame)[42], 0);
}

TEST(LoginFrame, RefusesDoubleByteCharactersAndOverlongTokens) {
  EXPECT_FALSE(BuildLoginPacket(QStringLiteral("南京"), QStringLiteral("t")));
  EXPECT_FALSE(BuildLoginPacket(QStringLiteral("a"), QString(241, QLatin1Char('x'))));
  // The longest token fits exactly: 32 + 240 = 272, the end of the frame.
  EXPECT_TRUE(BuildLoginPacket(QStringLiteral("a"), QString(240, QLatin1Char('x'))));
  EXPECT_TRUE(BuildLoginPacket(QStringLiteral("what?"), QStringLiteral("t")));
}

}  // namespace
}  // namespace core
