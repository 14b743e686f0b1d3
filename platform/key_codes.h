#pragma once
// Windows key codes, mouse button numbers and shift bits, and their Qt counterparts.

#include <Qt>

namespace platform {

// Mouse buttons as events report them: 1 left, 2 right, 4 middle (or-ed in moves).
int WindowsButtons(Qt::MouseButtons buttons);
Qt::MouseButton QtButton(int windowsButton);

// Shift bits: 1 Shift, 2 Ctrl, 4 Alt.
int WindowsShift(Qt::KeyboardModifiers modifiers);
Qt::KeyboardModifiers QtModifiers(int shift);

// The Windows virtual-key code of a Qt key (vbKeyF1 is 112, vbKeyA 65); 0 when it has none.
int WindowsKeyCode(int qtKey);
// The Qt key of a Windows key code; Qt::Key_unknown when it has none.
Qt::Key QtKey(int keyCode);

}  // namespace platform
