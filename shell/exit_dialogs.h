#pragma once
// The two dialogs that end the player's stay at a table: the exit question, and the notice
// that the table has ended with the way back to the lobby or a last look at the table.
// "Unloading" one hides it and marks it for a fresh load at its next opening; the window
// itself lives as long as the client, so that a button may unload its own dialog.

#include <QString>

#include "platform/form.h"
#include "platform/image.h"
#include "platform/label.h"

struct Client;

struct FrmExit {
  FrmExit();

  bool Loaded = false;
  // OK was pressed: the leave runs once, however often OK is clicked during its waits.
  bool Leaving = false;
  platform::Form form;
  platform::Label Label2;  // the warning that running away costs points
  platform::Label Label1;
  platform::Image pbCloseMe;
  platform::Image pbCancel;
};

struct FrmOtherExit {
  FrmOtherExit();

  bool Loaded = false;
  platform::Form form;
  platform::Label Label1;     // the reason, set by the caller
  platform::Image imgOK;      // back to the lobby
  platform::Image imgCancel;  // view the table
};

namespace shell {

// Opens the exit dialog centred over the table, loading it first when needed; the warning
// line shows while a seated player's game runs.
void ShowExitDialog(Client& c);
// The exit button and Esc: a visible exit dialog is hidden (it stays loaded), else shown.
void ToggleExitDialog(Client& c);
void frmExit_pbCloseMe_Click(Client& c);
void frmExit_pbCancel_Click(Client& c);

// Shows the end-of-table notice with `text` (plain text) centred over the table.
void ShowOtherExit(Client& c, const QString& text);
void frmOtherExit_imgOK_Click(Client& c);
void frmOtherExit_imgCancel_Click(Client& c);

void UnloadExitDialog(Client& c);
void UnloadOtherExit(Client& c);
void UnloadExitDialogs(Client& c);

}  // namespace shell
