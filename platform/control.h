#pragma once
// The common part of every control: a widget that is a child of its container's widget,
// with geometry kept as the program sets it (fractional pixels) and painted on whole
// pixels, visibility, enabled state, z-order, mouse pointer, tool tip, tag and the input
// events.

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

#include "platform/container.h"
#include "platform/input_events.h"

namespace platform {

// Mouse pointers of a control: the system's default, or the window's own (a hand).
constexpr int vbDefault = 0;
constexpr int vbSizeAll = 15;  // the four-way move cursor
constexpr int vbCustom = 99;

class Control : public InputEvents {
 public:
  // While one lives, new controls start hidden instead of shown: a control array's members
  // loaded at run time start hidden, and showing each on a shown window first costs time.
  class MadeHidden {
   public:
    MadeHidden() { ++depth_; }
    ~MadeHidden() { --depth_; }
    MadeHidden(const MadeHidden&) = delete;
    MadeHidden& operator=(const MadeHidden&) = delete;

   private:
    friend class Control;
    static inline int depth_ = 0;
  };

  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  double Left() const { return left_; }
  double Top() const { return top_; }
  double Width() const { return width_; }
  double Height() const { return height_; }
  void SetLeft(double left);
  void SetTop(double top);
  void SetWidth(double width);
  void SetHeight(double height);
  void Move(double left, double top);
  void Move(double left, double top, double width, double height);

  // The control's own setting; whether it can be seen also depends on its containers.
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // 0 brings the control to the front of its container's children, 1 sends it to the back.
  void ZOrder(int position = 0);
  // The control's place among its container's children, counted from the back: a control
  // in front of another has the higher place.
  int StackPosition() const;
  int MousePointer() const { return mousePointer_; }
  void SetMousePointer(int pointer);
  const QString& ToolTipText() const { return toolTip_; }
  void SetToolTipText(const QString& text);

  QString Tag;
  // The text box's edits (and any control whose content the user changes).
  std::function<void()> Change;

  // The member's index in its control array; -1 outside arrays.
  int Index() const { return index_; }
  Container& GetContainer() const { return container_; }
  QWidget* Widget() const { return widget_; }
  // Where the mouse lands: the widget itself, or the viewport of a scrolling one.
  QWidget* InputWidget() const { return inputWidget_; }

 protected:
  // `widget` is a new child of `container`'s widget; `viewport` the part of it that takes
  // the mouse when that is not the widget itself. Input widgets keep the mouse events
  // they need (caret, selection); the others stop them.
  Control(Container& container, QWidget* widget, QWidget* viewport = nullptr);
  // Geometry, enabled state, mouse pointer, tool tip and tag of `other`; visibility stays.
  void CopyCommon(const Control& other);
  // The stored size changes without a Move from the program (a picture's own size).
  void Resize(double width, double height);

 private:
  template <class T>
  friend class ControlArray;
  void ApplyGeometry();

  Container& container_;
  QPointer<QWidget> widget_;
  QWidget* inputWidget_;
  double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool visible_ = true;
  bool enabled_ = true;
  int mousePointer_ = vbDefault;
  QString toolTip_;
  int index_ = -1;
};

}  // namespace platform
