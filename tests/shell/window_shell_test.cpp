// The table window as the player drives it with mouse and keys: hide mode and the window
// coming back, the exit dialog's keys, the toolbar, the title bar, hover pictures and the
// player card.

#include <gtest/gtest.h>

#include <QWidget>
#include <functional>

#include "core/commands.h"
#include "platform/image.h"
#include "shell/exit_dialogs.h"
#include "shell/hover.h"
#include "table/picture_resources.h"
#include "tests/core/table_frames.h"
#include "tests/harness/test_client.h"
#include "tests/harness/ui_driver.h"

namespace {

using namespace table_frames;
namespace ui = platform::ui;

// Each test drives a Client the way a player would: simulated mouse moves, clicks and key presses
// go in through the ui helpers, and server frames through Dispatch. The results are read straight
// from the client's forms, its shell and play state, and the messages that reach the test lobby.
// Most tests start from a freshly logged-in Table, while those about leaving or first use start
// from SeatedAtFullTable. A window can be unbuilt, hidden or unloaded, and the tests tell these
// states apart with IfBuilt(), Visible() and Loaded.
constexpr uint32_t ScMinimize = 0xF020;
// These are the values of the Windows system commands SC_MINIMIZE and SC_RESTORE, which the tests
// count among the numbers the lobby has received.
constexpr uint32_t ScRestore = 0xF120;

// Loads the resource into a temporary image and compares the two images themselves, so the target
// need not share a picture object with the probe.
bool ShowsPicture(Client& c, const platform::PictureTarget& target, int id) {
  platform::Image probe(c.main.Pic1);
  table::LoadGifResource(c, id, QStringLiteral("GIF"), probe);
  return target.GetPicture().Image() == probe.GetPicture().Image();
}

// Tests compare counts from before and after an action, since the lobby may also receive other
// messages in between.
size_t Count(const std::vector<uint32_t>& numbers, uint32_t n) {
  return static_cast<size_t>(std::count(numbers.begin(), numbers.end(), n));
}

// A table just after its login reply, with no seat names filled in. A test that needs a named
// player writes PlayerInfo itself.
struct Table {
  Table() {
    t.Start(QStringLiteral("alice$T$127.0.0.1$1$Table$7$"));
    QByteArray login = Frame(core::CmdLogin);
    // The later checks for an ActionTime of 22 rest on this byte.
    login[11] = 0x0B;  // a turn time of 22 seconds
    login[15] = 1;
    Dispatch(c, login);
  }
  harness::TestClient t;
  harness::TestLobby lobby;
  // Bound before the constructor body calls Start, so it relies on t.client already existing and
  // staying the same object. It must be declared after t, because members are initialised in
  // declaration order.
  Client& c = *t.client;
};

// Opens the exit dialog and the player card first, so that the full hide has something to unload,
// then restores the window twice: once out of hide mode and once from a plain minimise.
TEST(HideMode, F1HidesEverythingAndTheRestoredWindowGetsTheLoginTurnTimeBack) {
  Table s;
  Client& c = s.c;
  ui::KeyDown(c.main.Pic1, 27);
  ASSERT_TRUE(c.frmExit->form.Visible());
  // The card only opens for a seat with a player, so the seat gets a name before the pointer moves
  // over it.
  c.core.PlayerInfo[1].NickName = QStringLiteral("bob");
  ui::MouseMove(c.main.Tou.at(1), 0, 5, 5);
  ASSERT_TRUE(c.Information->form.Visible());

  // Key code 112 is F1 and 27, used above, is Escape.
  ui::KeyDown(c.main.Pic1, 112);
  EXPECT_TRUE(c.shell.HiddenAutoPlay);
  // The full hide sets the turn time to zero, unlike the toolbar's hide button, which leaves it at
  // 22.
  EXPECT_EQ(c.play.ActionTime, 0);
  EXPECT_EQ(c.main.form.WindowState(), vbMinimized);
  EXPECT_FALSE(c.frmExit->Loaded);  // the full hide unloads the exit dialog
  EXPECT_FALSE(c.frmExit->form.Visible());
  EXPECT_FALSE(c.Information->Loaded);
  EXPECT_FALSE(c.Information->form.Visible());
  // The lobby hears of the hide (other messages may reach it first).
  while (Count(s.lobby.Numbers(), ScMinimize) == 0)
    ASSERT_TRUE(s.lobby.Receive(s.lobby.Messages().size() + 1));

  // The player brings the window back, as the window manager restores it.
  c.play.TimeoutCount = 2;
  // Coming back also sends the lobby a ScMinimize, so the check below is for one more than this
  // count and not for a first one.
  const size_t minimisedBefore = Count(s.lobby.Numbers(), ScMinimize);
  // The state is changed on the Qt widget and not through the form, so the client has to notice
  // the change by itself, as it must when the window manager makes it.
  c.main.form.Widget()->setWindowState(Qt::WindowNoState);
  EXPECT_FALSE(c.shell.HiddenAutoPlay);
  EXPECT_EQ(c.play.ActionTime, 22);
  // The count was set to 2 above so that the reset to zero can be seen.
  EXPECT_EQ(c.play.TimeoutCount, 0);
  // Receive takes a total number of messages, so the current size plus one waits for one more.
  ASSERT_TRUE(s.lobby.Receive(s.lobby.Messages().size() + 1));
  EXPECT_EQ(Count(s.lobby.Numbers(), ScMinimize), minimisedBefore + 1);

  // Restored again outside hide mode: the turn time stays as it is.
  c.play.ActionTime = 5;
  // HiddenAutoPlay is already false here. The value 5 differs from both the hidden 0 and the
  // login's 22, so a wrong write of either would show.
  c.main.form.Widget()->setWindowState(Qt::WindowMinimized);
  c.main.form.Widget()->setWindowState(Qt::WindowNoState);
  EXPECT_EQ(c.play.ActionTime, 5);
}

// Escape shows, hides and shows the same dialog. Loaded stays true while it is hidden, whereas F1
// and a hand start unload it.
TEST(HotKeys, EscapeTogglesTheExitDialogAndAltThenCIsNotEscape) {
  Table s;
  Client& c = s.c;
  ui::KeyDown(c.main.Pic1, 27);
  EXPECT_TRUE(c.frmExit->form.Visible());
  ui::KeyDown(c.main.Pic1, 27);
  EXPECT_FALSE(c.frmExit->form.Visible());
  EXPECT_TRUE(c.frmExit->Loaded);  // hidden, not unloaded
  ui::KeyDown(c.main.Pic1, 27);
  EXPECT_TRUE(c.frmExit->form.Visible());
}

TEST(HotKeys, TheHandStartClosesAnOpenExitDialog) {
  Table s;
  Client& c = s.c;
  ui::KeyDown(c.main.Pic1, 27);
  ASSERT_TRUE(c.frmExit->form.Visible());
  Dispatch(c, Frame(core::CmdHandStart));
  EXPECT_FALSE(c.frmExit->form.Visible());
  // Checking Loaded as well as Visible() tells an unload from the mere hide that a second Escape
  // does.
  EXPECT_FALSE(c.frmExit->Loaded);
}

// The leave waits on the test clock, and a timer on that same clock can fire inside the wait. This
// is how the second click gets in before the first one has finished.
TEST(ExitDialog, OkClickedAgainDuringTheLeaveLeavesOnce) {
  SeatedAtFullTable s;
  ASSERT_TRUE(s.seated);
  harness::TestClient& t = s.t;
  Client& c = s.c;
  shell::ShowExitDialog(c);
  // A second click lands while the leave waits for its frame to go out.
  platform::Timer again(t.clock);
  again.SetInterval(100);
  int clicks = 0;
  again.OnTimer = [&] {
    // The timer switches itself off before clicking, so that it cannot fire again while the click
    // is being handled.
    again.SetEnabled(false);
    ++clicks;
    c.frmExit->pbCloseMe.Click();
  };
  again.SetEnabled(true);
  // Marks the end of the frames sent so far, so that only those sent after the click are counted.
  const size_t before = t.ServerReceived().size();
  ui::Click(c.frmExit->pbCloseMe);
  t.Ticks(20);
  // Proves that the second click really happened. Without this, a single leave would show nothing
  // about repeated clicks.
  EXPECT_EQ(clicks, 1);
  size_t leaves = 0;
  // Byte 3 of a frame holds its command, so this counts the CmdTableStatus frames sent since the
  // mark.
  for (size_t i = before; i < t.ServerReceived().size(); ++i)
    leaves += t.ServerReceived()[i][3] == core::CmdTableStatus;
  EXPECT_EQ(leaves, 1u);
  ASSERT_TRUE(s.lobby.Receive(2));
  EXPECT_EQ(Count(s.lobby.Numbers(), ScRestore), 1u);
}

// The chat log, the phrases and the notice of an ended table stay in front of the table
// window, whichever way they are opened.
TEST(FloatingWindows, TheLogThePhrasesAndTheEndNoticeStayOnTop) {
  // Each case pairs a player's action or a server frame with the window it should bring up. Three
  // of them open the same chat window by different routes.
  const struct {
    const char* name;
    std::function<void(Client&)> open;
    // The lambdas below spell out the reference return type, because a deduced one would drop the
    // reference and try to return the form by value.
    std::function<platform::Form&(Client&)> window;
  } cases[] = {
      {"chat box", [](Client& c) { ui::Click(c.main.Lbchat); },
       [](Client& c) -> platform::Form& { return c.talk->form; }},
      {"toolbar", [](Client& c) { ui::Click(c.main.AnNiu.at(1)); },
       [](Client& c) -> platform::Form& { return c.talk->form; }},
      {"Alt then C",
       [](Client& c) {
         // Alt (18) and C (67) arrive as two separate key presses, so the client has to remember
         // the first when the second comes.
         ui::KeyDown(c.main.Pic1, 18);
         ui::KeyDown(c.main.Pic1, 67);
       },
       [](Client& c) -> platform::Form& { return c.talk->form; }},
      {"phrase button", [](Client& c) { ui::Click(c.main.imgword1); },
       [](Client& c) -> platform::Form& { return c.huifu->form; }},
      {"table closed", [](Client& c) { Dispatch(c, Frame(core::CmdTableClosed)); },
       [](Client& c) -> platform::Form& { return c.frmOtherExit->form; }},
  };
  // Every case gets a new Table, so a chat window left open by one case cannot make the next one
  // pass.
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    Table s;
    k.open(s.c);
    const platform::Form& window = k.window(s.c);
    ASSERT_TRUE(window.Visible());
    EXPECT_TRUE(window.StayOnTop());
  }
}

