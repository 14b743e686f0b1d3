#pragma once
// Acting as the user in tests, through real Qt events. The mouse goes to the window at the
// control's place, so whatever lies there gets it, as under a real pointer: a hidden control
// gets nothing and one covered by another gives way to it. Keys go to the form or control
// named. Buttons, shift bits and key codes are the Windows ones the events report.

#include <QString>

namespace platform {
class Control;
class Form;
class TextBox;
}  // namespace platform

namespace platform::ui {

// A left press and release at the control's centre.
void Click(Control& control);
void DblClick(Control& control);
// x and y in pixels within the control; button 1 left, 2 right, 4 middle. A button
// pressed by MouseDown stays held until its MouseUp, as a real one does.
void MouseDown(Control& control, int button, int shift, double x, double y);
void MouseUp(Control& control, int button, int shift, double x, double y);
// Moves the pointer with the buttons pressed by MouseDown still held.
void MouseMove(Control& control, int shift, double x, double y);

// A press and release of the key with Windows key code `keyCode` (vbKeyF1 is 112), at the
// form or control named, as if it had the focus.
void KeyDown(Form& form, int keyCode, int shift = 0);
void KeyDown(Control& control, int keyCode, int shift = 0);
// The key pressed on the keyboard with the form's window in front (brought there first): it
// goes wherever the focus is in that window.
void Press(Form& form, int keyCode, int shift = 0);
// Types `text` into the text box one character at a time, as the keyboard would.
void Type(TextBox& text, const QString& typed);

// The control is visible and so is every container it lies on.
bool IsShown(const Control& control);

}  // namespace platform::ui
