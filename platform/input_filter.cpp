#include "platform/input_filter.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "platform/form.h"
#include "platform/key_codes.h"

namespace platform {
namespace {

// The character code of a typed key; control keys without text still have theirs.
int KeyAscii(const QKeyEvent& key) {
  if (!key.text().isEmpty()) return key.text().at(0).unicode();
  switch (key.key()) {
    case Qt::Key_Backspace:
      return 8;
    case Qt::Key_Tab:
      return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return 13;
    case Qt::Key_Escape:
      return 27;
    default:
      return 0;
  }
}

}  // namespace

InputFilter::InputFilter(InputEvents& events, QWidget* owner, QWidget* watched, int handles,
                         bool consumeMouse)
    : QObject(watched),
      events_(events),
      owner_(owner),
      handles_(handles),
      consumeMouse_(consumeMouse) {
  if (handles & HandleMouse) watched->setMouseTracking(true);
  watched->installEventFilter(this);
}

bool InputFilter::eventFilter(QObject* watched, QEvent* event) {
  // Left to Qt, the event goes on to the container, as it does on Windows.
  if (!owner_ || !owner_->isEnabled()) return false;
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
      return (handles_ & HandleMouse) && Mouse(watched, event);
    case QEvent::KeyPress:
      return (handles_ & HandleKeys) && Key(watched, event);
    case QEvent::FocusIn:
      if ((handles_ & HandleKeys) && events_.GotFocus) events_.GotFocus();
      return false;
    case QEvent::FocusOut:
      if ((handles_ & HandleKeys) && events_.LostFocus) events_.LostFocus();
      return false;
    default:
      return false;
  }
}

bool InputFilter::Mouse(QObject* watched, QEvent* event) {
  const auto& mouse = static_cast<const QMouseEvent&>(*event);
  const QPointF at = watched == owner_
                         ? mouse.position()
                         : static_cast<QWidget*>(watched)->mapTo(owner_, mouse.position());
  const int shift = WindowsShift(mouse.modifiers());
  // A handler may unload the control, and this filter with it.
  const QPointer<InputFilter> alive(this);
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      leftPressed_ = mouse.button() == Qt::LeftButton;
      if (events_.MouseDown)
        events_.MouseDown(WindowsButtons(mouse.button()), shift, at.x(), at.y());
      break;
    case QEvent::MouseButtonRelease: {
      const bool click =
          leftPressed_ && mouse.button() == Qt::LeftButton && QRectF(owner_->rect()).contains(at);
      leftPressed_ = false;
      if (events_.MouseUp) events_.MouseUp(WindowsButtons(mouse.button()), shift, at.x(), at.y());
      if (click && alive && events_.Click) events_.Click();
      break;
    }
    case QEvent::MouseButtonDblClick:
      // The second press of a double click is the double click itself, not a new press.
      leftPressed_ = false;
      if (mouse.button() == Qt::LeftButton && events_.DblClick) events_.DblClick();
      break;
    default:
      if (events_.MouseMove) {
        events_.MouseMove(WindowsButtons(mouse.buttons()), shift, at.x(), at.y());
      }
      break;
  }
  return !alive || consumeMouse_;
}

bool InputFilter::Key(QObject* watched, QEvent* event) {
  const auto& key = static_cast<const QKeyEvent&>(*event);
  const QPointer<InputFilter> alive(this);
  Form* form = Form::Of(owner_);
  const bool control = !form || form->Widget() != owner_;
  const int shift = WindowsShift(key.modifiers());
  int keyCode = WindowsKeyCode(key.key());
  if (keyCode != 0 && control && form && form->KeyPreview() && form->KeyDown) {
    form->KeyDown(keyCode, shift);
    if (!alive) return true;
  }
  if (keyCode != 0 && events_.KeyDown) events_.KeyDown(keyCode, shift);
  if (!alive) return true;
  const int ascii = KeyAscii(key);
  if (ascii != 0 && events_.KeyPress) {
    int keyAscii = ascii;
    events_.KeyPress(keyAscii);
    if (!alive || keyAscii == 0) return true;
  }
  if (!control) return false;
  // The key belongs to the control that has it: its widget takes it, and one it leaves
  // unused goes no further, so no control it lies on (nor the form) raises it again.
  watched->event(event);
  event->accept();
  return true;
}

}  // namespace platform
