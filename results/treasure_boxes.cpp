/*
 * Runs the treasure-box round between a hand and its settlement sheet as a chain of timed steps
 * over the state in c.items. ShowTreasureBoxes lays out the boxes and starts the countdown; a
 * click or the countdown calls OpenTreasureBoxes, which flies the boxes to the middle and starts
 * the frame timer. BoxAnimationStep then counts the gold up, flies the prizes to their seats and
 * shows the sheet. Flights wait between steps, so the display can be reset under them;
 * AnimateBoxOpen and MoveInSteps report that with false.
 */
#include "results/treasure_boxes.h"

#include <algorithm>

#include "app/client.h"
#include "core/chat_line.h"
#include "core/general.h"
#include "platform/runtime_error.h"
#include "play/wait_milliseconds.h"
#include "results/item_bridge.h"
#include "results/item_notices.h"

namespace results {

namespace {

using platform::Variant;

constexpr int TicksPerSecond = 20;
constexpr int RoundSeconds = 5;
constexpr int StepWaitMs = 37;
constexpr int CharWidth = 14;
constexpr QRgb Yellow = 0xFFFF00;
const QString CrLf = QStringLiteral("\r\n");

// Row 0 of BoxOwners holds a seat's label, row 1 its items joined by '|'. Either is enough to take
// part; gold is not looked at.
bool TakesPart(const ItemState& it, int s) {
  return !it.BoxOwners[0][s].isEmpty() || !it.BoxOwners[1][s].isEmpty();
}

// A box 0 to 4: the nearest whole number to a draw from [0, 4), halves to even, so boxes 0
// and 4 come half as often as the others.
int RandomBox(Client& c) { return static_cast<int>(core::RoundHalfEven(c.sys.random.Rnd() * 4)); }

int Whole(double v) { return static_cast<int>(core::RoundHalfEven(v)); }

// Numbers as the result texts write them: no grouping, no decimal point when whole.
QString NumberText(double v) {
  // 1200 is written "1200" and 2.5 stays "2.5"; from 1e15 up the 'g' format with 15 digits changes
  // to an exponent.
  return v == std::floor(v) && std::abs(v) < 1e15 ? QString::number(v, 'f', 0)
                                                  : QString::number(v, 'g', 15);
}

void PlaceBox(Client& c, int k, bool enabled) {
  const auto& it = c.items;
  auto& box = c.main.ImgProp.at(k);
  // BoxPos keeps fifteen lefts and then fifteen tops: box 7 stands at BoxPos[7], BoxPos[22].
  box.Move(it.BoxPos[k], it.BoxPos[k + 15], it.BoxSize[0], it.BoxSize[1]);
  box.SetPicture(it.BoxPicture);
  box.SetVisible(true);
  box.SetEnabled(enabled);
  box.ZOrder(0);
}

void HideBox(Client& c, int k) {
  if (!c.main.ImgProp.Exists(k)) return;
  c.main.ImgProp.at(k).SetVisible(false);
  c.main.ImgProp.at(k).SetEnabled(false);
}

void CallShowGif(Client& c, bool start) {
  Variant one = Variant::Int16(1), on = Variant::Bool(start);
  c.items.ItemPlugin->Invoke("ShowGif", {&one, &on});
}

void SplitItems(const QString& list, QStringList& into) { into = list.split(QLatin1Char('|')); }

void AddResultLine(Client& c, QString& text, const QString& line) {
  text = text.isEmpty() ? line : text + CrLf + line;
  core::AddToChatLog(c, line);
}

}  // namespace

void ShowTreasureBoxes(Client& c) {
  auto& it = c.items;
  auto& label = c.main.LbProp;
  label.SetCaption(QString());
  // -1 means that a seat opens no box. The opening and the prize flights act on entries other than
  // -1, so picks left from an earlier round must go first.
  it.BoxChoice.fill(-1);
  int j = 0;
  while (j < 4 && !TakesPart(it, j)) ++j;
  if (j == 4) return ShowSheetAndGoOn(c);
  QString prompt;
  // When the own seat takes part, only its five boxes are laid out; the other seats keep -1 and
  // get no flight.
  if (j == 0) {
    for (int k = 0; k < 5; ++k) PlaceBox(c, k, true);
    prompt = QStringLiteral("请选择一个宝箱打开");
  } else {
    int g = 0;
    for (int l = 1; l <= 3; ++l) {
      // Groups of five are handed out without gaps: with seats 1 and 3 taking part, seat 1 gets
      // boxes 0 to 4 and seat 3 gets 5 to 9. A draw of 2 for seat 3 is stored as 5 + 2 = 7.
      if (!TakesPart(it, l)) continue;
      for (int k = 5 * g; k < 5 * g + 5; ++k) PlaceBox(c, k, false);
      it.BoxChoice[l] = 5 * g + RandomBox(c);
      ++g;
    }
    prompt = QStringLiteral("请等待其他玩家打开宝箱");
  }
  label.SetAlignment(2);
  label.SetWidth(330);
  // A prompt of 18 bytes gets a width of 18 * 14 = 252; taking off half of it, 126, centres the
  // label on NoticeCentre[0].
  const int w = GetAnsiByteLen(prompt) * CharWidth;
  label.Move(Whole(it.NoticeCentre[0] - w / 2.0), it.NoticeCentre[1], w, 50);
  label.SetCaption(prompt + CrLf + QString::number(RoundSeconds));
  label.SetVisible(true);
  label.ZOrder(0);
  it.NoticeMode = false;
  it.BoxRoundOn = true;
  it.BoxTicks = 0;
  it.BoxSeconds = RoundSeconds;
}

void BoxCountdownStep(Client& c) {
  auto& it = c.items;
  if (++it.BoxTicks < TicksPerSecond) return;
  it.BoxTicks = 0;
  --it.BoxSeconds;
  if (it.BoxOpening) {
    it.BoxRoundOn = false;
    return;
  }
  const QString seconds = QString::number(it.BoxSeconds);
  // Without gold or items the own seat has nothing to open, even if its label made it take part.
  // The others' boxes then open when the count reaches 2, after three seconds; an own choice gets
  // all five before a random box is taken.
  if (it.BoxGold[0] <= 0 && it.BoxOwners[1][0].isEmpty()) {
    c.main.LbProp.SetCaption(QStringLiteral("请等待玩家打开宝箱") + CrLf + seconds);
    if (it.BoxSeconds <= 2) {
      it.BoxRoundOn = false;
      OpenTreasureBoxes(c, -1);
    }
  } else {
    c.main.LbProp.SetCaption(QStringLiteral("请选择一个宝箱打开") + CrLf + seconds);
    if (it.BoxSeconds <= 0) {
      it.BoxRoundOn = false;
      OpenTreasureBoxes(c, RandomBox(c));
    }
  }
}

void ImgProp_Click(Client& c, int index) {
  auto& it = c.items;
  if (it.ItemPluginState != 2) return RemoveItemPictures(c);
  if (it.BoxOpening || index < 0 || index > 4 || !c.main.ImgProp.Exists(index) ||
      !c.main.ImgProp.at(index).Enabled())
    return;
  // Set before the flight because its waits let further clicks in, which the check above then
  // drops.
  it.BoxOpening = true;
  try {
    OpenTreasureBoxes(c, index);
  } catch (const platform::RuntimeError&) {
    DropFailedPlugin(c);
  }
}

void OpenTreasureBoxes(Client& c, int choice) {
  auto& it = c.items;
  // The round is over once boxes open: later clicks do nothing, and boxes nobody opens
  // (the own seat's, when it takes part only by its label) leave the table.
  it.BoxOpening = true;
  if (choice == -1) {
    for (int k = 0; k < 15; ++k) {
      const int group = k / 5;
      // A group stays when some seat's pick lies in it: pick 7 gives 7 / 5 = 1 and keeps boxes 5
      // to 9. The test for >= 0 has to come first, as -1 / 5 is 0 and would keep the first group.
      bool opened = false;
      for (int s = 1; s <= 3; ++s)
        opened = opened || (it.BoxChoice[s] >= 0 && it.BoxChoice[s] / 5 == group);
      if (!opened) HideBox(c, k);
    }
    // The boxes fly one after another. A false returns at once, so the timer is not started on a
    // display that was reset meanwhile.
    for (int i = 1; i <= 3; ++i)
      if (it.BoxChoice[i] != -1 && !AnimateBoxOpen(c, it.BoxChoice[i], true, 0)) return;
  } else {
    it.BoxChoice[0] = choice;
    if (!AnimateBoxOpen(c, choice, true, 0)) return;
  }
  for (int s = 0; s < 4; ++s)
    if (it.BoxChoice[s] != -1) HideBox(c, it.BoxChoice[s]);
  if (it.ItemPluginState == 2) CallShowGif(c, true);
  c.main.TimerProp.SetInterval(it.BoxAnim[0]);
  it.BoxFrame = 0;
  it.BoxAnimOn = true;
  it.NoticeMode = false;
  // BuildBoxResultText(c, -1) divides the gold by this count, so it must be set before that call.
  it.BoxFrameCount = it.BoxAnim[1];
  BuildBoxResultText(c, -1);
  c.main.TimerProp.SetEnabled(true);
}

bool AnimateBoxOpen(Client& c, int box, bool open, int seat) {
  auto& it = c.items;
  auto& boxes = c.main.ImgProp;
  if (!boxes.Exists(box)) return false;
  if (open) {
    boxes.at(box).SetEnabled(false);
    // box / 5 * 5 is the first box of the group: 7 gives 5, so 5 to 9 are gone through and the
    // four not chosen disappear before the flight.
    for (int k = box / 5 * 5; k < box / 5 * 5 + 5; ++k)
      if (k != box && boxes.Exists(k) && boxes.at(k).Visible()) HideBox(c, k);
    const auto& picture = boxes.at(box);
    if (!MoveInSteps(c, picture.Left(), picture.Top(), Whole(it.BoxTarget[0] - it.BoxSize[0] / 2.0),
                     Whole(it.BoxTarget[1] - it.BoxSize[1] / 2.0), box))
      return false;
    boxes.at(box).SetVisible(false);
    return true;
  }
  // The control that carried the box now carries the prize; it was hidden after the opening, so it
  // is shown again here.
  auto& prize = boxes.at(box);
  const int w = it.PrizeSize[0], h = it.PrizeSize[1];
  prize.Move(Whole(it.BoxTarget[0] - w / 2.0), Whole(it.BoxTarget[1] - h / 2.0), w, h);
  prize.SetPicture(it.PrizePicture);
  prize.SetVisible(true);
  // PrizeDest holds four lefts and then four tops: seat 2 uses entries 2 and 6.
  return MoveInSteps(c, prize.Left(), prize.Top(), it.PrizeDest[seat], it.PrizeDest[seat + 4], box);
}

bool MoveInSteps(Client& c, double x0, double y0, double x1, double y1, int index) {
  // StopItemDisplay raises DisplayEpoch, so a different number after a wait means that this
  // flight's display is over, even if a picture with the same index exists.
  const int epoch = c.items.DisplayEpoch;
  const double dx = (x1 - x0) / 5, dy = (y1 - y0) / 5;
  for (int i = 1; i <= 5; ++i) {
    // The wait lets clicks, messages and dialogs run: the picture is looked up again and
    // the flight ends when the display was reset or the plug-in went away meanwhile.
    if (!c.main.ImgProp.Exists(index)) return false;
    // From 100 to 200 dx is 20, and the steps land on 120, 140, 160, 180 and 200.
    c.main.ImgProp.at(index).Move(x0 + i * dx, y0 + i * dy);
    play::WaitMilliseconds(c, StepWaitMs);
    if (c.sys.process.Ended() || c.items.DisplayEpoch != epoch) return false;
  }
  return c.main.ImgProp.Exists(index);
}

void BuildBoxResultText(Client& c, int frame) {
  auto& it = c.items;
  auto& label = c.main.LbProp;
  if (frame == -1) {
    it.GoldStep.fill(0);
    it.GoldShown.fill(0);
    it.LabelWidth = 0;
    for (int s = 0; s < 4; ++s) {
      it.SeatLabels[s] = it.BoxOwners[0][s];
      it.LabelWidth = std::max(it.LabelWidth, GetAnsiByteLen(it.SeatLabels[s]));
    }
    int lines = 0, widestItem = 0;
    double largest = 0;
    for (int s = 0; s < 4; ++s) {
      if (it.BoxGold[s] > 0) {
        largest = std::max(largest, it.BoxGold[s]);
        it.GoldStep[s] = it.BoxGold[s] / it.BoxFrameCount;
        lines += 2;
      }
      if (!it.BoxOwners[1][s].isEmpty()) {
        QStringList items;
        SplitItems(it.BoxOwners[1][s], items);
        for (const QString& item : items) {
          widestItem = std::max(widestItem, GetAnsiByteLen(item));
          ++lines;
        }
      }
    }
    // A seat with gold added two to `lines`, each item one: two seats with gold make 4 and a
    // height of 120.
    const int h = lines <= 2 ? 50 : 30 * lines;
    it.GoldDigits = static_cast<int>(NumberText(largest).size());
    // With 5 digits, a label of 8 and a widest item of 10, the gold line wins as 13 > 10, and w is
    // (13 + 4) * 14 = 238.
    const int w = it.GoldDigits + it.LabelWidth > widestItem
                      ? (it.GoldDigits + it.LabelWidth + 4) * CharWidth
                      : (widestItem + 4) * CharWidth;
    label.SetCaption(QString());
    label.Move(Whole(it.NoticeCentre[0] - w / 2.0), it.NoticeCentre[1], w, h);
    label.SetAlignment(2);
    label.SetForeColor(QColor::fromRgb(Yellow));
    label.SetVisible(true);
    label.ZOrder(0);
    return;
  }
  QString text;
  if (frame >= 0 && frame < it.BoxFrameCount) {
    for (int s = 0; s < 4; ++s) {
      if (it.BoxGold[s] == 0) continue;
      const QString line =
          it.SeatLabels[s] + core::PadRight(QString::number(Whole(it.GoldShown[s])), it.GoldDigits);
      text = (text.isEmpty() ? line : text + CrLf + line) + QStringLiteral("金币");
      // The amount grows after it is shown. BoxAnimationStep begins at frame 1, so 100 gold over
      // 20 frames shows 0, 5 and so on up to 90 at frame 19; the final text then writes the exact
      // 100 from BoxGold.
      it.GoldShown[s] += it.GoldStep[s];
    }
    label.SetCaption(text);
    label.ZOrder(0);
    return;
  }
  for (int s = 0; s < 4; ++s) {
    if (it.BoxGold[s] != 0)
      AddResultLine(c, text,
                    it.SeatLabels[s] + core::PadRight(NumberText(it.BoxGold[s]), it.GoldDigits) +
                        QStringLiteral("金币"));
    if (!it.BoxOwners[1][s].isEmpty()) {
      QStringList items;
      SplitItems(it.BoxOwners[1][s], items);
      for (const QString& item : items) AddResultLine(c, text, item);
    }
  }
  core::AddTickerLine(c, text);
  it.GoldStep.fill(0);
  it.GoldShown.fill(0);
  label.SetCaption(text);
  label.ZOrder(0);
}

void BoxAnimationStep(Client& c) {
  auto& it = c.items;
  // Counted before the test, so frames 1 to BoxFrameCount - 1 show counting steps and the next
  // call finishes. The timer is enabled again only after a counting step.
  if (++it.BoxFrame < it.BoxFrameCount) {
    BuildBoxResultText(c, it.BoxFrame);
    c.main.TimerProp.SetEnabled(true);
    return;
  }
  it.BoxAnimOn = false;
  it.BoxFrame = 0;
  BuildBoxResultText(c, it.BoxFrameCount);
  if (it.Loaded()) CallShowGif(c, false);
  if (it.BoxChoice[0] != -1) {
    AnimateBoxOpen(c, it.BoxChoice[0], false, 0);
  } else {
    // A false ends the remaining flights, but the sheet below still follows.
    for (int i = 1; i <= 3; ++i)
      if (it.BoxChoice[i] != -1 && !AnimateBoxOpen(c, it.BoxChoice[i], false, i)) break;
  }
  ShowSheetAndGoOn(c);
  core::SleepSeconds(c, 1);
  c.main.LbProp.SetVisible(false);
}

void StopItemDisplay(Client& c) {
  auto& it = c.items;
  c.main.TimerProp.SetEnabled(false);
  it.BoxRoundOn = false;
  it.BoxAnimOn = false;
  // A flight waiting in MoveInSteps sees the new number after its wait and ends; the timer and the
  // two flags do not reach it.
  ++it.DisplayEpoch;
}

void RemoveItemPictures(Client& c) {
  auto& pictures = c.main.ImgProp;
  for (int i = pictures.UBound(); i >= 1; --i)
    if (pictures.Exists(i)) pictures.Unload(i);
  pictures.at(0).SetVisible(false);
  pictures.at(0).SetEnabled(false);
}

}  // namespace results
