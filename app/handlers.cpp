/*
 * Routes what happens at the table window (timer ticks, socket events, clicks, keys, pointer
 * moves) to free functions in core, play, shell and results. Each control has a slot for an event,
 * and the code fills it with a small lambda that holds the client by reference, drops the
 * arguments its target has no use for, and is wrapped by GuardedHandler. main calls it after the
 * client is built and before Form_Load, so events raised during start-up already find their
 * handlers. Two hooks on the process close the list and do the last work before the program ends.
 */
#include "app/handlers.h"

#include "app/client.h"
#include "core/event_guard.h"
#include "core/frames.h"
#include "core/scheduler.h"
#include "core/socket_events.h"
#include "core/startup.h"
#include "play/claim_buttons.h"
#include "play/stake_choice.h"
#include "play/table_input.h"
#include "results/item_bridge.h"
#include "results/item_notices.h"
#include "results/score_windows.h"
#include "results/treasure_boxes.h"
#include "shell/chat.h"
#include "shell/chat_log.h"
#include "shell/hot_keys.h"
#include "shell/hover.h"
#include "shell/phrases.h"
#include "shell/player_card.h"
#include "shell/shuffle_display.h"
#include "shell/skin_frame.h"
#include "shell/sound_settings.h"
#include "shell/toolbar.h"
#include "shell/web_panes.h"

