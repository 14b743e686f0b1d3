#pragma once
// The settlement window and the results window: the controls the table's life fills and
// empties. Both exist, hidden, for the whole process.

#include "platform/control_array.h"
#include "platform/form.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/list_box.h"

// The settlement sheet of a hand.
struct ScoreForm {
  ScoreForm();

  platform::Form form;
  platform::ControlArray<platform::Image> Tou;      // portrait per relative seat
  platform::ControlArray<platform::Label> ID;       // name per relative seat
  platform::ControlArray<platform::ListBox> State;  // sheet lines; 0 to 3 one per seat
};

// The running table of the hands played at this table.
struct HeroForm {
  HeroForm();

  platform::Form form;
  platform::ControlArray<platform::Label> ID;  // nickname per relative seat
  platform::ControlArray<platform::Image> Tou;
  platform::ListBox Num;                             // one line per hand
  platform::ControlArray<platform::ListBox> Grade;   // one line per hand and seat
  platform::ControlArray<platform::Label> sumScore;  // totals per seat
};
