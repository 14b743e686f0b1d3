// A run-time error inside any event handler ends at one place: the lobby is restored and the
// program ends, as for an error inside a server message.

#include <gtest/gtest.h>

#include <functional>

#include "platform/window_link.h"
#include "tests/harness/test_client.h"
#include "tests/harness/ui_driver.h"

namespace {

using harness::TestClient;
using harness::TestLobby;

TEST(EventGuard, ARunTimeErrorInAClickOrATickTakesTheFailurePath) {
  struct Case {
    const char* name;
    std::function<void(TestClient&)> raise;
  };
  const Case cases[] = {
      {"a click on the chow button with no tile in the hand",
       [](TestClient& t) {
         Client& c = *t.client;
         c.core.LoggedIn = true;
         c.play.OfferedActions[0] = 2;
         c.play.PlayMode = 0;
         c.table.Players[0].ConcealedStart = 0;
         c.table.Players[0].ConcealedCount = 0;  // no newest tile to offer chows for
         auto& chow = c.main.Operation.at(0);
         chow.SetVisible(true);
         chow.SetEnabled(true);
         chow.ZOrder(0);
         platform::ui::Click(chow);
       }},
      {"a tick blinking a discard that has no picture",
       [](TestClient& t) {
         Client& c = *t.client;
         c.table.LastDiscardImage = 9999;
         c.table.BlinkCount = 2;
         c.core.tasks.BlinkOn = true;
         c.main.TimerBong.SetEnabled(true);
         t.clock.Advance(400);
       }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    TestClient t;
    TestLobby lobby;
    t.Start(QStringLiteral("alice$T$127.0.0.1$1$Table$7$"));  // kind 7: no connection
    ASSERT_FALSE(t.process.Ended());
    k.raise(t);
    EXPECT_TRUE(t.process.Ended());
    ASSERT_TRUE(lobby.Receive(1));
    EXPECT_EQ(lobby.Numbers().back(), static_cast<uint32_t>(platform::SC_RESTORE));
  }
}

}  // namespace
