#pragma once
// The variables the table view owns.

namespace table {

struct State {
  // Layout scale: 1.0 on screens of 1024 x 768 and more, 0.78125 below.
  double ScaleX = 1.0;
  double ScaleY = 1.0;
};

}  // namespace table
