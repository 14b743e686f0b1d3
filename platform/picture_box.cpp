#include "platform/picture_box.h"

namespace platform {

PictureBox::PictureBox(Container& container)
    : Control(container, new PictureWidget(container.ContainerWidget())) {
  View().SetFill(View().palette().color(QPalette::Window));
}

void PictureBox::CopyFrom(const PictureBox& other) {
  SetPicture(other.GetPicture());
  SetBackColor(other.BackColor());
  CopyCommon(other);
}

}  // namespace platform
