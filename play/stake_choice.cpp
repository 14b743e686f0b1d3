/*
 * Runs the two stake rounds, from the server's question to each seat's shown answer. A round
 * message for the own seat opens three buttons and a tick countdown; a click, or the countdown
 * running out, sends the answer and closes the choice. Answers coming back from the server are
 * voiced and shown as balloons. ChoiceRound ties the steps together: it selects the button
 * pictures and the kind of answer sent, and returns to 0 when the choice closes.
 */
#include "play/stake_choice.h"

#include "app/client.h"
#include "core/commands.h"
#include "core/frames.h"
#include "core/general.h"
#include "core/scheduler.h"
#include "play/turn_controls.h"
#include "shell/floating_windows.h"
#include "shell/voice.h"
#include "table/picture_resources.h"

namespace play {

namespace {

// Each answer kind is its round's value plus one, which operZ_Click relies on: 1 is answered by 2,
// and 5 by 6.
enum StakeMessage { StakeRoundSit = 1, StakeAnswerSit = 2, StakeRoundRun = 5, StakeAnswerRun = 6 };
enum StakeAnswer { StakePass = 0, StakeOne = 1, StakeTwo = 2 };
// The countdown counts a tick as 50 ms, so 160 ticks stand for 8 seconds.
constexpr int ChoiceTicksAtStart = 160;
constexpr int BalloonTicks = 40;
constexpr double AnswerVoicePause = 0.7;
const QColor ClockGreen = QColor::fromRgb(0x00FF00);

void LoadPicture(Client& c, const QString& id, platform::Image& target) {
  table::LoadGifResource(c, id.toInt(), QStringLiteral("GIF"), target);
}

void OpenChoice(Client& c, int round) {
  auto& p = c.play;
  auto& m = c.main;
  p.ChoiceRound = round;
  p.ChoiceHover = 0;
  p.ChoiceTicks = ChoiceTicksAtStart;
  m.Number.SetCaption(QString::number(p.Countdown));
  m.Number.SetForeColor(ClockGreen);
  m.Number.SetVisible(true);
  m.Time_Img.SetVisible(true);
  m.Time_Img.ZOrder(0);
  m.Number.ZOrder(0);
  const int first = round == StakeRoundSit ? 0 : 4;
  // The normal pictures of the three buttons: 0, 2, 8 in the sit round and 4, 6, 8 in the run
  // round. This must agree with NormalPicture, which puts them back after a hover.
  const int pictures[3] = {first, first + 2, 8};
  for (int i = 0; i < 3; ++i) LoadPicture(c, c.table.BetButtonGifIds[pictures[i]], m.operZ.at(i));
  for (int i = 0; i < 3; ++i) m.operZ.at(i).SetEnabled(true);
  for (int i = 0; i < 3; ++i) {
    m.operZ.at(i).SetVisible(true);
    m.operZ.at(i).ZOrder(0);
  }
}

// A seat's answer: its voice (with a blocking pause) and, for another seat, its balloon.
// `balloonOne` is the BetBalloonGifIds entry of answer one for seat 1; two is three further on.
void ShowAnswer(Client& c, int rel, int answer, bool voiced, const char* voiceOne,
                const char* voiceTwo, int balloonOne) {
  if (rel != 0) {
    c.play.BubbleOn[rel] = true;
    c.play.BubbleTicks[rel] = BalloonTicks;
  }
  // A pass has neither clip nor balloon picture.
  if (answer != StakeOne && answer != StakeTwo) return;
  if (voiced && c.shell.SoundOn) {
    shell::PlayVoiceClip(c, rel, QString::fromLatin1(answer == StakeOne ? voiceOne : voiceTwo));
    core::SleepSeconds(c, AnswerVoicePause);
  }
  if (rel == 0) return;
  auto& balloon = c.main.Speak.at(rel + 2);
  // Each answer has three pictures in a row, one per seat. Seat 3 answering two in the run round
  // gives 6 + 3 - 1 + 3 = 11.
  LoadPicture(c, c.table.BetBalloonGifIds[balloonOne + rel - 1 + (answer == StakeTwo ? 3 : 0)],
              balloon);
  balloon.SetVisible(true);
  balloon.ZOrder(0);
}

// The pictures of the three buttons: entries 0/1 and 2/3 in the sit round, 4/5 and 6/7
// in the run round (normal/hover), 8/9 for the pass.
constexpr int PassButton = 2;
int NormalPicture(const Client& c, int index) {
  // ChoiceRound is 1 or 5 while a round is open, so button 1 gives 2 * 1 + 1 - 1 = 2 in the sit
  // round and 6 in the run round.
  return index == PassButton ? 8 : 2 * index + c.play.ChoiceRound - 1;
}
int HoverPicture(const Client& c, int index) {
  return index == PassButton ? 9 : 2 * index + c.play.ChoiceRound;
}
// Entry `entry` into button `index`; outside a round the formulas can fall off the table.
void ShowChoicePicture(Client& c, int index, int entry) {
  if (entry >= 0 && entry < static_cast<int>(c.table.BetButtonGifIds.size()))
    LoadPicture(c, c.table.BetButtonGifIds[entry], c.main.operZ.at(index));
}

}  // namespace

void OnStakeChoice(Client& c) {
  const core::MsgInfo& info = c.core.frames.info;
  const int rel = core::RelSeatOf(c.table.Players[0].SeatBit, info.Seat);
  const int answer = info.value[3];
  switch (info.value[1]) {
    case StakeRoundSit:
    case StakeRoundRun:
      if (rel == 0) OpenChoice(c, info.value[1]);
      return;
    case StakeAnswerSit:
      return ShowAnswer(c, rel, answer, true, "36.wav", "37.wav", 0);
    case StakeAnswerRun:
      // The own run answer shows and plays nothing.
      return ShowAnswer(c, rel, answer, rel != 0, "34.wav", "35.wav", 6);
    default:
      return;
  }
}

void operZ_Click(Client& c, int index) {
  shell::HideChatWindows(c);
  if (!c.core.LoggedIn) return;
  core::HideClock(c);
  core::MsgInfo answer;
  answer.Cmd = core::CmdStakeChoice;
  answer.Seat = c.table.Players[0].SeatBit;
  answer.value[1] = static_cast<int16_t>(c.play.ChoiceRound + 1);
  // Turns the button order one, two, pass into the answer codes: 0 gives 1, 1 gives 2, and 2 gives
  // 0.
  answer.value[3] = static_cast<int16_t>((index + 1) % 3);
  core::SendToServer(c, answer);
  for (int i = 0; i < 3; ++i) {
    c.main.operZ.at(i).SetVisible(false);
    c.main.operZ.at(i).SetEnabled(false);
  }
  // No picture needs restoring here: the buttons are hidden, and OpenChoice loads the normal ones
  // again. ChoiceRound may be cleared only after the answer above has used it.
  c.play.ChoiceHover = 0;
  c.play.ChoiceRound = 0;
}

void operZ_MouseMove(Client& c, int index) {
  if (index < 0 || index > PassButton || c.play.ChoiceHover == index + 1) return;
  // Must come before ChoiceHover changes, since it reads there which button to restore.
  RestoreChoiceHover(c);
  c.play.ChoiceHover = index + 1;
  ShowChoicePicture(c, index, HoverPicture(c, index));
}

void RestoreChoiceHover(Client& c) {
  const int hovered = c.play.ChoiceHover - 1;
  if (hovered < 0 || hovered > PassButton) return;
  ShowChoicePicture(c, hovered, NormalPicture(c, hovered));
  c.play.ChoiceHover = 0;
}

void RunChoiceCountdown(Client& c) {
  auto& p = c.play;
  if (p.ChoiceTicks < 1) {
    core::HideClock(c);
    // Time is up: pressing button 2 sends the pass and closes the choice.
    operZ_Click(c, 2);
    return;
  }
  --p.ChoiceTicks;
  // Whole seconds, rounded down: 159 ticks show 7, and the last 19 show 0.
  c.main.Number.SetCaption(QString::number(p.ChoiceTicks * 50 / 1000));
}

}  // namespace play
