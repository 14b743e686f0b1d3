// The toolbar as the player clicks it.

#include <gtest/gtest.h>

#include "core/commands.h"
#include "tests/harness/test_client.h"
#include "tests/harness/ui_driver.h"

namespace {

TEST(Toolbar, TheReadyButtonLatchesAndTellsTheServerOnce) {
  harness::TestClient t;
  t.Start(QStringLiteral("alice$T$127.0.0.1$1$Table$7$"));
  Client& c = *t.client;
  c.table.Players[0].SeatBit = 2;
  platform::ui::Click(c.main.AnNiu.at(2));  // latched at start: nothing happens
  EXPECT_EQ(c.core.frames.SendRing.Waiting(), 0);

  c.table.ButtonDown[2] = false;
  c.core.tasks.ReadyTimerOn = true;
  platform::ui::Click(c.main.AnNiu.at(2));
  platform::ui::Click(c.main.AnNiu.at(2));
  ASSERT_EQ(c.core.frames.SendRing.Waiting(), core::FrameSize);
  const auto& frame = c.core.frames.SendRing.bytes;
  EXPECT_EQ(frame[3], core::CmdTableStatus);
  EXPECT_EQ(frame[6], 2);
  EXPECT_EQ(frame[15], 1);
  EXPECT_TRUE(c.main.OK.at(0).Visible());
  EXPECT_TRUE(c.core.ReadyPressed);
  EXPECT_FALSE(c.core.tasks.ReadyTimerOn);
  EXPECT_TRUE(c.core.TableInitDone);
}

}  // namespace
