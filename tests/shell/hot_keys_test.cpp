// Keys on the table as the player presses them.

#include <gtest/gtest.h>

#include "tests/harness/test_client.h"
#include "tests/harness/ui_driver.h"

namespace {

TEST(HotKeys, EscapeOpensTheExitDialogAndF1HidesTheTable) {
  harness::TestClient t;
  harness::TestLobby lobby;
  t.Start(QStringLiteral("alice$T$127.0.0.1$1$Table$7$"));
  Client& c = *t.client;
  platform::ui::KeyDown(c.main.Pic1, 27);
  EXPECT_TRUE(c.frmExit.form.Visible());
  platform::ui::KeyDown(c.main.Pic1, 112);
  EXPECT_TRUE(c.shell.HiddenAutoPlay);
  EXPECT_EQ(c.play.ActionTime, 0);
  EXPECT_EQ(c.main.form.WindowState(), vbMinimized);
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
