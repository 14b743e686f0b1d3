#include "platform/picture_box.h"

namespace platform {

PictureBox::PictureBox(Container& container)
    : Control(container, new PictureWidget(container.ContainerWidget())) {
  View().SetFill(View().palette().color(QPalette::Window));
  // A picture box takes the focus when it is clicked (or one of its windowless controls
  // is), and is first in line for it when its window comes to the front.
  View().setFocusPolicy(Qt::StrongFocus);
}

void PictureBox::CopyFrom(const PictureBox& other) {
  SetPicture(other.GetPicture());
  SetBackColor(other.BackColor());
  CopyCommon(other);
}

}  // namespace platform
