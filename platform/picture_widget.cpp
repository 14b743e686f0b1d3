/*
 * Paints a picture over an optional fill colour, at its own size or stretched to the widget. Each
 * setter stores its value and requests a repaint.
 */
#include "platform/picture_widget.h"

#include <QPainter>

namespace platform {

void PictureWidget::SetPicture(const Picture& picture) {
  picture_ = picture;
  update();
}

void PictureWidget::SetStretch(bool stretch) {
  stretch_ = stretch;
  update();
}

void PictureWidget::SetFill(std::optional<QColor> fill) {
  fill_ = fill;
  update();
}

void PictureWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (fill_) painter.fillRect(rect(), *fill_);
  if (picture_.IsEmpty()) return;
  if (!stretch_) return picture_.Paint(painter);
  const QImage image = picture_.Image();
  // The scaled copy is rebuilt when the widget's size or the image's pixels change. A Drawn
  // picture makes a new image, with a new key, at each paint, so it is rescaled every time.
  if (scaled_.size() != size() || scaledKey_ != image.cacheKey()) {
    scaled_ = QPixmap::fromImage(image.scaled(size(), Qt::IgnoreAspectRatio));
    scaledKey_ = image.cacheKey();
  }
  painter.drawPixmap(0, 0, scaled_);
}

}  // namespace platform