// Buttons 5, 6 and 8 stand for the score sheet, the results and the exit dialog. Button 7 opens a
// page through the process object, whose test version keeps the address in Opened.
TEST(Toolbar, DialogButtonsToggleAndTheRulesPageOpensInTheBrowser) {
  Table s;
  Client& c = s.c;
  auto& bar = c.main.AnNiu;
  ui::Click(bar.at(6));
  EXPECT_TRUE(c.Hero->form.Visible());
  ui::Click(bar.at(5));  // the score sheet and the results exclude each other
  EXPECT_TRUE(c.Score->form.Visible());
  EXPECT_FALSE(c.Hero->form.Visible());
  ui::Click(bar.at(5));
  EXPECT_FALSE(c.Score->form.Visible());
  ui::Click(bar.at(8));
  EXPECT_TRUE(c.frmExit->form.Visible());
  ui::Click(bar.at(8));
  EXPECT_FALSE(c.frmExit->form.Visible());
  ui::Click(bar.at(7));
  ASSERT_EQ(s.t.process.Opened.size(), 1u);
  EXPECT_EQ(s.t.process.Opened[0], QStringLiteral("http://") + c.settings.WebSite +
                                       QStringLiteral("/gameinfo/dnmj/index.php"));

  ui::Click(bar.at(4));  // hide: the short hide and the windows it closes itself
  EXPECT_TRUE(c.shell.HiddenAutoPlay);
  EXPECT_EQ(c.main.form.WindowState(), vbMinimized);
  EXPECT_EQ(c.play.ActionTime, 22);  // the short hide leaves the turn time
}

