#include "tests/harness/ui_driver.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QTest>
#include <QWindow>

#include "platform/control.h"
#include "platform/form.h"
#include "platform/key_codes.h"
#include "platform/text_box.h"

namespace platform::ui {
namespace {

// The control's window and the point (x, y) of the control in it; nullptr when the window
// is not on the screen, where no user could reach it.
QWindow* WindowAt(const Control& control, double x, double y, QPoint& at) {
  QWidget* top = control.Widget()->window();
  QWindow* window = top->windowHandle();
  if (!window || !top->isVisible()) {
    qWarning("ui: %s is on a window that is not shown", qPrintable(control.Widget()->objectName()));
    return nullptr;
  }
  at = control.Widget()->mapTo(top, QPointF(x, y)).toPoint();
  return window;
}

QPoint Centre(const Control& control) { return control.Widget()->rect().center(); }

void Send(QTest::MouseAction action, Control& control, int button, int shift, double x, double y) {
  // A held button cannot be pressed again. Qt keeps the mouse with the widget that took
  // the first press until the release, so the moves (and, with another button held, the
  // presses) of this and every later test in the program would land there instead.
  const bool press = action != QTest::MouseRelease && action != QTest::MouseMove;
  if (press && (QGuiApplication::mouseButtons() & QtButton(button))) {
    ADD_FAILURE() << "ui: button " << button << " pressed while still held: a MouseUp is missing";
  }
  QPoint at;
  if (QWindow* window = WindowAt(control, x, y, at)) {
    QTest::mouseEvent(action, window, QtButton(button), QtModifiers(shift), at);
  }
}

void Key(QWidget* widget, int keyCode, int shift) {
  QTest::keyClick(widget, QtKey(keyCode), QtModifiers(shift));
}

// The key a character is typed with: printable ASCII has its own, the rest come as text.
Qt::Key TypedKey(QChar c) {
  if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) return Qt::Key_Return;
  if (c == QLatin1Char('\b')) return Qt::Key_Backspace;
  if (c.unicode() > ' ' && c.unicode() < 0x7f) return static_cast<Qt::Key>(c.toUpper().unicode());
  if (c == QLatin1Char(' ')) return Qt::Key_Space;
  return Qt::Key_unknown;
}

}  // namespace

void Click(Control& control) {
  const QPoint centre = Centre(control);
  Send(QTest::MouseClick, control, 1, 0, centre.x(), centre.y());
}

void DblClick(Control& control) {
  const QPoint centre = Centre(control);
  Send(QTest::MouseDClick, control, 1, 0, centre.x(), centre.y());
}

void MouseDown(Control& control, int button, int shift, double x, double y) {
  Send(QTest::MousePress, control, button, shift, x, y);
}

void MouseUp(Control& control, int button, int shift, double x, double y) {
  Send(QTest::MouseRelease, control, button, shift, x, y);
}

void MouseMove(Control& control, int shift, double x, double y) {
  Send(QTest::MouseMove, control, 0, shift, x, y);
}

void KeyDown(Form& form, int keyCode, int shift) { Key(form.Widget(), keyCode, shift); }
void KeyDown(Control& control, int keyCode, int shift) { Key(control.Widget(), keyCode, shift); }

void Press(Form& form, int keyCode, int shift) {
  QWindow* window = form.Widget()->windowHandle();
  if (!window || !form.Visible()) {
    ADD_FAILURE() << "ui: a key pressed on a window that is not shown";
    return;
  }
  // The window comes to the front first, and with it the focus it gives on activation.
  window->requestActivate();
  if (!QTest::qWaitForWindowActive(window))
    ADD_FAILURE() << "ui: the window did not come to the front";
  QTest::keyClick(window, QtKey(keyCode), QtModifiers(shift));
}

void Type(TextBox& text, const QString& typed) {
  for (const QChar c : typed) {
    const QString sent = c == QLatin1Char('\n') ? QStringLiteral("\r") : QString(c);
    QTest::sendKeyEvent(QTest::Click, text.Widget(), TypedKey(c), sent, Qt::NoModifier);
  }
}

bool IsShown(const Control& control) { return control.Visible() && control.GetContainer().Shown(); }

}  // namespace platform::ui
