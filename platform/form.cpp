/*
 * Keeps a frameless top-level widget behind each form and turns its close, resize and state events
 * into the form's callbacks. Geometry goes one way, from the stored doubles to the widget in whole
 * pixels. Window state, visibility and flags are not stored but read back from the widget.
 */
#include "platform/form.h"

#include <QCloseEvent>
#include <QWindow>

#include "platform/input_filter.h"
#include "platform/picture_widget.h"

namespace platform {
namespace {

constexpr double TranslucentOpacity = 200 / 255.0;

class FormWindow final : public PictureWidget {
 public:
  explicit FormWindow(Form& form) : form_(form) {
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  }
  Form& OwningForm() const { return form_; }

 protected:
  void closeEvent(QCloseEvent* event) override {
    // Stays 0 when no handler is set or the handler leaves it alone, so the window closes. Any
    // other value rejects the event and keeps it open.
    int cancel = 0;
    if (form_.Unload) form_.Unload(cancel);
    event->setAccepted(cancel == 0);
  }
  void resizeEvent(QResizeEvent* event) override {
    PictureWidget::resizeEvent(event);
    if (form_.Resize) form_.Resize();
  }
  void changeEvent(QEvent* event) override {
    PictureWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && form_.Resize) form_.Resize();
  }

 private:
  Form& form_;
};

}  // namespace

Form::Form() : widget_(std::make_unique<FormWindow>(*this)) {
  widget_->SetFill(widget_->palette().color(QPalette::Window));
  new InputFilter(*this, widget_.get(), widget_.get(), InputFilter::HandleAll, true);
  const QRect geometry = widget_->geometry();
  // Takes over the widget's initial geometry, so the getters agree with the window before the
  // first Move.
  Move(geometry.x(), geometry.y(), geometry.width(), geometry.height());
}

Form::~Form() = default;

void Form::SetCaption(const QString& caption) {
  caption_ = caption;
  // "[*]" would otherwise be taken for Qt's modified-document mark and vanish.
  widget_->setWindowTitle(
      QString(caption).replace(QStringLiteral("[*]"), QStringLiteral("[*][*]")));
}

void Form::Move(double left, double top, double width, double height) {
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  // Only the widget gets rounded values: a left of 10.6 reads back as 10.6 while the window sits
  // at 11. A width of -5 is stored as -5 but shown as 0.
  widget_->setGeometry(qRound(left), qRound(top), qMax(0, qRound(width)), qMax(0, qRound(height)));
}

void Form::Show() { widget_->show(); }
void Form::Hide() { widget_->hide(); }
bool Form::Visible() const { return widget_->isVisible(); }

int Form::WindowState() const {
  const Qt::WindowStates state = widget_->windowState();
  // Qt's states are flags, and a maximized window that is minimized can carry both, so minimized
  // is tested first and wins.
  if (state & Qt::WindowMinimized) return 1;
  if (state & Qt::WindowMaximized) return 2;
  return 0;
}

void Form::SetWindowState(int state) {
  switch (state) {
    case 1:
      widget_->setWindowState(Qt::WindowMinimized);
      break;
    case 2:
      widget_->setWindowState(Qt::WindowMaximized);
      break;
    default:
      widget_->setWindowState(Qt::WindowNoState);
      break;
  }
}

void Form::BringToFront() {
  widget_->raise();
  widget_->activateWindow();
}

void Form::SetTranslucent(bool on) { widget_->setWindowOpacity(on ? TranslucentOpacity : 1.0); }

bool Form::StayOnTop() const { return widget_->windowFlags().testFlag(Qt::WindowStaysOnTopHint); }

void Form::SetStayOnTop(bool on) {
  if (StayOnTop() == on) return;
  // Must be read before the flag changes, or a shown window would count as hidden and stay so.
  const bool shown = widget_->isVisible();
  // Changing a window flag hides the window.
  widget_->setWindowFlag(Qt::WindowStaysOnTopHint, on);
  if (shown) widget_->show();
}

void Form::StartDrag() {
  // The handle is null until the native window exists; the call then does nothing.
  if (QWindow* window = widget_->windowHandle()) window->startSystemMove();
}

void Form::SetPicture(const Picture& picture) { widget_->SetPicture(picture); }
const Picture& Form::GetPicture() const { return widget_->GetPicture(); }
// Dereferencing is valid because the constructor has set a fill.
QColor Form::BackColor() const { return *widget_->Fill(); }
void Form::SetBackColor(const QColor& color) { widget_->SetFill(color); }

QImage Form::Grab() const { return widget_->grab().toImage(); }

QWidget* Form::Widget() const { return widget_.get(); }

Form* Form::Of(const QWidget* widget) {
  // The cast fails for a top-level window that is not a form, which gives nullptr. `widget` itself
  // must not be null.
  const auto* window = dynamic_cast<const FormWindow*>(widget->window());
  return window ? &window->OwningForm() : nullptr;
}

}  // namespace platform
