#pragma once
// The screen on Qt: the primary screen's size, or the size in DUNMERE_SCREEN ("WxH", e.g.
// "800x600") so that either table scale can be shown on any machine.

#include <QString>

#include "platform/screen.h"

namespace platform {

class QtScreen final : public Screen {
 public:
  // Reads the override and the primary screen once.
  QtScreen();
  int WidthPixels() const override { return width_; }
  int HeightPixels() const override { return height_; }

  // "WxH" with both sides in 1..100000; false (and nothing set) otherwise.
  static bool ParseSize(const QString& text, int& width, int& height);

 private:
  int width_ = 800;
  int height_ = 600;
};

}  // namespace platform
