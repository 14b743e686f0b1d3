#pragma once
// Message boxes: modal, one OK button.

#include <QString>
#include <vector>

namespace platform {

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // Shows `prompt` under `title` and returns when the user has pressed OK.
  virtual void MsgBox(const QString& prompt, const QString& title) = 0;
};

// Tests: remembers every box instead of showing it.
class RecordingDialogs final : public Dialogs {
 public:
  struct Shown {
    QString prompt;
    QString title;
  };
  void MsgBox(const QString& prompt, const QString& title) override {
    shown.push_back({prompt, title});
  }
  std::vector<Shown> shown;
};

}  // namespace platform
