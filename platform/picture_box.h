#pragma once
// The picture box: its background colour with its picture at 0,0, and a container for
// controls created on it.

#include <QColor>

#include "platform/control.h"
#include "platform/picture.h"
#include "platform/picture_widget.h"

namespace platform {

class PictureBox final : public Control, public PictureTarget, public Container {
 public:
  explicit PictureBox(Container& container);

  void SetPicture(const Picture& picture) override { View().SetPicture(picture); }
  const Picture& GetPicture() const override { return View().GetPicture(); }
  QColor BackColor() const { return *View().Fill(); }
  void SetBackColor(const QColor& color) { View().SetFill(color); }

  QWidget* ContainerWidget() const override { return Widget(); }
  bool Shown() const override { return Visible() && GetContainer().Shown(); }

  void CopyFrom(const PictureBox& other);

 private:
  PictureWidget& View() const { return static_cast<PictureWidget&>(*Widget()); }
};

}  // namespace platform
