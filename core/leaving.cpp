#include "core/leaving.h"

#include <QFile>

#include "app/client.h"
#include "core/commands.h"
#include "core/general.h"
#include "table/picture_resources.h"

namespace core {

namespace {

void StopTasks(Client& c) {
  auto& t = c.core.tasks;
  t.SendOn = t.RecvOn = t.LoginOn = t.BlinkOn = t.WatchdogOn = false;
  t.WatchdogTicks = 0;
  t.TurnTimerOn = t.ReadyTimerOn = false;
  t.WordBubbleOn = false;
  t.LoginAwaitingConnect = t.ProxyAwaitingConnect = false;
  c.main.TimerBong.SetEnabled(false);
  c.main.TimerKeepAlive.SetEnabled(false);
}

void ClearPlayerRecord(UserInfo& info) {
  const UserInfo kept = info;
  info = UserInfo{};
  // The account, title, voice and id survive the seat being emptied.
  info.UserName = kept.UserName;
  info.Title = kept.Title;
  info.VoiceLang = kept.VoiceLang;
  info.VoiceCode = kept.VoiceCode;
  info.VoiceGender = kept.VoiceGender;
  info.UserId = kept.UserId;
}

}  // namespace

void SendLeave(Client& c) {
  Frame leave{};
  leave[3] = CmdTableStatus;
  leave[6] = c.table.Players[0].SeatBit;
  StopTasks(c);
  if (c.main.Winsock1.State() == platform::sckConnected)
    c.main.Winsock1.SendData(QByteArrayView(leave.data(), FrameSize));
  WaitSeconds(c, c.core.Reconnected ? 0.8 : 0.4);
  c.core.ReconnectAllowed = false;
  c.shell.ShufflePending = c.shell.ShuffleShown = false;
  c.main.WebBrowser2.SetVisible(false);
}

void ResetToIdle(Client& c) {
  ++c.core.tasks.IdleEpoch;
  c.core.GameRunning = false;
  c.table.ButtonDown[2] = true;
  StopTasks(c);
  c.play.ChoiceTicks = 0;
  c.main.Sysmsg.at(0).Clear();
  c.main.Sysmsg.at(1).Clear();
  c.core.tasks.DeferCmd21 = false;
  c.main.Winsock1.Close();
  c.core.ConnectRequested = false;
  while (c.main.Winsock1.State() == platform::sckConnected && !c.sys.process.Ended())
    c.sys.clock.DoEvents();
  for (int k = 0; k < 4; ++k) {
    c.main.Cash.at(k).SetCaption(QString());
    c.table.Players[k].Name.clear();
    c.table.Players[k].SeatBit = 0;
    ClearPlayerRecord(c.core.PlayerInfo[k]);
  }
  const QString history = c.sys.appDir + QStringLiteral("/info.vr");
  if (QFile::exists(history)) QFile::remove(history);
  for (int k = 0; k < c.main.Speak.Count(); ++k) c.main.Speak.at(k).SetVisible(false);
  c.main.Words.SetVisible(false);
  c.talk.Text1.Clear();
  c.core.PlayerCount = 0;
  c.core.TableInitDone = false;
  c.main.form.SetWindowState(vbMinimized);
  c.play.TimeoutCount = 0;
  c.shell.HiddenAutoPlay = false;
  c.core.HandNo = 0;
  table::LoadGifResource(c, c.table.ButtonGifIds[4].toInt(), QStringLiteral("GIF"),
                         c.main.AnNiu.at(2));
  c.shell.HoverReset = true;
  c.table.Wealth.fill(0);
}

}  // namespace core
