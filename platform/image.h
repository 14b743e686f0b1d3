#pragma once
// The image control: shows a picture, transparent where the picture is. Not stretched, the
// control takes the picture's size whenever a picture is set; stretched, the picture is
// scaled to the control's size.

#include "platform/control.h"
#include "platform/picture.h"
#include "platform/picture_widget.h"

namespace platform {

class Image final : public Control, public PictureTarget {
 public:
  explicit Image(Container& container);

  void SetPicture(const Picture& picture) override;
  const Picture& GetPicture() const override { return View().GetPicture(); }
  bool Stretch() const { return View().Stretch(); }
  void SetStretch(bool stretch) { View().SetStretch(stretch); }

  // A run-time copy of a control array's member 0.
  void CopyFrom(const Image& other);

 private:
  PictureWidget& View() const { return static_cast<PictureWidget&>(*Widget()); }
};

}  // namespace platform
