// The exit dialog's question and warning, and the translucent style of the dialogs.

#include "shell/exit_dialogs.h"

#include <gtest/gtest.h>

#include <QWidget>

#include "tests/harness/test_client.h"

namespace {

// The warning needs both a running game and a player who is not watching, so the three cases cover
// the one combination that shows it and each condition failing in turn.
TEST(ExitDialogs, WarningShowsOnlyDuringASeatedPlayersGame) {
  struct Case {
    bool running;
    bool watching;
    bool warning;
  };
  for (const Case& k :
       {Case{true, false, true}, Case{true, true, false}, Case{false, false, false}}) {
    // A new client for each case keeps the dialog and flags left by one case out of the next.
    harness::TestClient t;
    t.Start(QStringLiteral("me$T$127.0.0.1$1$Table$7$"));
    Client& c = *t.client;
    c.core.GameRunning = k.running;
    c.core.start.WatchMode = k.watching;
    shell::ShowExitDialog(c);
    EXPECT_EQ(c.frmExit->Label2.Visible(), k.warning);
    EXPECT_EQ(c.frmExit->Label1.Caption(), QStringLiteral("您真的要退出吗？"));
    c.frmExit->pbCancel.Click();
    EXPECT_FALSE(c.frmExit->form.Visible());
    EXPECT_FALSE(c.frmExit->Loaded);
    EXPECT_EQ(c.core.GameRunning, k.running);  // cancel changes nothing else
  }
}

TEST(ExitDialogs, EveryDialogIsTranslucent) {
  harness::TestClient t;
  t.Start(QStringLiteral("me$T$127.0.0.1$1$Table$7$"));
  Client& c = *t.client;
  shell::ShowExitDialog(c);
  shell::ShowOtherExit(c, QStringLiteral("x"));
  // The opacity is 200 of 255, about 0.784. One alpha step is about 0.004, so the tolerance of
  // 0.01 accepts rounding by up to two steps.
  for (const platform::Form* form :
       {&c.frmExit->form, &c.frmOtherExit->form, &c.Score->form, &c.Hero->form, &c.talk->form})
    EXPECT_NEAR(form->Widget()->windowOpacity(), 200 / 255.0, 0.01);
  // Checked after the dialogs have been shown, so opening them must leave the table itself opaque.
  EXPECT_NEAR(c.main.form.Widget()->windowOpacity(), 1.0, 0.01);
}

}  // namespace
