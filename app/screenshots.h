#pragma once
// Pictures of the table window for the demo on machines without a display: with
// DUNMERE_SCREENSHOTS set to a folder, the window (with the dialog windows over it) is saved
// there once a second on the client's clock, and as each blocking pause (the seat draw, the
// dice faces) begins, since no timer fires while the thread sleeps. Each second the demo's
// player also takes its next step (the chat reply and the windows it opens).

#include <QString>
#include <memory>

#include "platform/clock.h"

struct Client;
class DemoPlayer;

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
  std::unique_ptr<DemoPlayer> demo_player_;
  platform::Timer timer_;
  QString folder_;
  int shot_ = 0;
  int resultRows_ = 0;  // rows of the results table saved so far
};
