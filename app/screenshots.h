#pragma once
// Pictures of the table window for the demo on machines without a display: with
// DUNMERE_SCREENSHOTS set to a folder, the window is saved there once a second on the
// client's clock, and as each blocking pause (the seat draw, the dice faces) begins, since
// no timer fires while the thread sleeps.

#include <QString>

#include "platform/clock.h"

struct Client;

class Screenshots {
 public:
  // Does nothing unless DUNMERE_SCREENSHOTS names a folder that exists or can be made.
  explicit Screenshots(Client& c);
  ~Screenshots();
  Screenshots(const Screenshots&) = delete;
  Screenshots& operator=(const Screenshots&) = delete;

 private:
  void Take();

  Client& c_;
  platform::Timer timer_;
  QString folder_;
  int shot_ = 0;
};
