#pragma once
// A borderless top-level window: caption, geometry in pixels (kept as set, painted on whole
// pixels), window state, whole-window translucency, a background colour with a picture at
// 0,0, and the form's own input events. Controls are created on it.

#include <QColor>
#include <QImage>
#include <QString>
#include <functional>
#include <memory>

#include "platform/container.h"
#include "platform/input_events.h"
#include "platform/picture.h"

namespace platform {

class PictureWidget;

class Form final : public Container, public PictureTarget, public InputEvents {
 public:
  Form();
  ~Form() override;
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  const QString& Caption() const { return caption_; }
  void SetCaption(const QString& caption);

  double Left() const { return left_; }
  double Top() const { return top_; }
  double Width() const { return width_; }
  double Height() const { return height_; }
  void SetLeft(double left) { Move(left, top_, width_, height_); }
  void SetTop(double top) { Move(left_, top, width_, height_); }
  void SetWidth(double width) { Move(left_, top_, width, height_); }
  void SetHeight(double height) { Move(left_, top_, width_, height); }
  void Move(double left, double top, double width, double height);

  void Show();
  void Hide();
  bool Visible() const;
  // 0 normal, 1 minimized, 2 maximized.
  int WindowState() const;
  void SetWindowState(int state);
  // Raises the window above the other top-level windows, as a topmost flip does.
  void BringToFront();
  // The whole window at alpha 200 of 255, or opaque again.
  void SetTranslucent(bool on);
  // The window stays in front of every other window; a shown window stays shown.
  bool StayOnTop() const;
  void SetStayOnTop(bool on);
  // The window manager moves the window with the pressed mouse, as a title bar would.
  void StartDrag();

  void SetPicture(const Picture& picture) override;
  const Picture& GetPicture() const override;
  QColor BackColor() const;
  void SetBackColor(const QColor& color);

  // The form as it paints, with its children.
  QImage Grab() const;

  // With key preview on, the form's KeyDown has every key pressed on one of its controls
  // first, with the same code and shift state; the control then gets the code as the
  // form's handler left it. Keys of the form itself raise its KeyDown either way.
  bool KeyPreview() const { return keyPreview_; }
  void SetKeyPreview(bool on) { keyPreview_ = on; }
  // The form whose window `widget` lies on; nullptr when it lies on no form.
  static Form* Of(const QWidget* widget);

  // The window's size or its window state (minimised, restored) changed, by the program or
  // by the user.
  std::function<void()> Resize;
  // The user closes the window; a handler that sets `cancel` to non-zero keeps it open.
  std::function<void(int& cancel)> Unload;

  QWidget* Widget() const;
  QWidget* ContainerWidget() const override { return Widget(); }
  bool Shown() const override { return Visible(); }

 private:
  std::unique_ptr<PictureWidget> widget_;
  QString caption_;
  double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool keyPreview_ = false;
};

}  // namespace platform
