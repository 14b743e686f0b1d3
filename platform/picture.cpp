/*
 * Builds pictures whose pixels may be made later, on a worker thread or anew at each use, and
 * loads them from files. Each factory fills a different part of a Drawing, and Image and Paint
 * tell the kinds apart by which part is set. Copies of a Picture share one Drawing, so pixels
 * rendered through one copy are there for the others.
 */
#include "platform/picture.h"

#include <QFile>
#include <QPainter>

#include "platform/gif_file.h"

namespace platform {

namespace {

QImage PaintedOnTransparent(QSize size, const std::function<void(QPainter&)>& draw) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    draw(painter);
  }  // the painter is done before the pixels are handed out
  return image;
}

}  // namespace

Picture Picture::DeferredPainting(QSize size, std::function<void(QPainter&)> draw) {
  return Deferred(size,
                  [size, draw = std::move(draw)] { return PaintedOnTransparent(size, draw); });
}

Picture Picture::Deferred(QSize size, std::function<QImage()> render) {
  Picture picture;
  picture.drawing_ = std::make_shared<const Drawing>(Drawing{size, std::move(render), {}, {}, {}});
  return picture;
}

Picture Picture::Background(QSize size, std::function<QImage()> render) {
  Picture picture;
  // The future from std::async waits in its destructor, so dropping the last copy before its first
  // use blocks until render has finished.
  picture.drawing_ = std::make_shared<const Drawing>(
      Drawing{size, {}, {}, {}, std::async(std::launch::async, std::move(render))});
  return picture;
}

Picture Picture::Drawn(QSize size, std::function<void(QPainter&)> draw) {
  Picture picture;
  picture.drawing_ = std::make_shared<const Drawing>(Drawing{size, {}, std::move(draw), {}, {}});
  return picture;
}

QImage Picture::Image() const {
  if (!drawing_) return image_;
  if (drawing_->draw) return PaintedOnTransparent(drawing_->size, drawing_->draw);
  // get() empties the future, so the worker's result is taken once and later calls return kept.
  // kept is written without a lock although copies share it, so first reads must not run on two
  // threads at once.
  if (drawing_->rendering.valid())
    drawing_->kept = drawing_->rendering.get();
  else if (drawing_->kept.isNull() && drawing_->render)
    drawing_->kept = drawing_->render();
  return drawing_->kept;
}

void Picture::Paint(QPainter& painter) const {
  if (drawing_ && drawing_->draw) {
    painter.save();
    // Intersecting keeps the clip the caller has already set, and save and restore undo whatever
    // draw changes on the painter.
    painter.setClipRect(QRect(QPoint(0, 0), drawing_->size), Qt::IntersectClip);
    drawing_->draw(painter);
    painter.restore();
  } else if (!IsEmpty()) {
    painter.drawImage(0, 0, Image());
  }
}

std::optional<QImage> DecodePicture(QByteArrayView bytes) {
  if (LooksLikeGif(bytes)) return DecodeGif(bytes);
  QImage image = QImage::fromData(bytes);
  if (image.isNull()) return std::nullopt;
  return image;
}

std::optional<Picture> LoadPicture(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  QByteArray bytes = file.readAll();
  if (LooksLikeGif(bytes)) {
    // Read now, decoded when first shown: most pictures are loaded into controls the
    // window does not show yet. Pixel data that turns out damaged shows nothing.
    const std::optional<QSize> size = GifSize(bytes);
    // The size is needed now, because the picture reports it before any pixels are decoded.
    if (!size) return std::nullopt;
    return Picture::Deferred(*size, [bytes = std::move(bytes), size = *size] {
      if (std::optional<QImage> image = DecodeGif(bytes)) return *image;
      // A transparent image of the announced size, not a null one: Image keeps it, whereas a null
      // result would make it render again at the next read.
      QImage none(size, QImage::Format_ARGB32);
      none.fill(Qt::transparent);
      return none;
    });
  }
  std::optional<QImage> image = DecodePicture(bytes);
  if (!image) return std::nullopt;
  return Picture(std::move(*image));
}

}  // namespace platform