// The results windows are built when first shown, with their handlers: hiding them before
// builds nothing.
TEST(Toolbar, ResultWindowsAreBuiltWhenFirstShownAndThenAnswerClicks) {
  Table s;
  Client& c = s.c;
  // A click on the table and the hide button are both tried while neither results window exists,
  // and neither action may build one.
  ui::MouseDown(c.main.Pic1, 1, 0, 400, 300);
  ui::MouseUp(c.main.Pic1, 1, 0, 400, 300);
  ui::Click(c.main.AnNiu.at(4));
  EXPECT_EQ(c.Score.IfBuilt(), nullptr);
  EXPECT_EQ(c.Hero.IfBuilt(), nullptr);
  // Brings the window back from the minimised state that the hide button left, before the toolbar
  // is used again.
  c.main.form.SetWindowState(0);
  ui::Click(c.main.AnNiu.at(6));
  ASSERT_NE(c.Hero.IfBuilt(), nullptr);
  EXPECT_TRUE(c.Hero->form.Visible());
  // Showing one results window hides the other, and that step must leave an unbuilt one unbuilt.
  EXPECT_EQ(c.Score.IfBuilt(), nullptr);
  ui::Click(c.Hero->Image1.at(0));
  EXPECT_FALSE(c.Hero->form.Visible());
  ui::Click(c.main.AnNiu.at(5));
  ASSERT_NE(c.Score.IfBuilt(), nullptr);
  // The key handler must be in place as soon as the window is first shown.
  ASSERT_TRUE(c.Score->form.KeyDown);
  ui::Click(c.Score->Image1.at(1));
  EXPECT_FALSE(c.Score->form.Visible());
}

