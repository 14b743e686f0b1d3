#include "platform/control.h"

#include <QTextDocument>
#include <memory>

#include "platform/input_filter.h"

namespace platform {

Control::Control(Container& container, QWidget* widget, QWidget* viewport)
    : container_(container), widget_(widget), inputWidget_(viewport ? viewport : widget) {
  if (viewport) {
    new InputFilter(*this, widget, viewport, InputFilter::HandleMouse, false);
    new InputFilter(*this, widget, widget, InputFilter::HandleKeys, false);
  } else {
    new InputFilter(*this, widget, widget, InputFilter::HandleAll,
                    widget->focusPolicy() == Qt::NoFocus);
  }
  left_ = widget->x();
  top_ = widget->y();
  width_ = widget->width();
  height_ = widget->height();
  // The control's geometry is the one it records: Qt is not to fit the widget to its
  // contents when it is first shown (measuring text there costs start-up time).
  widget->setAttribute(Qt::WA_Resized);
  const bool shown = MadeHidden::depth_ == 0;
  widget->setVisible(shown);  // never shown, hiding costs nothing
  visible_ = shown;
}

Control::~Control() {
  // The container may already have taken its children down with it.
  std::unique_ptr<QWidget> owned(widget_.data());
}

void Control::SetLeft(double left) { Move(left, top_, width_, height_); }
void Control::SetTop(double top) { Move(left_, top, width_, height_); }
void Control::SetWidth(double width) { Move(left_, top_, width, height_); }
void Control::SetHeight(double height) { Move(left_, top_, width_, height); }
void Control::Move(double left, double top) { Move(left, top, width_, height_); }

void Control::Move(double left, double top, double width, double height) {
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  ApplyGeometry();
}

void Control::Resize(double width, double height) { Move(left_, top_, width, height); }

void Control::ApplyGeometry() {
  // A size computed below zero paints nothing rather than wrapping.
  widget_->setGeometry(qRound(left_), qRound(top_), qMax(0, qRound(width_)),
                       qMax(0, qRound(height_)));
}

void Control::SetVisible(bool visible) {
  visible_ = visible;
  widget_->setVisible(visible);
}

void Control::SetEnabled(bool enabled) {
  enabled_ = enabled;
  widget_->setEnabled(enabled);
}

void Control::ZOrder(int position) {
  if (position == 0) {
    widget_->raise();
  } else {
    widget_->lower();
  }
}

int Control::StackPosition() const {
  // Qt keeps a widget's children in stacking order, the back first.
  int position = 0;
  for (const QObject* child : container_.ContainerWidget()->children()) {
    if (child == widget_) return position;
    if (child->isWidgetType()) ++position;
  }
  return -1;
}

void Control::SetMousePointer(int pointer) {
  // Qt's cursor is touched only when the pointer changes, not on every mouse move.
  if (pointer == mousePointer_) return;
  mousePointer_ = pointer;
  if (pointer == vbCustom) {
    widget_->setCursor(Qt::PointingHandCursor);
  } else if (pointer == vbSizeAll) {
    widget_->setCursor(Qt::SizeAllCursor);
  } else {
    widget_->unsetCursor();
  }
}

void Control::SetToolTipText(const QString& text) {
  toolTip_ = text;
  // Qt guesses whether a tip is rich text; this one is always shown as written.
  widget_->setToolTip(text.isEmpty() ? QString() : Qt::convertFromPlainText(text));
}

void Control::CopyCommon(const Control& other) {
  Move(other.left_, other.top_, other.width_, other.height_);
  SetEnabled(other.enabled_);
  SetMousePointer(other.mousePointer_);
  SetToolTipText(other.toolTip_);
  Tag = other.Tag;
}

}  // namespace platform
