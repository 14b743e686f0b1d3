/*
 * Shows the shuffle panel with its web pane and lets a timer change the panel's text. ShuffleIndex
 * is the text that the next tick shows.
 */
#include "shell/shuffle_display.h"

#include "app/client.h"

namespace shell {

namespace {

constexpr int ShuffleIntervalMs = 300;

}  // namespace

void StartShuffleDisplay(Client& c) {
  auto& m = c.main;
  m.ImgShuffle.SetVisible(true);
  m.ImgShuffle.ZOrder(0);
  m.LblShuffle.SetVisible(true);
  m.LblShuffle.ZOrder(0);
  m.TimerShuffle.SetInterval(ShuffleIntervalMs);
  m.TimerShuffle.SetEnabled(true);
  m.LblShuffle.SetCaption(c.shell.ShuffleTexts[0]);
  c.shell.ShuffleShown = true;
  c.shell.ShuffleIndex = 0;
  if (!c.shell.ShuffleUrl.isEmpty()) m.WebBrowser2.Navigate(c.shell.ShuffleUrl);
  m.WebBrowser2.ZOrder(0);
  m.WebBrowser2.SetVisible(true);
}

void StartShuffleAtReady(Client& c) {
  // A pending shuffle stays pending while the display is not enabled; it is cleared once the
  // display has started, so it starts it once.
  if (!c.shell.ShufflePending || !c.shell.ShuffleEnabled) return;
  for (auto& player : c.table.Players) player.SeatBit = 0;
  StartShuffleDisplay(c);
  c.shell.ShufflePending = false;
}

void TimerShuffle_Timer(Client& c) {
  auto& s = c.shell;
  c.main.LblShuffle.SetCaption(s.ShuffleTexts.at(s.ShuffleIndex));
  // The index wraps at the list's end: three texts would run 0, 1, 2, 0.
  s.ShuffleIndex = (s.ShuffleIndex + 1) % static_cast<int>(s.ShuffleTexts.size());
}

}  // namespace shell