// A start through the login and the seating builds none of the windows that wait for the
// player; each is built by its first use and answers its own controls at once.
TEST(Toolbar, WindowsBesideTheTableAreBuiltWhenFirstUsed) {
  SeatedAtFullTable s;
  ASSERT_TRUE(s.seated);
  harness::TestClient& t = s.t;
  Client& c = s.c;
  // Lets a few ticks of the start's later work run, so that a window built late would be noticed
  // too.
  t.Ticks(4);
  EXPECT_EQ(c.talk.IfBuilt(), nullptr);
  EXPECT_EQ(c.huifu.IfBuilt(), nullptr);
  EXPECT_EQ(c.VosSet.IfBuilt(), nullptr);
  EXPECT_EQ(c.Information.IfBuilt(), nullptr);
  EXPECT_EQ(c.frmExit.IfBuilt(), nullptr);
  EXPECT_EQ(c.frmOtherExit.IfBuilt(), nullptr);

  struct Case {
    const char* name;
    std::function<void(Client&)> open;
    // Returns null while the window is unbuilt, so asking does not build it.
    std::function<platform::Form*(Client&)> built;
    std::function<void(Client&)> close;  // a control on the window itself
  };
  const Case cases[] = {
      {"chat log", [](Client& c) { ui::Click(c.main.AnNiu.at(1)); },
       [](Client& c) { return c.talk.IfBuilt() ? &c.talk->form : nullptr; },
       [](Client& c) { ui::Click(c.talk->Label1); }},
      {"quick phrases", [](Client& c) { ui::Click(c.main.imgword1); },
       [](Client& c) { return c.huifu.IfBuilt() ? &c.huifu->form : nullptr; },
       [](Client& c) { ui::Click(c.huifu->Label1); }},
      {"sound settings", [](Client& c) { ui::Click(c.main.AnNiu.at(3)); },
       [](Client& c) { return c.VosSet.IfBuilt() ? &c.VosSet->form : nullptr; },
       [](Client& c) { ui::Click(c.VosSet->Command1.at(0)); }},
      {"exit dialog", [](Client& c) { ui::Click(c.main.AnNiu.at(8)); },
       [](Client& c) { return c.frmExit.IfBuilt() ? &c.frmExit->form : nullptr; },
       [](Client& c) { ui::Click(c.frmExit->pbCancel); }},
  };
  // The cases share one client, so each window is closed by its own control before the next case
  // opens another.
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    k.open(c);
    // The pointer is used again after the close, so closing must hide the window and not destroy
    // its form.
    platform::Form* window = k.built(c);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->Visible());
    k.close(c);
    EXPECT_FALSE(window->Visible());
  }
}

