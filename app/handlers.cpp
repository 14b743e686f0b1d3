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
#include "shell/hot_keys.h"
#include "shell/shuffle_display.h"
#include "shell/toolbar.h"

void ConnectHandlers(Client& c) {
  using core::GuardedHandler;
  auto& m = c.main;
  m.TimerBong.OnTimer = GuardedHandler(c, [&c] { core::TimerBong_Timer(c); });
  m.TimerKeepAlive.OnTimer = GuardedHandler(c, [&c] { core::TimerKeepAlive_Timer(c); });
  m.TimerShuffle.OnTimer = GuardedHandler(c, [&c] { shell::TimerShuffle_Timer(c); });
  m.Winsock1.OnConnect = GuardedHandler(c, [&c] { core::Winsock1_Connect(c); });
  m.Winsock1.DataArrival =
      GuardedHandler(c, [&c](int bytesTotal) { core::Winsock1_DataArrival(c, bytesTotal); });
  m.Winsock1.OnClose = GuardedHandler(c, [&c] { core::Winsock1_Close(c); });
  m.Winsock1.Error =
      GuardedHandler(c, [&c](int number, const QString&) { core::Winsock1_Error(c, number); });
  m.AnNiu.Click = GuardedHandler(c, [&c](int index) { shell::AnNiu_Click(c, index); });
  m.operZ.Click = GuardedHandler(c, [&c](int index) { play::operZ_Click(c, index); });
  m.operZ.MouseMove = GuardedHandler(
      c, [&c](int index, int, int, double, double) { play::operZ_MouseMove(c, index); });
  m.MJ_Image.MouseMove = GuardedHandler(
      c, [&c](int index, int, int, double, double) { play::MJ_Image_MouseMove(c, index); });
  m.MJ_Image.MouseDown = GuardedHandler(
      c, [&c](int index, int, int, double, double) { play::MJ_Image_MouseDown(c, index); });
  m.Pic1.MouseMove =
      GuardedHandler(c, [&c](int, int, double x, double y) { play::Pic1_MouseMove(c, x, y); });
  m.Pic1.MouseDown =
      GuardedHandler(c, [&c](int button, int, double, double) { play::Pic1_MouseDown(c, button); });
  m.Operation.Click = GuardedHandler(c, [&c](int index) { play::Operation_Click(c, index); });
  m.Chi.Click = GuardedHandler(c, [&c](int index) { play::Chi_Click(c, index); });
  m.Gang.Click = GuardedHandler(c, [&c](int index) { play::Gang_Click(c, index); });
  m.form.Unload = GuardedHandler(c, [&c](int&) { core::Form_Unload(c); });
  m.Pic1.KeyDown =
      GuardedHandler(c, [&c](int& keyCode, int shift) { shell::Pic1_KeyDown(c, keyCode, shift); });
  // Bytes written just before the program ends must still reach the server.
  c.sys.process.AddFlushHook([&c] { c.main.Winsock1.Flush(); });
  // The end runs no destructors: the window's socket files would be left behind.
  c.sys.process.AddFlushHook([&c] { c.windowLink.Close(); });
}
