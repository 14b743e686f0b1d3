/*
 * Ends the table on the server's word: shows the reason from the frame, or a fixed sentence if it
 * is empty, then stops the table's tasks, empties seats 1 to 3 and closes the socket.
 * EndTableState runs twice on this path because CloseTableAfterLeave can also be called by itself.
 */
#include "core/table_closed.h"

#include "app/client.h"
#include "core/frame_text.h"
#include "core/general.h"
#include "core/seats.h"
#include "shell/dialog_style.h"
#include "shell/exit_dialogs.h"

namespace core {

namespace {

constexpr int ReasonFirst = 16, ReasonLast = 215;

void EndTableState(Client& c) {
  c.core.tasks.ReadyTimerOn = false;
  c.core.tasks.WatchdogOn = false;
  c.core.tasks.WatchdogTicks = 0;
  c.core.GameRunning = false;
  c.core.LeaveOnReady = true;
  c.core.TableInitDone = false;
}

}  // namespace

void OnTableClosed(Client& c) {
  QString reason = DecodeFrameText(c.core.frames.RecvRaw, ReasonFirst, ReasonLast, true);
  if (reason.isEmpty())
    reason = QStringLiteral("一圈未打完,有用户退出已被扣分，请退出重新开始游戏!");
  shell::ShowOtherExit(c, reason);
  EndTableState(c);
  CloseTableAfterLeave(c);
}

void CloseTableAfterLeave(Client& c) {
  EndTableState(c);
  for (int k = 1; k <= 3; ++k) {
    VacateSeat(c, k);
    c.main.Sysmsg.at(0).Clear();
  }
  c.main.Winsock1.Close();
  if (c.main.form.WindowState() != vbMinimized) {
    c.Hero->form.Show();
    c.Score->form.Show();
  }
  // The result forms, if shown, stand for two seconds before the exit dialog comes on top.
  SleepSeconds(c, 2);
  c.core.HandNo = 0;
  c.core.frames.RecvRing.Reset();
  c.core.frames.SendRing.Reset();
  c.core.PlayerCount = 0;
  shell::ShowCentredOnTop(c, c.frmOtherExit->form);
}

}  // namespace core
