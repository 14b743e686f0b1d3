#pragma once
// Message boxes on Qt: modal, one OK button, the prompt as plain text. Where no one can see
// a box (the offscreen or minimal platform) the box goes to the error stream instead and
// returns at once.

#include "platform/dialogs.h"

namespace platform {

class QtDialogs final : public Dialogs {
 public:
  void MsgBox(const QString& prompt, const QString& title) override;
};

}  // namespace platform