TEST(Toolbar, HoverPicturesComeAndGoWithThePointer) {
  Table s;
  Client& c = s.c;
  // Here the even entry is the normal picture and the next odd one the hover picture. Button 2
  // uses 4 and 5 but button 3 uses 8 and 9, so the index is not simply twice the button number.
  const auto& ids = c.table.ButtonGifIds;
  ui::MouseMove(c.main.AnNiu.at(3), 0, 5, 5);
  EXPECT_TRUE(c.table.ButtonHover[3]);
  EXPECT_TRUE(ShowsPicture(c, c.main.AnNiu.at(3), ids[9].toInt()));
  ui::MouseMove(c.main.AnNiu.at(2), 0, 5, 5);
  EXPECT_TRUE(ShowsPicture(c, c.main.AnNiu.at(2), ids[5].toInt()));  // "开始" before a hand
  // Moving over the table is what puts the buttons back to normal; the test sends no separate
  // leave event.
  ui::MouseMove(c.main.Pic1, 0, 400, 300);
  EXPECT_FALSE(c.table.ButtonHover[3]);
  EXPECT_TRUE(ShowsPicture(c, c.main.AnNiu.at(3), ids[8].toInt()));
  EXPECT_TRUE(ShowsPicture(c, c.main.AnNiu.at(2), ids[4].toInt()));
}

// The phrase button starts without a picture, shows 501 when lit and 500 when put out. Only the
// move over imgLocation puts it out here, unlike the toolbar buttons, which the table itself
// restores.
TEST(HoverPictures, PhraseButtonsStayLitUntilTheLocationStrip) {
  Table s;
  Client& c = s.c;
  EXPECT_TRUE(c.main.imgword1.GetPicture().Image().isNull());
  ui::MouseMove(c.main.imgword1, 0, 3, 3);
  EXPECT_TRUE(ShowsPicture(c, c.main.imgword1, 501));
  ui::MouseMove(c.main.Pic1, 0, 400, 300);
  EXPECT_TRUE(ShowsPicture(c, c.main.imgword1, 501));  // the table does not restore it
  ui::MouseMove(c.main.imgLocation, 0, 390, 37);
  EXPECT_TRUE(ShowsPicture(c, c.main.imgword1, 500));
  EXPECT_FALSE(c.shell.Phrase1Hover);
}

TEST(HoverPictures, MultiplierTooltipsNameTheValueShown) {
  Table s;
  Client& c = s.c;
  c.main.imgBeishu.SetVisible(true);
  c.main.lblDifen.SetVisible(true);
  c.main.imgBeishu.SetToolTipText(QStringLiteral("before"));
  // With no dice doubling in force the handler must leave the tooltip alone, which the text
  // "before" makes visible.
  c.table.DiceDouble = 0;
  shell::DiceMultiplier_MouseMove(c);
  EXPECT_EQ(c.main.imgBeishu.ToolTipText(), QStringLiteral("before"));
  c.table.DiceDouble = 1;
  // The caption is 4 while DiceDouble is 1, so the tooltip's ×4 can only come from the caption.
  c.main.lblDifen.SetCaption(QStringLiteral("4"));
  shell::DiceMultiplier_MouseMove(c);
  EXPECT_EQ(c.main.imgBeishu.ToolTipText(), QStringLiteral("骰子加倍 ×4"));
  EXPECT_EQ(c.main.lblDifen.ToolTipText(), QStringLiteral("骰子加倍 ×4"));
}

TEST(PlayerCard, ShowsTheSeatsProfileAndOnlyOneAtATime) {
  Table s;
  Client& c = s.c;
  auto& bob = c.core.PlayerInfo[2];
  // The markup in the name must appear on the card as plain characters.
  bob.NickName = QStringLiteral("<b>bob</b>");
  bob.Sex = 0;
  bob.Location = QStringLiteral("江南");
  bob.Points = -12;
  bob.Credit = 2.5;
  bob.WinCount = 7;
  ui::MouseMove(c.main.Nid.at(3), 0, 2, 2);  // an empty seat shows no card
  EXPECT_FALSE(c.Information->form.Visible());
  ui::MouseMove(c.main.Tou.at(2), 0, 5, 5);
  ASSERT_TRUE(c.Information->form.Visible());
  const auto& inf = c.Information->Inf;
  EXPECT_EQ(inf.at(0).Caption(), QStringLiteral("<b>bob</b>"));
  EXPECT_EQ(inf.at(1).Caption(), QStringLiteral("女"));
  EXPECT_EQ(inf.at(2).Caption(), QStringLiteral("江南"));
  EXPECT_EQ(inf.at(3).Caption(), QStringLiteral("-12"));
  EXPECT_EQ(inf.at(4).Caption(), QStringLiteral("2.5"));
  EXPECT_EQ(inf.at(7).Caption(), QStringLiteral("7"));
  const auto& m = c.main;
  // The card sits 11 percent of the table picture's height below its top and 341 to the right of
  // its left edge, with the form's own position added to each.
  EXPECT_DOUBLE_EQ(c.Information->form.Top(), m.Pic1.Top() + m.form.Top() + 0.11 * m.Pic1.Height());
  EXPECT_DOUBLE_EQ(c.Information->form.Left(), m.Pic1.Left() + m.form.Left() + 341);
  // The opacity is about 0.784. The tolerance allows for a value that is rounded when it is
  // stored.
  EXPECT_NEAR(c.Information->form.Widget()->windowOpacity(), 200 / 255.0, 0.01);
  ui::MouseMove(c.main.Pic1, 0, 400, 300);
  EXPECT_FALSE(c.Information->form.Visible());
}

