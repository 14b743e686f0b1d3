/*
 * Shows and clears the controls of a decision. The clock's running state lives in Countdown and
 * TurnTimerOn, apart from its pictures, so stopping or restarting it has to change both.
 */
#include "play/turn_controls.h"

#include "app/client.h"
#include "core/scheduler.h"
#include "table/picture_resources.h"

namespace play {

namespace {
constexpr QRgb Green = 0x00FF00;
}

void StopTurnClock(Client& c) {
  // Refilled now, so the next decision starts from the full turn time.
  c.play.Countdown = c.play.ActionTime;
  c.core.tasks.TurnTimerOn = false;
  core::HideClock(c);
}

void HideClaimButtons(Client& c) {
  for (int i = 0; i <= 4; ++i) {
    auto& button = c.main.Operation.at(i);
    button.SetEnabled(false);
    button.SetVisible(false);
    // Each button has three pictures in a row, the idle one first: button 4 uses entry 12.
    table::LoadGifResource(c, c.table.OperationGifIds[3 * i].toInt(), QStringLiteral("GIF"),
                           button);
  }
}

void HideOptionPictures(Client& c) {
  for (auto& option : c.main.Gang) {
    option.SetEnabled(false);
    option.SetVisible(false);
  }
  for (auto& option : c.main.Chi) {
    option.SetEnabled(false);
    option.SetVisible(false);
  }
}

void ShowTurnClock(Client& c, int seconds) {
  auto& m = c.main;
  m.Number.SetCaption(QString::number(seconds));
  m.Number.SetForeColor(QColor::fromRgb(Green));
  m.Time_Img.SetVisible(true);
  m.Number.SetVisible(true);
  m.Time_Img.ZOrder(0);
  // The number is raised last so that it lies over the clock picture.
  m.Number.ZOrder(0);
}

void RestartClockForPicker(Client& c) {
  // Integer division: a turn time of 9 gives 4 seconds.
  c.play.Countdown = c.play.ActionTime / 2;
  c.core.tasks.TurnTimerOn = true;
  ShowTurnClock(c, c.play.Countdown);
}

}  // namespace play
