#pragma once
// A control array: member 0 exists from the start, members created at run time are copies
// of member 0 (hidden until shown), and the array's events take the member's index first
// and apply to every member. Members are visited in index order.

#include <QString>
#include <functional>
#include <map>
#include <memory>

#include "platform/container.h"
#include "platform/control.h"
#include "platform/runtime_error.h"

namespace platform {

template <class T>
class ControlArray {
 public:
  explicit ControlArray(Container& container) : container_(container) { Add(0); }
  ControlArray(const ControlArray&) = delete;
  ControlArray& operator=(const ControlArray&) = delete;

  // Error 340 for a member that does not exist.
  T& at(int index) const {
    const auto found = members_.find(index);
    if (found == members_.end()) throw Missing(index);
    return *found->second;
  }
  T& operator[](int index) const { return at(index); }
  bool Exists(int index) const { return members_.count(index) != 0; }

  // Creates member `index` as a copy of member 0. Error 360 when it exists already.
  T& Load(int index) {
    if (index < 0 || index > MaxIndex) throw Missing(index);
    if (Exists(index)) {
      throw RuntimeError(360, QStringLiteral("Object already loaded"));
    }
    T& member = [this, index]() -> T& {
      const Control::MadeHidden hidden;
      return Add(index);
    }();
    member.CopyFrom(at(0));
    member.SetVisible(false);
    return member;
  }

  // Removes a member created at run time; member 0 stays (error 362), a missing one is
  // error 340.
  void Unload(int index) {
    if (index == 0) {
      throw RuntimeError(362, QStringLiteral("Can't unload controls created at design time"));
    }
    if (members_.erase(index) == 0) throw Missing(index);
  }

  int LBound() const { return members_.begin()->first; }
  int UBound() const { return members_.rbegin()->first; }
  int Count() const { return static_cast<int>(members_.size()); }

  class Iterator {
   public:
    using Inner = typename std::map<int, std::unique_ptr<T>>::const_iterator;
    explicit Iterator(Inner inner) : inner_(inner) {}
    T& operator*() const { return *inner_->second; }
    Iterator& operator++() {
      ++inner_;
      return *this;
    }
    bool operator==(const Iterator& other) const = default;

   private:
    Inner inner_;
  };
  Iterator begin() const { return Iterator(members_.begin()); }
  Iterator end() const { return Iterator(members_.end()); }

  std::function<void(int index, int button, int shift, double x, double y)> MouseDown;
  std::function<void(int index, int button, int shift, double x, double y)> MouseUp;
  std::function<void(int index, int button, int shift, double x, double y)> MouseMove;
  std::function<void(int index)> Click;
  std::function<void(int index)> DblClick;
  std::function<void(int index, int& keyCode, int shift)> KeyDown;
  std::function<void(int index, int& keyAscii)> KeyPress;
  std::function<void(int index)> GotFocus;
  std::function<void(int index)> LostFocus;
  std::function<void(int index)> Change;

 private:
  static constexpr int MaxIndex = 32767;

  static RuntimeError Missing(int index) {
    return RuntimeError(340, QStringLiteral("Control array element '%1' doesn't exist").arg(index));
  }

  // The member's callback calls the array's at the time of the event, so a handler set on
  // the array later applies to members loaded before.
  template <class... Args>
  static void Forward(std::function<void(Args...)>& member,
                      const std::function<void(int, Args...)>& array, int index) {
    member = [&array, index](Args... args) {
      if (array) array(index, std::forward<Args>(args)...);
    };
  }

  T& Add(int index) {
    auto member = std::make_unique<T>(container_);
    T& added = *member;
    added.index_ = index;
    Forward(added.MouseDown, MouseDown, index);
    Forward(added.MouseUp, MouseUp, index);
    Forward(added.MouseMove, MouseMove, index);
    Forward(added.Click, Click, index);
    Forward(added.DblClick, DblClick, index);
    Forward(added.KeyDown, KeyDown, index);
    Forward(added.KeyPress, KeyPress, index);
    Forward(added.GotFocus, GotFocus, index);
    Forward(added.LostFocus, LostFocus, index);
    Forward(added.Change, Change, index);
    members_.emplace(index, std::move(member));
    return added;
  }

  Container& container_;
  std::map<int, std::unique_ptr<T>> members_;
};

}  // namespace platform