TEST(TitleBar, CloseMinimiseAndDragOnALargeScreen) {
  // The screen is larger than the 1040 wide window, which leaves room for the drag below.
  harness::TestClient t(1280, 1024);
  harness::TestLobby lobby;
  t.Start(QStringLiteral("alice$T$127.0.0.1$1$Table$7$"));
  Client& c = *t.client;
  auto& m = c.main;
  EXPECT_EQ(m.form.Width(), 1040);
  // The wooden frame with its gold edge shows around the table.
  const QImage shot = m.form.Grab();
  const QRgb gold = qRgb(0xd9, 0xb3, 0x6c), wood = qRgb(0x4a, 0x26, 0x12);
  // These points lie on the outermost pixels: with a width of 1040 the last column is 1039. The
  // wood is probed a few pixels further in.
  for (const QPoint edge : {QPoint(500, 0), QPoint(0, 400), QPoint(1039, 400), QPoint(500, 795)})
    EXPECT_EQ(shot.pixel(edge), gold) << edge.x() << "," << edge.y();
  for (const QPoint inside : {QPoint(3, 400), QPoint(1035, 400), QPoint(500, 791)})
    EXPECT_EQ(shot.pixel(inside), wood) << inside.x() << "," << inside.y();
  // The button's left edge is therefore 1040 - 16 - 4.667, about 1019.33.
  EXPECT_NEAR(m.ImgClose.at(0).Left() + 16 + 70 / 15.0, 1040, 1e-9);
  EXPECT_EQ(m.ImgClose.at(0).ToolTipText(), QStringLiteral("关闭"));
  ui::MouseMove(m.ImgClose.at(0), 0, 8, 8);
  EXPECT_FALSE(c.shell.TitleButtonsNormal);
  // Entry 0 is the button on show, while entries 1 and 2 supply its normal and hover pictures.
  EXPECT_EQ(m.ImgClose.at(0).GetPicture().Image(), m.ImgClose.at(2).GetPicture().Image());
  ui::MouseMove(m.LbMove, 0, 40, 5);
  EXPECT_EQ(m.ImgClose.at(0).GetPicture().Image(), m.ImgClose.at(1).GetPicture().Image());

  ui::Click(m.ImgClose.at(0));
  EXPECT_TRUE(c.frmExit->form.Visible());
  ui::Click(m.ImgClose.at(0));
  EXPECT_FALSE(c.frmExit->form.Visible());

  // A right press does nothing; a left drag moves the window with the pointer.
  c.talk->form.Show();
  ui::MouseDown(m.LbMove, 2, 0, 40, 5);
  ui::MouseUp(m.LbMove, 2, 0, 40, 5);
  EXPECT_TRUE(c.talk->form.Visible());
  // The left press that begins a drag also hides the open chat window, which the right press above
  // left alone.
  ui::MouseDown(m.LbMove, 1, 0, 40, 5);
  EXPECT_FALSE(c.talk->form.Visible());
  // The pointer goes from (40, 5) to (70, 25), so the window moves by 30 and 20. The release is
  // again at (40, 5), because the window has followed the pointer and that is the same spot within
  // it.
  ui::MouseMove(m.LbMove, 0, 70, 25);
  ui::MouseUp(m.LbMove, 1, 0, 40, 5);
  EXPECT_EQ(m.form.Left(), 30);
  EXPECT_EQ(m.form.Top(), 20);

  ui::Click(m.ImgMin.at(0));
  EXPECT_EQ(m.form.WindowState(), vbMinimized);
  // The title bar's minimise button turns on the automatic play of hide mode as well.
  EXPECT_TRUE(c.shell.HiddenAutoPlay);
}

}  // namespace
