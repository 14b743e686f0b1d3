/*
 * Translates mouse buttons, shift states and key codes between Qt's values and the Windows
 * numbers, with one function for each direction. The functions keep no state and share one set of
 * constants and one key table. Both key functions take the same steps in order: letters and digits
 * pass through unchanged, F1 to F12 are found by offset, and the rest is looked up in the table.
 */
#include "platform/key_codes.h"

#include <array>
#include <utility>

namespace platform {
namespace {

constexpr int vbLeftButton = 1, vbRightButton = 2, vbMiddleButton = 4;
constexpr int vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4;

// Keys whose codes differ between the two; letters and digits share theirs.
constexpr std::array<std::pair<int, Qt::Key>, 24> SpecialKeys{{
    {8, Qt::Key_Backspace}, {9, Qt::Key_Tab},       {13, Qt::Key_Return},      {13, Qt::Key_Enter},
    {16, Qt::Key_Shift},    {17, Qt::Key_Control},  {18, Qt::Key_Alt},         {19, Qt::Key_Pause},
    {20, Qt::Key_CapsLock}, {27, Qt::Key_Escape},   {32, Qt::Key_Space},       {33, Qt::Key_PageUp},
    {34, Qt::Key_PageDown}, {35, Qt::Key_End},      {36, Qt::Key_Home},        {37, Qt::Key_Left},
    {38, Qt::Key_Up},       {39, Qt::Key_Right},    {40, Qt::Key_Down},        {45, Qt::Key_Insert},
    {46, Qt::Key_Delete},   {144, Qt::Key_NumLock}, {145, Qt::Key_ScrollLock}, {93, Qt::Key_Menu},
}};
constexpr int vbKeyF1 = 112;
constexpr int FunctionKeys = 12;

}  // namespace

int WindowsButtons(Qt::MouseButtons buttons) {
  // Held buttons combine: left and right together give 1 | 2 = 3. Buttons other than these three
  // leave no bit.
  return (buttons & Qt::LeftButton ? vbLeftButton : 0) |
         (buttons & Qt::RightButton ? vbRightButton : 0) |
         (buttons & Qt::MiddleButton ? vbMiddleButton : 0);
}

Qt::MouseButton QtButton(int windowsButton) {
  switch (windowsButton) {
    case vbRightButton:
      return Qt::RightButton;
    case vbMiddleButton:
      return Qt::MiddleButton;
    // A combination such as 3 matches no case, so it ends up here as the left button, and so does
    // 0.
    default:
      return Qt::LeftButton;
  }
}

int WindowsShift(Qt::KeyboardModifiers modifiers) {
  return (modifiers & Qt::ShiftModifier ? vbShiftMask : 0) |
         (modifiers & Qt::ControlModifier ? vbCtrlMask : 0) |
         (modifiers & Qt::AltModifier ? vbAltMask : 0);
}

Qt::KeyboardModifiers QtModifiers(int shift) {
  Qt::KeyboardModifiers modifiers;
  if (shift & vbShiftMask) modifiers |= Qt::ShiftModifier;
  if (shift & vbCtrlMask) modifiers |= Qt::ControlModifier;
  if (shift & vbAltMask) modifiers |= Qt::AltModifier;
  return modifiers;
}

int WindowsKeyCode(int qtKey) {
  if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)) {
    return qtKey;
  }
  // F5 lies four past F1, so it gives 112 + 4 = 116. F13 and above match nothing here or in the
  // table and give 0.
  if (qtKey >= Qt::Key_F1 && qtKey < Qt::Key_F1 + FunctionKeys) return vbKeyF1 + qtKey - Qt::Key_F1;
  for (const auto& [code, key] : SpecialKeys) {
    if (key == qtKey) return code;
  }
  return 0;
}

Qt::Key QtKey(int keyCode) {
  if ((keyCode >= '0' && keyCode <= '9') || (keyCode >= 'A' && keyCode <= 'Z')) {
    return static_cast<Qt::Key>(keyCode);
  }
  if (keyCode >= vbKeyF1 && keyCode < vbKeyF1 + FunctionKeys) {
    return static_cast<Qt::Key>(Qt::Key_F1 + keyCode - vbKeyF1);
  }
  // The first match wins: 13 is listed for both Return and Enter, so it comes back as Key_Return.
  for (const auto& [code, key] : SpecialKeys) {
    if (code == keyCode) return key;
  }
  return Qt::Key_unknown;
}

}  // namespace platform
