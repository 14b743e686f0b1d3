#pragma once
// Turns the Qt events of one widget into InputEvents callbacks, with Windows semantics:
// a disabled owner gets no mouse events, Click follows a left press and release inside, a
// key goes to the control that has it, after its form's key preview.

#include <QObject>
#include <QPointer>
#include <QWidget>

#include "platform/input_events.h"

namespace platform {

class InputFilter final : public QObject {
 public:
  enum Handles { HandleMouse = 1, HandleKeys = 2, HandleAll = HandleMouse | HandleKeys };

  // `owner` gives the coordinates and the enabled state; the filter is a child of `watched`.
  // With `consumeMouse` the mouse events stop here instead of reaching the widget (and,
  // ignored there, its container).
  InputFilter(InputEvents& events, QWidget* owner, QWidget* watched, int handles,
              bool consumeMouse);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool Mouse(QObject* watched, QEvent* event);
  bool Key(QObject* watched, QEvent* event);

  InputEvents& events_;
  QPointer<QWidget> owner_;
  int handles_;
  bool consumeMouse_;
  bool leftPressed_ = false;
};

}  // namespace platform