// The lambdas and both flush hooks keep a reference to c, so the client must outlive every event
// and the process's last flush. Assigning a slot replaces its former handler, while the hooks are
// added, so this is meant to run once per client.
void ConnectHandlers(Client& c) {
  using core::GuardedHandler;
  auto& m = c.main;
  // Connecting starts nothing: MainForm's constructor has set the intervals, and these lines
  // enable no timer.
  m.TimerBong.OnTimer = GuardedHandler(c, [&c] { core::TimerBong_Timer(c); });
  m.TimerKeepAlive.OnTimer = GuardedHandler(c, [&c] { core::TimerKeepAlive_Timer(c); });
  m.TimerShuffle.OnTimer = GuardedHandler(c, [&c] { shell::TimerShuffle_Timer(c); });
  m.Winsock1.OnConnect = GuardedHandler(c, [&c] { core::Winsock1_Connect(c); });
  m.Winsock1.DataArrival =
      GuardedHandler(c, [&c](int bytesTotal) { core::Winsock1_DataArrival(c, bytesTotal); });
  m.Winsock1.OnClose = GuardedHandler(c, [&c] { core::Winsock1_Close(c); });
  // The error text is dropped; Winsock1_Error decides by the number alone.
  m.Winsock1.Error =
      GuardedHandler(c, [&c](int number, const QString&) { core::Winsock1_Error(c, number); });
  m.AnNiu.Click = GuardedHandler(c, [&c](int index) { shell::AnNiu_Click(c, index); });
  m.operZ.Click = GuardedHandler(c, [&c](int index) { play::operZ_Click(c, index); });
  // A control array has one slot for all its elements, and the index tells them apart. The button,
  // shift state and position are dropped, since here it matters only which element the pointer is
  // on.
  m.operZ.MouseMove = GuardedHandler(
      c, [&c](int index, int, int, double, double) { play::operZ_MouseMove(c, index); });
  m.MJ_Image.MouseMove = GuardedHandler(
      c, [&c](int index, int, int, double, double) { play::MJ_Image_MouseMove(c, index); });
  m.MJ_Image.MouseDown = GuardedHandler(
      c, [&c](int index, int, int, double, double) { play::MJ_Image_MouseDown(c, index); });
  // Pic1 is a single control, so there is no index: a move passes the point on the table surface,
  // a press passes just the button.
  m.Pic1.MouseMove =
      GuardedHandler(c, [&c](int, int, double x, double y) { play::Pic1_MouseMove(c, x, y); });
  m.Pic1.MouseDown =
      GuardedHandler(c, [&c](int button, int, double, double) { play::Pic1_MouseDown(c, button); });
  m.Operation.Click = GuardedHandler(c, [&c](int index) { play::Operation_Click(c, index); });
  m.Chi.Click = GuardedHandler(c, [&c](int index) { play::Chi_Click(c, index); });
  m.Gang.Click = GuardedHandler(c, [&c](int index) { play::Gang_Click(c, index); });
  // The slot offers a reference the handler could write to; it is ignored here, so Form_Unload
  // cannot change it.
  m.form.Unload = GuardedHandler(c, [&c](int&) { core::Form_Unload(c); });
  m.form.KeyDown =
      GuardedHandler(c, [&c](int& keyCode, int shift) { shell::Form_KeyDown(c, keyCode, shift); });
  // KeyPreview is read when the key arrives, not when the handler is connected, so a later change
  // of the setting counts from the next key on. The same holds for Sysmsg and Chat below.
  m.Pic1.KeyDown = GuardedHandler(c, [&c](int& keyCode, int shift) {
    shell::Pic1_KeyDown(c, keyCode, shift, c.main.form.KeyPreview());
  });
  m.TimerProp.OnTimer = GuardedHandler(c, [&c] { results::TimerProp_Timer(c); });
  m.ImgProp.Click = GuardedHandler(c, [&c](int index) { results::ImgProp_Click(c, index); });
  m.Bank.Click = GuardedHandler(c, [&c] { results::Bank_Click(c); });
  // These subsystems connect their own events. A window built on first use keeps a single set-up,
  // so two of them must not call WhenBuilt for the same window: the later call would replace the
  // earlier one.
  results::ConnectScoreWindows(c);
  shell::ConnectChatHandlers(c);
  shell::ConnectChatLogHandlers(c);
  shell::ConnectPhraseHandlers(c);
  shell::ConnectSoundSettingsHandlers(c);
  // Of the two web panes, only the first has its completed page handled here; both have their
  // failures handled.
  m.WebBrowser1.DocumentComplete =
      GuardedHandler(c, [&c](const QString&) { shell::WebBrowser1_DocumentComplete(c); });
  m.WebBrowser1.NavigateError = GuardedHandler(c, [&c] { shell::WebBrowser1_NavigateError(c); });
  m.WebBrowser2.NavigateError = GuardedHandler(c, [&c] { shell::WebBrowser2_NavigateError(c); });
  m.form.Resize = GuardedHandler(c, [&c] { shell::Form_Resize(c); });
  // A move over the bare window means the pointer is no longer on a title button, so the lit ones
  // are put back.
  m.form.MouseMove =
      GuardedHandler(c, [&c](int, int, double, double) { shell::RestoreTitleButtons(c); });
  // The first argument is the ticker line's index; it is dropped because both lines treat keys
  // alike.
  m.Sysmsg.KeyDown = GuardedHandler(c, [&c](int, int& keyCode, int shift) {
    shell::Sysmsg_KeyDown(c, keyCode, shift, c.main.form.KeyPreview());
  });
  m.Chat.KeyDown = GuardedHandler(c, [&c](int& keyCode, int shift) {
    shell::Chat_KeyDown(c, keyCode, shift, c.main.form.KeyPreview());
  });
  m.AnNiu.MouseMove = GuardedHandler(
      c, [&c](int index, int, int, double, double) { shell::AnNiu_MouseMove(c, index); });
  // The portrait, name, cash and level of a seat share one index, so pointing at any of them acts
  // like pointing at the portrait: Cash element 2 calls Tou_MouseMove with 2. The list holds
  // addresses because the assignment must reach the controls' own slots, not copies.
  for (auto* seatLabels :
       {&m.Tou.MouseMove, &m.Nid.MouseMove, &m.Cash.MouseMove, &m.Level.MouseMove})
    *seatLabels = GuardedHandler(
        c, [&c](int index, int, int, double, double) { shell::Tou_MouseMove(c, index); });
  m.ImgClose.Click = GuardedHandler(c, [&c](int index) { shell::ImgClose_Click(c, index); });
  m.ImgMin.Click = GuardedHandler(c, [&c](int index) { shell::ImgMin_Click(c, index); });
  // One pass wires the close button with close true, the next the minimise button with close
  // false. The lambdas capture close by value, as the loop variable is gone by the time a button
  // is pressed.
  for (const bool close : {true, false}) {
    auto& button = close ? m.ImgClose : m.ImgMin;
    button.MouseDown = GuardedHandler(c, [&c, close](int index, int, int, double, double) {
      shell::TitleButton_MouseDown(c, close, index);
    });
    button.MouseUp = GuardedHandler(c, [&c, close](int index, int, int, double, double) {
      shell::TitleButton_MouseUp(c, close, index);
    });
    button.MouseMove = GuardedHandler(c, [&c, close](int index, int, int, double, double) {
      shell::TitleButton_MouseMove(c, close, index);
    });
  }
  // The button goes along with moves as well as presses, so the drag code can tell a drag from a
  // pointer merely passing over.
  m.LbMove.MouseDown = GuardedHandler(
      c, [&c](int button, int, double x, double y) { shell::LbMove_MouseDown(c, button, x, y); });
  m.LbMove.MouseMove = GuardedHandler(
      c, [&c](int button, int, double x, double y) { shell::LbMove_MouseMove(c, button, x, y); });
  m.imgword1.MouseMove =
      GuardedHandler(c, [&c](int, int, double, double) { shell::imgword1_MouseMove(c); });
  m.imgword2.MouseMove =
      GuardedHandler(c, [&c](int, int, double, double) { shell::imgword2_MouseMove(c); });
  m.Bank.MouseMove =
      GuardedHandler(c, [&c](int, int, double, double) { shell::Bank_MouseMove(c); });
  m.imgLocation.MouseMove =
      GuardedHandler(c, [&c](int, int, double, double) { shell::imgLocation_MouseMove(c); });
  // An Image and a Label have different types, and a braced list needs one; the casts bring both
  // to their shared InputEvents base. Picture and number then answer the pointer as one, as do the
  // wealth pair below.
  for (platform::InputEvents* dice : {static_cast<platform::InputEvents*>(&m.imgBeishu),
                                      static_cast<platform::InputEvents*>(&m.lblDifen)})
    dice->MouseMove =
        GuardedHandler(c, [&c](int, int, double, double) { shell::DiceMultiplier_MouseMove(c); });
  for (platform::InputEvents* wealth : {static_cast<platform::InputEvents*>(&m.Imgwealth),
                                        static_cast<platform::InputEvents*>(&m.lbwealth)})
    wealth->MouseMove =
        GuardedHandler(c, [&c](int, int, double, double) { shell::WealthMultiplier_MouseMove(c); });
  // Bytes written just before the program ends must still reach the server.
  c.sys.process.AddFlushHook([&c] { c.main.Winsock1.Flush(); });
  // The end runs no destructors: the window's socket files would be left behind.
  c.sys.process.AddFlushHook([&c] { c.windowLink.Close(); });
}
