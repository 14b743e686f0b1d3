/*
 * Feeds whole command lines of $-separated fields to ParseCommandLine and checks the filled-in
 * line, or the empty flag and error text when there is none. Ordinary lines may stop after six
 * fields or run on to fifteen, while a watch line has its own shape. The last test calls ToInt16
 * directly.
 */
#include "core/command_line.h"

#include <gtest/gtest.h>

namespace core {
namespace {

// The blanks around the line are dropped, and fields that were not given, such as the proxy host,
// stay empty.
TEST(CommandLine, SixFieldsReadOnlyThoseSix) {
  const auto r = ParseCommandLine(QStringLiteral("  alice$T0K3N$127.0.0.1$6000$Table$0$  "));
  ASSERT_TRUE(r.ok);
  const CommandLine& l = r.line;
  EXPECT_FALSE(l.WatchMode);
  EXPECT_EQ(l.UserName, "alice");
  EXPECT_EQ(l.Token, "T0K3N");
  EXPECT_EQ(l.ServerHost, "127.0.0.1");
  EXPECT_EQ(l.ServerPort, 6000);
  EXPECT_EQ(l.TableCaption, "Table");
  EXPECT_EQ(l.ProxyType, 0);
  EXPECT_EQ(l.fieldsRead, 6);
  EXPECT_TRUE(l.ProxyHost.isEmpty());
  EXPECT_TRUE(l.LobbyTitle.isEmpty());
}

TEST(CommandLine, AllFifteenFields) {
  const auto r = ParseCommandLine(QStringLiteral(
      "bob$tok$10.1.2.3$7000$T$5$proxy$1080$pu$pw$01$Lobby$Robot$1$42$"));
  ASSERT_TRUE(r.ok);
  const CommandLine& l = r.line;
  EXPECT_EQ(l.ProxyType, 5);
  EXPECT_EQ(l.ProxyHost, "proxy");
  EXPECT_EQ(l.ProxyPort, 1080);
  EXPECT_EQ(l.ProxyUser, "pu");
  EXPECT_EQ(l.ProxyPassword, "pw");
  EXPECT_TRUE(l.RobotMode);
  EXPECT_EQ(l.LobbyTitle, "Lobby");
  EXPECT_EQ(l.RobotCaption, "Robot");
  EXPECT_EQ(l.ItemEnable, 1);
  EXPECT_EQ(l.ItemParam, 42);
}

// The eleventh field is lenient: x or nothing at all reads as false and does not fail the line,
// unlike a bad port or proxy type.
TEST(CommandLine, RobotModeIsTheLeadingNumberOne) {
  for (const auto& [field, robot] : std::vector<std::pair<QString, bool>>{
           {"1", true}, {"01", true}, {"1abc", true}, {"2", false}, {"x", false}, {"", false}}) {
    const auto r = ParseCommandLine("a$b$c$1$t$0$h$0$u$p$" + field + "$");
    ASSERT_TRUE(r.ok) << field.toStdString();
    EXPECT_EQ(r.line.RobotMode, robot) << field.toStdString();
  }
}

// The line has no closing $, and its sixth field is the user id, so ProxyType stays 0. 123456
// would not fit in 16 bits.
TEST(CommandLine, WatchLineTakesTheUserIdAfterFiveFields) {
  const auto r = ParseCommandLine(QStringLiteral("w$t$1.2.3.4$99$Room$123456"));
  ASSERT_TRUE(r.ok);
  EXPECT_TRUE(r.line.WatchMode);
  EXPECT_EQ(r.line.WatchedUserId, 123456);
  EXPECT_EQ(r.line.ProxyType, 0);
}

TEST(CommandLine, FailuresAndEmptyLines) {
  EXPECT_TRUE(ParseCommandLine(QString()).empty);
  EXPECT_TRUE(ParseCommandLine(QStringLiteral("   ")).empty);
  // 32768 is one past the 16-bit range, and port, x and 12ab are not whole numbers. Unlike a blank
  // line, these leave empty false and give an error text.
  for (const QString& bad : {QStringLiteral("a$b$c$32768$t$0$"), QStringLiteral("a$b$c$port$t$0$"),
                             QStringLiteral("a$b$c$1$t$x$"), QStringLiteral("a$b$c$1$t$12ab")}) {
    const auto r = ParseCommandLine(bad);
    EXPECT_FALSE(r.ok) << bad.toStdString();
    EXPECT_FALSE(r.empty);
    EXPECT_FALSE(r.error.isEmpty());
  }
}

TEST(CommandLine, IntegerConversionRoundsHalfToEven) {
  EXPECT_EQ(ToInt16(QStringLiteral(" 2.5 ")), 2);
  EXPECT_EQ(ToInt16(QStringLiteral("3.5")), 4);
  EXPECT_EQ(ToInt16(QStringLiteral("-32768")), -32768);
  // 32767.5 would round to 32768, which is out of range, so no value comes back.
  EXPECT_FALSE(ToInt16(QStringLiteral("32767.5")));
  EXPECT_FALSE(ToInt16(QString()));
}

}  // namespace
}  // namespace core
