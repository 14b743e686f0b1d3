#pragma once
// A picture as controls and forms hold it: shared, cheap to copy, empty when none. Besides
// plain pixels, a picture can be a drawing: one kept as pixels from its first use on (a
// window that is never shown never holds them), one rendered on a worker thread while the
// program goes on, or one painted straight onto its control at every paint, which never
// holds pixels at all.

#include <QByteArrayView>
#include <QImage>
#include <QSize>
#include <QString>
#include <functional>
#include <future>
#include <memory>
#include <optional>

class QPainter;

namespace platform {

class Picture {
 public:
  Picture() = default;
  explicit Picture(QImage image) : image_(std::move(image)) {}

  // Rendered by `render` when first painted or read, then kept.
  static Picture Deferred(QSize size, std::function<QImage()> render);
  // Rendered by `render` on a worker thread from now on, then kept; the first paint or read
  // waits for it. `render` runs beside the caller, so it may use nothing but its own captures.
  static Picture Background(QSize size, std::function<QImage()> render);
  // Painted by `draw` onto a transparent image of `size` when first painted or read, then kept.
  static Picture DeferredPainting(QSize size, std::function<void(QPainter&)> draw);
  // Painted by `draw` onto a painter whose origin is the picture's top left corner, each
  // time it is needed; it draws nothing outside `size`.
  static Picture Drawn(QSize size, std::function<void(QPainter&)> draw);

  bool IsEmpty() const { return !drawing_ && image_.isNull(); }
  // The pixels: a drawing painted anew onto a transparent image.
  QImage Image() const;
  QSize Size() const { return drawing_ ? drawing_->size : image_.size(); }
  int Width() const { return Size().width(); }
  int Height() const { return Size().height(); }
  // Paints the picture with its top left corner at the painter's origin.
  void Paint(QPainter& painter) const;
  // Two pictures are the same when they share their pixels (the same load) or their drawing.
  friend bool operator==(const Picture& a, const Picture& b) {
    if (a.drawing_ || b.drawing_) return a.drawing_ == b.drawing_;
    return a.image_.cacheKey() == b.image_.cacheKey();
  }

 private:
  struct Drawing {
    QSize size;
    std::function<QImage()> render;       // a deferred picture
    std::function<void(QPainter&)> draw;  // a drawn one
    mutable QImage kept;
    mutable std::future<QImage> rendering;  // a background picture until its first use
  };
  std::shared_ptr<const Drawing> drawing_;
  QImage image_;
};

// The picture the bytes of a picture file hold (GIFs through giflib, other formats through
// Qt); nullopt when they hold none.
std::optional<QImage> DecodePicture(QByteArrayView bytes);
// The picture in the file at `path`; nullopt when it is missing or not a picture. The file
// is read at once; a GIF's pixels are decoded when first painted or read.
std::optional<Picture> LoadPicture(const QString& path);

// Anything with a Picture property: images, picture boxes, forms.
class PictureTarget {
 public:
  virtual ~PictureTarget() = default;
  virtual void SetPicture(const Picture& picture) = 0;
  virtual const Picture& GetPicture() const = 0;
};

}  // namespace platform
