#include "core/scheduler.h"

#include "app/client.h"
#include "core/commands.h"
#include "core/dispatcher.h"
#include "core/frames.h"
#include "core/leaving.h"
#include "core/lobby_link.h"
#include "core/ready_left.h"
#include "core/reconnect.h"
#include "core/socks5.h"
#include "platform/window_link.h"
#include "play/stake_choice.h"
#include "play/timeout.h"
#include "results/item_bridge.h"
#include "shell/hot_keys.h"
#include "shell/sound.h"
#include "table/picture_resources.h"
#include "table/table_reset.h"

namespace core {

namespace {

constexpr int SilenceLimit = 5000;  // RECEIVE runs without a frame: about 500 s
constexpr int WatchdogPeriod = 2;
constexpr int BlinkPeriod = 8;
constexpr int LoginDelay = 4;
constexpr int WordBubbleShown = 40;
constexpr QRgb Red = 0xFF0000;
constexpr QRgb Green = 0x00FF00;
constexpr int KeyF1 = 112;
constexpr int ItemFrameCode129 = 129;
constexpr int ItemFrameCode386 = 386;

// A clock second has passed since `mark`; measured on the monotonic clock, so midnight
// and changes of the time of day do not disturb the countdowns.
bool SecondPassed(Client& c, qint64& mark) {
  const qint64 now = c.sys.clock.MonotonicMs();
  if (now - mark < 1000) return false;
  mark = now;
  return true;
}

void LoadButton(Client& c, int index, const QString& id) {
  table::LoadGifResource(c, id.toInt(), QStringLiteral("GIF"), c.main.AnNiu.at(index));
}

void RunSend(Client& c) {
  auto& t = c.core.tasks;
  auto& ring = c.core.frames.SendRing;
  if (ring.Waiting() < FrameSize || c.main.Winsock1.State() != platform::sckConnected) {
    t.SendOn = false;
    return;
  }
  // Frames wait, the task armed, while a proxy negotiation or a login is under way: they
  // never go out ahead of the login frame or into the negotiation.
  if (!c.core.LoggedIn || !c.core.frames.ProxyTunnelUp) return;
  Frame frame;
  for (auto& byte : frame) {
    byte = ring.bytes[ring.read];
    ring.read = (ring.read + 1) % RingSize;
  }
  const int code = ((frame[8] << 8) | frame[9]) / 8;
  if (frame[3] == CmdItemB && t.HoldItemA && code == ItemFrameCode129) {
    t.HoldItemA = false;
    t.HeldItemA = frame;
  } else if (frame[3] == CmdItemB && !c.core.GameRunning && t.HoldItemB &&
             code == ItemFrameCode386) {
    t.HoldItemB = false;
    t.HeldItemB = frame;
  } else {
    c.main.Winsock1.SendData(QByteArrayView(frame.data(), FrameSize));
  }
}

// Long silence during a game: the connection is given up and the table goes idle.
void GiveUpSilentConnection(Client& c) {
  if (!platform::FindWindowA(c.core.start.LobbyTitle)) return c.sys.process.End();
  auto& ticker = c.main.Sysmsg.at(0);
  ticker.Clear();
  ticker.AddItem(QStringLiteral("已经与服务器断开连接，请重新入座！"));
  results::UnloadItemPlugin(c, 0);
  c.main.form.SetWindowState(vbMinimized);
  RestoreLobby(c);
  c.core.TableInitDone = false;
  ResetToIdle(c);
  table::ResetGameData(c);
  table::ResetTableView(c);
}

// The next held departure, dispatched as the frame it arrived as.
void DispatchHeldDeparture(Client& c) {
  auto& t = c.core.tasks;
  c.core.frames.RecvRaw = t.DeferredLeft.front();
  t.DeferredLeft.erase(t.DeferredLeft.begin());
  ParseRecvRaw(c);
  DispatchServerMessage(c);
}

// A hand start or a login reply means no sheet is coming for the hand that ended: the
// departures that waited for it go before that frame, in the order they arrived.
bool EndsSheetWait(int cmd) { return cmd == CmdHandStart || cmd == CmdLogin; }

// Dispatches every held departure ahead of the frame just parsed; false when one of them
// ended the program.
bool DispatchHeldDeparturesFirst(Client& c) {
  auto& f = c.core.frames;
  const Frame ending = f.RecvRaw;
  const MsgInfo endingInfo = f.info;
  c.core.tasks.DeferCmd21 = false;
  while (!c.core.tasks.DeferredLeft.empty()) {
    DispatchHeldDeparture(c);
    if (c.sys.process.Ended()) return false;
  }
  f.RecvRaw = ending;
  f.info = endingInfo;
  return true;
}

void RunReceive(Client& c) {
  auto& t = c.core.tasks;
  if (c.core.GameRunning) {
    if (++t.SilenceTicks >= SilenceLimit) {
      GiveUpSilentConnection(c);
      t.SilenceTicks = 0;
      if (c.sys.process.Ended()) return;
    }
  }
  if (!t.DeferCmd21 && !t.DeferredLeft.empty()) {
    // The sheet has been shown: the departures that waited for it come first.
    DispatchHeldDeparture(c);
  } else if (FrameWaiting(c)) {
    auto& ring = c.core.frames.RecvRing;
    const int start = ring.read;
    ParseNextMessage(c);
    const MsgInfo& info = c.core.frames.info;
    if (t.DeferCmd21 && info.Cmd == CmdPlayerLeft) {
      // The departure waits for the sheet. Held apart, it lets the frames that bring the
      // sheet through; beyond a ring's worth it waits at the head of the ring.
      if (t.DeferredLeft.size() < static_cast<size_t>(RingSize / FrameSize))
        t.DeferredLeft.push_back(c.core.frames.RecvRaw);
      else
        ring.read = start;
      if (info.Seat != c.table.Players[0].SeatBit && !c.main.TimerKeepAlive.Enabled())
        c.main.TimerKeepAlive.SetEnabled(true);
    } else {
      if (c.core.GameRunning) t.SilenceTicks = 0;
      if (t.DeferCmd21 && !t.DeferredLeft.empty() && EndsSheetWait(info.Cmd) &&
          !DispatchHeldDeparturesFirst(c))
        return;
      DispatchServerMessage(c);
    }
    if (c.sys.process.Ended()) return;
    TakeReceivedBytes(c);
  }
  t.RecvTicks = FrameWaiting(c) || (!t.DeferCmd21 && !t.DeferredLeft.empty()) ? 1 : 0;
}

void RunLogin(Client& c) {
  auto& t = c.core.tasks;
  PostLobbyMessage(c, LobbyConnect);
  t.LoginOn = false;
  t.LoginTicks = 0;
  // Not connected yet: the frame goes out on the connect event; a failed connect ends in
  // the socket's error event instead.
  if (c.main.Winsock1.State() == platform::sckConnected)
    SendLoginFrame(c);
  else
    t.LoginAwaitingConnect = true;
}

void RunBlink(Client& c) {
  auto& tv = c.table;
  if (tv.BlinkCount > 0) {
    --tv.BlinkCount;
    if (tv.LastDiscardImage >= 0) {
      auto& img = c.main.MJ_Image.at(tv.LastDiscardImage);
      img.SetVisible(!img.Visible());
    }
    if (tv.PrevDiscardImage >= 0 && tv.PrevDiscardImage != tv.LastDiscardImage)
      c.main.MJ_Image.at(tv.PrevDiscardImage).SetVisible(true);
    tv.PrevDiscardImage = tv.LastDiscardImage;
  } else if (tv.LastDiscardImage >= 0) {
    c.main.MJ_Image.at(tv.LastDiscardImage).SetVisible(true);
  }
  int& chatBlink = c.shell.ChatBlinkCount;
  if (chatBlink < 1) {
    LoadButton(c, 1, tv.ButtonGifIds[2]);
  } else {
    const bool odd = chatBlink % 2 != 0;
    --chatBlink;
    LoadButton(c, 1, tv.ButtonGifIds[odd ? 3 : 2]);
  }
}

void RunTurnClock(Client& c) {
  auto& p = c.play;
  if (p.Countdown > 0) {
    --p.Countdown;
    ShowClockSeconds(c, p.Countdown);
    if (p.Countdown <= 5 && c.shell.SoundOn) {
      shell::PlayWaveFile(c, c.shell.SoundFiles[6], false);
      shell::SetWaveVolume(c, 3000);
    }
    return;
  }
  if (!p.MyTurn) {
    HideClock(c);
    p.Countdown = p.ActionTime;
    c.core.tasks.TurnTimerOn = false;
    return;
  }
  if (p.PlayMode >= 2) return;  // answered: the clock stays at 0 until the next prompt
  p.PlayMode = 3;
  if (!c.shell.HiddenAutoPlay) {
    ++p.TimeoutCount;
    if (p.TimeoutLimit > 0 && p.TimeoutCount >= p.TimeoutLimit) {
      // The hide key pressed for the player: the code the plug-in may hand back is not used.
      int told = KeyF1, pressed = KeyF1;
      results::ItemKeyDown(c, told);
      shell::Pic1_KeyDown(c, pressed, 0, /*previewed=*/true);  // the plug-in has heard of it
    }
  }
  HideClock(c);
  p.Countdown = p.ActionTime;
  c.core.tasks.TurnTimerOn = false;
  play::ActOnTimeout(c);
}

void RunReadyClock(Client& c) {
  auto& p = c.play;
  if (p.Countdown > 0) {
    --p.Countdown;
    ShowClockSeconds(c, p.Countdown);
    return;
  }
  HideClock(c);
  if (!c.core.TableInitDone) {
    LoadButton(c, 2, c.table.ButtonGifIds[6]);
    c.table.ButtonDown[2] = true;
  }
  DeclareReady(c);
  c.core.tasks.ReadyTimerOn = false;
}

void RunBalloons(Client& c) {
  auto& p = c.play;
  for (int i = 1; i <= 3; ++i) {
    if (!p.BubbleOn[i]) continue;
    if (p.BubbleTicks[i] < 1) {
      p.BubbleOn[i] = false;
      c.main.Speak.at(i + 2).SetVisible(false);
    } else {
      --p.BubbleTicks[i];
    }
  }
}

void RunWatchdog(Client& c) {
  auto& t = c.core.tasks;
  if (c.main.Winsock1.State() == platform::sckConnected) return;
  results::ItemLoginState(c, false);
  if (!platform::FindWindowA(c.core.start.LobbyTitle)) return c.sys.process.End();
  if (!c.core.ReconnectAllowed) return;
  c.core.LoggedIn = false;
  t.WatchdogOn = false;
  t.WatchdogTicks = 0;
  StartReconnect(c);
}

}  // namespace

void ShowClockSeconds(Client& c, int seconds) {
  c.main.Number.SetCaption(QString::number(seconds));
  c.main.Number.SetForeColor(QColor::fromRgb(seconds <= 5 ? Red : Green));
}

void HideClock(Client& c) {
  c.main.Time_Img.SetVisible(false);
  c.main.Number.SetVisible(false);
}

void TimerBong_Timer(Client& c) {
  auto& t = c.core.tasks;
  c.main.TimerBong.SetEnabled(false);  // a tick never runs inside another one
  ++t.SendTicks;
  ++t.RecvTicks;
  ++t.LoginTicks;
  ++t.BlinkTicks;
  ++t.WatchdogTicks;
  ++t.WordBubbleTicks;
  const int epoch = t.IdleEpoch;
  const auto ended = [&] { return c.sys.process.Ended(); };

  if (t.SendTicks >= 1) {
    if (t.SendOn) RunSend(c);
    t.SendTicks = 0;
  }
  if (t.RecvTicks >= 2) {
    if (!t.RecvOn) {
      t.RecvTicks = 0;
    } else {
      RunReceive(c);  // leaves the counter at 1 when another frame waits
      if (ended()) return;
    }
  }
  if (t.LoginTicks >= LoginDelay) {
    if (t.LoginOn) RunLogin(c);
    if (ended()) return;
    t.LoginTicks = 0;
  }
  if (t.BlinkTicks >= BlinkPeriod) {
    if (t.BlinkOn) RunBlink(c);
    t.BlinkTicks = 0;
  }
  if (c.core.LoggedIn && t.TurnTimerOn && SecondPassed(c, t.TurnClockMark)) RunTurnClock(c);
  if (c.core.LoggedIn && t.ReadyTimerOn && SecondPassed(c, t.ReadyClockMark)) RunReadyClock(c);
  if (c.core.LoggedIn) RunBalloons(c);
  if (c.core.LoggedIn && c.play.ChoiceRound != 0) play::RunChoiceCountdown(c);
  if (t.WatchdogTicks >= WatchdogPeriod) {
    if (t.WatchdogOn) RunWatchdog(c);
    if (ended()) return;
    t.WatchdogTicks = 0;
  }
  if (t.WordBubbleTicks >= WordBubbleShown) {
    if (t.WordBubbleOn) {
      c.main.Speak.at(t.WordBubbleSeat).SetVisible(false);
      c.main.Words.SetVisible(false);
    }
    t.WordBubbleTicks = 0;
  }
  // A tick in which the client went idle leaves the tick timer stopped.
  if (ended() || t.IdleEpoch != epoch) return;
  c.main.TimerBong.SetEnabled(true);
  results::RunItemStep(c);
}

void SendLoginFrame(Client& c) {
  auto& t = c.core.tasks;
  t.LoginAwaitingConnect = false;
  c.core.ConnectRequested = true;
  const Frame& login = c.core.start.LoginPacket;
  c.main.Winsock1.SendData(QByteArrayView(login.data(), FrameSize));
  t.WatchdogOn = true;
  t.WatchdogTicks = 0;
  results::ItemLoginState(c, true);
}

void Winsock1_Connect(Client& c) {
  if (c.core.tasks.LoginAwaitingConnect) return SendLoginFrame(c);
  if (c.core.tasks.ProxyAwaitingConnect) return ProxyConnected(c);
}

void TimerKeepAlive_Timer(Client& c) {
  MsgInfo keepAlive;
  keepAlive.Cmd = CmdKeepAlive;
  keepAlive.Seat = c.table.Players[0].SeatBit;
  SendToServer(c, keepAlive);
}

}  // namespace core
