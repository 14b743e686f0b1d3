#pragma once
// The player card: a seat's profile, opened when the pointer touches its portrait or its
// name, coins or level label, and hidden again over the bare table.

#include "platform/control_array.h"
#include "platform/form.h"
#include "platform/label.h"

struct Client;

struct InformationForm {
  InformationForm();

  bool Loaded = false;
  platform::Form form;
  platform::ControlArray<platform::Label> Caption;  // the row names
  platform::ControlArray<platform::Label> Inf;      // the values, by row
};

namespace shell {

// Shows the card of relative seat `index` unless a card is already open or the seat is
// empty: the own seat's over the lower left, the others side by side along the top.
void Tou_MouseMove(Client& c, int index);
// The table surface under the pointer: an open card goes.
void HidePlayerCard(Client& c);
// Hide mode: the card is closed and loads afresh at its next use.
void UnloadPlayerCard(Client& c);

}  // namespace shell
