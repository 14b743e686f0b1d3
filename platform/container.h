#pragma once
// What controls are placed on: a form, or a picture box holding child controls.

class QWidget;

namespace platform {

class Container {
 public:
  virtual ~Container() = default;
  // The widget the controls' widgets are children of.
  virtual QWidget* ContainerWidget() const = 0;
  // The container is visible and so is everything it lies on.
  virtual bool Shown() const = 0;
};

}  // namespace platform
