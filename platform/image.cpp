/*
 * Wraps a picture widget as a control that follows its picture's size unless stretched.
 */
#include "platform/image.h"

namespace platform {

Image::Image(Container& container)
    : Control(container, new PictureWidget(container.ContainerWidget())) {}

void Image::SetPicture(const Picture& picture) {
  View().SetPicture(picture);
  if (!Stretch() && !picture.IsEmpty()) Resize(picture.Width(), picture.Height());
}

void Image::CopyFrom(const Image& other) {
  // Goes first because SetPicture checks the stretch setting to decide whether to resize.
  SetStretch(other.Stretch());
  SetPicture(other.GetPicture());
  CopyCommon(other);
}

}  // namespace platform
