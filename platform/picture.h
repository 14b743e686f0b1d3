#pragma once
// A picture as controls and forms hold it: shared, cheap to copy, empty when none.

#include <QImage>
#include <QString>
#include <optional>

namespace platform {

class Picture {
 public:
  Picture() = default;
  explicit Picture(QImage image) : image_(std::move(image)) {}

  bool IsEmpty() const { return image_.isNull(); }
  const QImage& Image() const { return image_; }
  int Width() const { return image_.width(); }
  int Height() const { return image_.height(); }
  // Two pictures are the same when they share their pixels (the same load).
  friend bool operator==(const Picture& a, const Picture& b) {
    return a.image_.cacheKey() == b.image_.cacheKey();
  }

 private:
  QImage image_;
};

// The picture in the file at `path`; nullopt when it is missing or not a picture.
std::optional<Picture> LoadPicture(const QString& path);

// Anything with a Picture property: images, picture boxes, forms.
class PictureTarget {
 public:
  virtual ~PictureTarget() = default;
  virtual void SetPicture(const Picture& picture) = 0;
  virtual const Picture& GetPicture() const = 0;
};

}  // namespace platform
