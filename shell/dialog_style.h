#pragma once
// What every dialog window of the table shares: its translucency and its place over the
// table window.

#include <QString>

#include "platform/picture.h"

struct Client;
namespace platform {
class Form;
}

namespace shell {

// The first step of every dialog's load: the whole window at alpha 200.
void ApplyDialogStyle(platform::Form& form);
// A dialog button with its caption, for the buttons the picture set has no picture of.
platform::Picture DialogButtonPicture(const QString& caption, int width, int height);

// Places `form` centred over the table window and shows it in front.
void ShowCentred(Client& c, platform::Form& form);
// The same for a notice that stays in front of the table window.
void ShowCentredOnTop(Client& c, platform::Form& form);

}  // namespace shell
