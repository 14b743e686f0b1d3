#pragma once
// The settlement window and the results window. Both exist, hidden, for the whole process;
// closing them only hides them. Per-seat controls are indexed by relative seat.

#include <QColor>

#include "platform/control_array.h"
#include "platform/form.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/list_box.h"

struct Client;

// The settlement sheet of one hand: four columns of lines with a totals row under them.
struct ScoreForm {
  ScoreForm();

  platform::Form form;
  platform::ControlArray<platform::Image> Tou;      // portrait per relative seat
  platform::ControlArray<platform::Label> ID;       // name per relative seat
  platform::ControlArray<platform::ListBox> State;  // 0 to 3 the seats' lines, 4 + s their totals
  platform::ControlArray<platform::Image> Image1;   // the two close spots
};

// The running table of the hands played at this table: row r belongs to hand r + 1.
struct HeroForm {
  HeroForm();

  platform::Form form;
  platform::ControlArray<platform::Label> ID;  // nickname per relative seat
  platform::ControlArray<platform::Image> Tou;
  platform::ListBox Num;                             // one line per hand
  platform::ControlArray<platform::ListBox> Grade;   // one line per hand and seat
  platform::ControlArray<platform::Label> sumScore;  // totals per seat
  platform::Label Label1;                            // over the hand numbers
  platform::Label Label2;                            // before the totals
  platform::Label Label3;                            // how to reopen a sheet
  platform::ControlArray<platform::Image> Image1;    // the two close spots
};

namespace results {

// The name labels' own colour, that of a sheet without a winner.
inline const QColor SheetNameColour{0xFF, 0xFF, 0x80};

// Connects the events of both windows to their handlers.
void ConnectScoreWindows(Client& c);
// Hides the settlement and results windows where they have been built.
void HideResultWindows(Client& c);

// Places `form` centred over the table surface Pic1.
void CentreOverTable(Client& c, platform::Form& form);

// Shows the sheet of hand `handNo` from the history file in front of every window.
void ReopenScoreSheet(Client& c, int handNo);

// The handlers, as the windows' events call them.
void Score_Form_KeyDown(Client& c, int keyCode);
void Hero_Num_Click(Client& c);
void Hero_Grade_Click(Client& c, int index);

}  // namespace results
