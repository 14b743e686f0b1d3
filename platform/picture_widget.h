#pragma once
// The widget behind forms, images and picture boxes: an optional background colour, then
// the picture at 0,0, or scaled to the whole widget when stretched. Where neither covers it
// the widget is transparent, so the container shows through a picture's transparent pixels.

#include <QColor>
#include <QPixmap>
#include <QWidget>
#include <optional>

#include "platform/picture.h"

namespace platform {

class PictureWidget : public QWidget {
 public:
  explicit PictureWidget(QWidget* parent = nullptr) : QWidget(parent) {}

  const Picture& GetPicture() const { return picture_; }
  void SetPicture(const Picture& picture);
  bool Stretch() const { return stretch_; }
  void SetStretch(bool stretch);
  const std::optional<QColor>& Fill() const { return fill_; }
  void SetFill(std::optional<QColor> fill);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Picture picture_;
  bool stretch_ = false;
  std::optional<QColor> fill_;
  // The stretched picture as last painted: a repaint at the same size draws it as it is.
  QPixmap scaled_;
  qint64 scaledKey_ = 0;
};

}  // namespace platform
