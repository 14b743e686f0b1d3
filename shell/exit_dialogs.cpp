/*
 * Drives two dialogs: one asks before the table is left, the other announces the end of the game
 * and offers the lobby or another look at the table. Constructors set the fixed layout; the first
 * show runs a load step that adds pictures and handlers and sets Loaded. Unloading hides the form
 * and clears that flag, so the next show loads afresh. A confirmed exit lets the item plug-in act
 * first, then sends the leave message and returns to the lobby.
 */
#include "shell/exit_dialogs.h"

#include "app/client.h"
#include "core/event_guard.h"
#include "core/general.h"
#include "core/leaving.h"
#include "results/item_bridge.h"
#include "shell/dialog_style.h"
#include "table/picture_resources.h"

namespace shell {
namespace {

const QColor LightYellow(0xFF, 0xFF, 0xC0);

void DialogLabel(platform::Label& label, double left, double top, double width, double height,
                 bool bold) {
  label.Move(left, top, width, height);
  label.SetFontName(QStringLiteral("宋体"));
  label.SetFontSize(14.25);
  label.SetFontBold(bold);
  label.SetForeColor(LightYellow);
  label.SetBackStyle(0);
}

void LoadButton(Client& c, platform::Image& button, int gifIndex) {
  // Stretched to a fixed size, so the GIF fills the 65 by 30 place the constructor gave the
  // button.
  button.SetStretch(true);
  button.SetWidth(65);
  button.SetHeight(30);
  table::LoadGifResource(c, c.table.DialogButtonGifIds[gifIndex].toInt(), QStringLiteral("GIF"),
                         button);
}

void frmExit_Form_Load(Client& c) {
  FrmExit& d = *c.frmExit;
  ApplyDialogStyle(d.form);
  LoadButton(c, d.pbCloseMe, 0);
  LoadButton(c, d.pbCancel, 2);
  d.Label2.SetVisible(c.core.GameRunning && !c.core.start.WatchMode);
  // Opens the guard of frmExit_pbCloseMe_Click again; left set from an earlier exit, it would make
  // the button do nothing.
  d.Leaving = false;
  d.pbCloseMe.Click = core::GuardedHandler(c, [&c] { frmExit_pbCloseMe_Click(c); });
  d.pbCancel.Click = core::GuardedHandler(c, [&c] { frmExit_pbCancel_Click(c); });
  d.Loaded = true;
}

void frmOtherExit_Form_Load(Client& c) {
  FrmOtherExit& d = *c.frmOtherExit;
  ApplyDialogStyle(d.form);
  d.imgOK.SetPicture(DialogButtonPicture(QStringLiteral("返回大厅"), 70, 30));
  d.imgCancel.SetPicture(DialogButtonPicture(QStringLiteral("查看牌局"), 70, 30));
  d.imgOK.Click = core::GuardedHandler(c, [&c] { frmOtherExit_imgOK_Click(c); });
  d.imgCancel.Click = core::GuardedHandler(c, [&c] { frmOtherExit_imgCancel_Click(c); });
  d.Loaded = true;
}

void Unload(platform::Form& form, bool& loaded) {
  form.Hide();
  loaded = false;
}

}  // namespace
}  // namespace shell

FrmExit::FrmExit() : Label2(form), Label1(form), pbCloseMe(form), pbCancel(form) {
  form.SetCaption(QStringLiteral("退出"));
  form.Move(0, 0, 320, 180);
  shell::DialogLabel(Label2, 32, 32, 265, 22, true);
  Label2.SetAlignment(2);
  Label2.SetCaption(QStringLiteral("游戏正在进行，逃跑会扣分！"));
  Label2.SetVisible(false);
  shell::DialogLabel(Label1, 48, 64, 233, 22, true);
  Label1.SetAlignment(2);
  Label1.SetCaption(QStringLiteral("您真的要退出吗？"));
  pbCloseMe.Move(48, 112, 65, 30);
  pbCancel.Move(184, 112, 65, 30);
}

FrmOtherExit::FrmOtherExit() : Label1(form), imgOK(form), imgCancel(form) {
  form.SetCaption(QStringLiteral("游戏结束"));
  form.Move(0, 0, 319, 180);
  shell::DialogLabel(Label1, 32, 40, 257, 68, false);
  Label1.SetWordWrap(true);
  imgOK.Move(48, 112, 70, 30);
  imgCancel.Move(168, 112, 70, 30);
}

namespace shell {

void ShowExitDialog(Client& c) {
  FrmExit& d = *c.frmExit;
  if (!d.Loaded) frmExit_Form_Load(c);
  // Set on every show, not only at load: a dialog merely hidden by ToggleExitDialog stays loaded,
  // and a game may have begun or ended since.
  d.Label2.SetVisible(c.core.GameRunning && !c.core.start.WatchMode);
  ShowCentred(c, d.form);
}

void ToggleExitDialog(Client& c) {
  // Null when the dialog was not built yet, which counts as not open.
  FrmExit* d = c.frmExit.IfBuilt();
  if (d && d->Loaded && d->form.Visible()) return d->form.Hide();
  ShowExitDialog(c);
}

void frmExit_pbCancel_Click(Client& c) { UnloadExitDialog(c); }

void frmExit_pbCloseMe_Click(Client& c) {
  // The steps below include a wait; a second click must not run them again and send the leave
  // twice.
  if (c.frmExit->Leaving) return;
  c.frmExit->Leaving = true;
  if (c.items.Loaded()) {
    // The plug-in stores the player's items before the table goes.
    results::ItemBeforeLeaving(c);
    core::WaitSeconds(c, 0.25);
  }
  c.core.GameRunning = false;
  // Without a connection there is no leave message to send, and the return to the lobby goes on as
  // usual. With one, the watchdog is switched off and its ticks zeroed before the message goes
  // out.
  if (c.main.Winsock1.State() == platform::sckConnected) {
    c.core.tasks.WatchdogOn = false;
    c.core.tasks.WatchdogTicks = 0;
    core::SendLeave(c);
  }
  core::ReturnToLobby(c);  // the idle state unloads the dialog
}

void ShowOtherExit(Client& c, const QString& text) {
  FrmOtherExit& d = *c.frmOtherExit;
  if (!d.Loaded) frmOtherExit_Form_Load(c);
  d.Label1.SetCaption(text);
  ShowCentredOnTop(c, d.form);
}

void frmOtherExit_imgOK_Click(Client& c) {
  // Like the other button, this one does nothing while a game runs.
  if (c.core.GameRunning) return;
  core::ReturnToLobby(c);  // the idle state unloads the dialog
}

void frmOtherExit_imgCancel_Click(Client& c) {
  if (c.core.GameRunning) return;
  // The player stays at the table: the flag is set, the window returns to its normal state and
  // nothing is sent.
  c.core.LeaveOnReady = true;
  c.main.form.SetWindowState(vbNormal);
  UnloadOtherExit(c);
}

void UnloadExitDialog(Client& c) {
  // A dialog that was not built is passed over, so this may be called at any time.
  if (FrmExit* d = c.frmExit.IfBuilt()) Unload(d->form, d->Loaded);
}

void UnloadOtherExit(Client& c) {
  if (FrmOtherExit* d = c.frmOtherExit.IfBuilt()) Unload(d->form, d->Loaded);
}

void UnloadExitDialogs(Client& c) {
  UnloadExitDialog(c);
  UnloadOtherExit(c);
}

}  // namespace shell
