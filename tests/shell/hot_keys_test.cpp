// Keys on the table as the player presses them.

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/harness/test_client.h"
#include "tests/harness/ui_driver.h"

namespace {

namespace ui = platform::ui;

constexpr uint32_t ScMinimize = 0xF020;

TEST(HotKeys, EscapeOpensTheExitDialogAndF1HidesTheTable) {
  harness::TestClient t;
  harness::TestLobby lobby;
  t.Start(QStringLiteral("alice$T$127.0.0.1$1$Table$7$"));
  Client& c = *t.client;
  ui::KeyDown(c.main.Pic1, 27);
  EXPECT_TRUE(c.frmExit->form.Visible());
  ui::KeyDown(c.main.Pic1, 112);
  EXPECT_TRUE(c.shell.HiddenAutoPlay);
  EXPECT_EQ(c.play.ActionTime, 0);
  EXPECT_EQ(c.main.form.WindowState(), vbMinimized);
}

// The keyboard's keys reach the control that has the focus and no other: the table has it
// when its window first comes up and again once it is clicked; keys typed in the chat box
// stay there.
TEST(HotKeys, KeysGoToTheControlThatHasTheFocus) {
  harness::TestClient t;
  harness::TestLobby lobby;
  t.Start(QStringLiteral("alice$T$127.0.0.1$1$Table$7$"));
  Client& c = *t.client;
  platform::Form& window = c.main.form;
  ui::Press(window, 27);
  EXPECT_TRUE(c.frmExit->form.Visible()) << "Esc on the table as it first comes up";
  ui::Press(window, 27);
  ASSERT_FALSE(c.frmExit->form.Visible());

  ui::Click(c.main.Chat);
  ASSERT_TRUE(c.shell.ChatHasFocus);
  ui::Press(window, 27);
  EXPECT_FALSE(c.frmExit->form.Visible()) << "Esc typed in the chat box";
  ui::Press(window, 18);  // Alt in the chat box is no half of the table's Alt then C

  ui::Click(c.main.Pic1);
  EXPECT_FALSE(c.shell.ChatHasFocus);
  ui::Press(window, 67);
  EXPECT_FALSE(c.talk->form.Visible());
  ui::Press(window, 18);
  ui::Press(window, 67);
  EXPECT_TRUE(c.talk->form.Visible());

  // F1 in the chat box hides the table once: the lobby is minimised once, then answers the
  // status query that follows.
  ui::Click(c.main.Chat);
  ui::Press(window, 112);
  EXPECT_TRUE(c.shell.HiddenAutoPlay);
  lobby.Post(1125);
  ASSERT_TRUE(lobby.Receive(2));
  const std::vector<uint32_t> heard = lobby.Numbers();
  EXPECT_EQ(std::count(heard.begin(), heard.end(), ScMinimize), 1);
}

// F1 hides the table from the ticker and the chat box whatever shift key is held; on the
// table only the bare key does.
TEST(HotKeys, OnlyTheTablesF1WantsNoShiftKey) {
  struct Case {
    const char* name;
    platform::Control& (*control)(Client&);
    int shift;
    bool hides;
  };
  for (const Case& k : {
           Case{"table", [](Client& c) -> platform::Control& { return c.main.Pic1; }, 0, true},
           Case{"table", [](Client& c) -> platform::Control& { return c.main.Pic1; }, 1, false},
           Case{"ticker", [](Client& c) -> platform::Control& { return c.main.Sysmsg.at(0); }, 1,
                true},
           Case{"ticker", [](Client& c) -> platform::Control& { return c.main.Sysmsg.at(1); }, 2,
                true},
           Case{"chat box", [](Client& c) -> platform::Control& { return c.main.Chat; }, 1, true},
       }) {
    SCOPED_TRACE(std::string(k.name) + " with shift " + std::to_string(k.shift));
    harness::TestClient t;
    harness::TestLobby lobby;
    t.Start(QStringLiteral("alice$T$127.0.0.1$1$Table$7$"));
    Client& c = *t.client;
    ui::Click(k.control(c));
    ui::Press(c.main.form, 112, k.shift);
    EXPECT_EQ(c.shell.HiddenAutoPlay, k.hides);
    EXPECT_EQ(c.main.form.WindowState() == vbMinimized, k.hides);
  }
}

}  // namespace

namespace {

TEST(TableWindow, ClosingItEndsTheProgram) {
  harness::TestClient t;
  t.Start(QStringLiteral("alice$T$127.0.0.1$1$Table$7$"));
  t.client->main.form.Widget()->close();
  EXPECT_TRUE(t.process.Ended());
}

}  // namespace
