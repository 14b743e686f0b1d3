#include "app/handlers.h"

#include "app/client.h"
#include "core/frames.h"
#include "core/scheduler.h"
#include "core/socket_events.h"
#include "core/startup.h"
#include "play/claim_buttons.h"
#include "play/stake_choice.h"
#include "play/table_input.h"
#include "results/score_windows.h"
#include "shell/chat.h"
#include "shell/chat_log.h"
#include "shell/hot_keys.h"
#include "shell/phrases.h"
#include "shell/shuffle_display.h"
#include "shell/sound_settings.h"
#include "shell/toolbar.h"

void ConnectHandlers(Client& c) {
  auto& m = c.main;
  m.TimerBong.OnTimer = [&c] { core::TimerBong_Timer(c); };
  m.TimerKeepAlive.OnTimer = [&c] { core::TimerKeepAlive_Timer(c); };
  m.TimerShuffle.OnTimer = [&c] { shell::TimerShuffle_Timer(c); };
  m.Winsock1.OnConnect = [&c] { core::Winsock1_Connect(c); };
  m.Winsock1.DataArrival = [&c](int bytesTotal) { core::Winsock1_DataArrival(c, bytesTotal); };
  m.Winsock1.OnClose = [&c] { core::Winsock1_Close(c); };
  m.Winsock1.Error = [&c](int number, const QString&) { core::Winsock1_Error(c, number); };
  m.AnNiu.Click = [&c](int index) { shell::AnNiu_Click(c, index); };
  m.operZ.Click = [&c](int index) { play::operZ_Click(c, index); };
  m.operZ.MouseMove = [&c](int index, int, int, double, double) {
    play::operZ_MouseMove(c, index);
  };
  m.MJ_Image.MouseMove = [&c](int index, int, int, double, double) {
    play::MJ_Image_MouseMove(c, index);
  };
  m.MJ_Image.MouseDown = [&c](int index, int, int, double, double) {
    play::MJ_Image_MouseDown(c, index);
  };
  m.Pic1.MouseMove = [&c](int, int, double x, double y) { play::Pic1_MouseMove(c, x, y); };
  m.Pic1.MouseDown = [&c](int button, int, double, double) { play::Pic1_MouseDown(c, button); };
  m.Operation.Click = [&c](int index) { play::Operation_Click(c, index); };
  m.Chi.Click = [&c](int index) { play::Chi_Click(c, index); };
  m.Gang.Click = [&c](int index) { play::Gang_Click(c, index); };
  m.form.Unload = [&c](int&) { core::Form_Unload(c); };
  m.Pic1.KeyDown = [&c](int& keyCode, int shift) { shell::Pic1_KeyDown(c, keyCode, shift); };
  results::ConnectScoreWindows(c);
  shell::ConnectChatHandlers(c);
  shell::ConnectChatLogHandlers(c);
  shell::ConnectPhraseHandlers(c);
  shell::ConnectSoundSettingsHandlers(c);
  // Bytes written just before the program ends must still reach the server.
  c.sys.process.AddFlushHook([&c] { c.main.Winsock1.Flush(); });
}
