#pragma once
// The screen the table is shown on, in twips as the layout reads it.

namespace platform {

class Screen {
 public:
  virtual ~Screen() = default;
  virtual int WidthPixels() const = 0;
  virtual int HeightPixels() const = 0;
  static constexpr int TwipsPerPixel = 15;
  int Width() const { return WidthPixels() * TwipsPerPixel; }
  int Height() const { return HeightPixels() * TwipsPerPixel; }
};

// Tests: a screen of a given size.
class FixedScreen final : public Screen {
 public:
  FixedScreen(int width, int height) : width_(width), height_(height) {}
  int WidthPixels() const override { return width_; }
  int HeightPixels() const override { return height_; }

 private:
  int width_;
  int height_;
};

}  // namespace platform
