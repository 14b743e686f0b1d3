#pragma once
// The sound settings dialog `VosSet`: background music, system sounds, function sounds
// (effects and voices) and the voice language, each a row with a toggle; OK keeps the
// changes, Cancel undoes every row toggled an odd number of times.

#include "platform/control_array.h"
#include "platform/form.h"
#include "platform/image.h"

struct Client;

struct VosSetForm {
  VosSetForm();

  bool Loaded = false;
  platform::Form form;
  platform::ControlArray<platform::Image> Image1;    // row labels 0 to 3
  platform::ControlArray<platform::Image> Command2;  // row toggles 0 to 3
  platform::ControlArray<platform::Image> Command1;  // 0 OK, 1 Cancel
};

namespace shell {

enum SoundSettingsRow { RowMusic = 0, RowSystemSound = 1, RowFunctionSound = 2, RowVoiceLang = 3 };

// The toolbar's sound button: hides the dialog when it is shown, else shows it towards
// the lower right corner of the table with every toggle showing its switch as it is now.
void ToggleSoundSettings(Client& c);
void VosSet_Command2_Click(Client& c, int index);
// 0 OK, 1 Cancel.
void VosSet_Command1_Click(Client& c, int index);

// Tells the item plug-in the function-sound switch (its rec_state(1, SoundOn)); every change
// of the switch, a cancelled one included, goes through here.
void TellItemPluginSoundState(Client& c);

void ConnectSoundSettingsHandlers(Client& c);

}  // namespace shell
