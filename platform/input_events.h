#pragma once
// The mouse, key and focus events of a form or control, as callbacks with the usual
// arguments: button 1 left, 2 right, 4 middle; shift bits 1 Shift, 2 Ctrl, 4 Alt; x and y
// in pixels within the form or control. An unset callback is an event without a handler.

#include <functional>

namespace platform {

struct InputEvents {
  std::function<void(int button, int shift, double x, double y)> MouseDown;
  std::function<void(int button, int shift, double x, double y)> MouseUp;
  std::function<void(int button, int shift, double x, double y)> MouseMove;
  std::function<void()> Click;
  std::function<void()> DblClick;
  // A handler may change the code; it is passed on to KeyPress unchanged in meaning.
  std::function<void(int& keyCode, int shift)> KeyDown;
  // Setting keyAscii to 0 swallows the key: a text box does not receive it.
  std::function<void(int& keyAscii)> KeyPress;
  std::function<void()> GotFocus;
  std::function<void()> LostFocus;
};

}  // namespace platform
