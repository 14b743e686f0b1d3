#include "results/item_notices.h"

#include <algorithm>

#include "app/client.h"
#include "core/chat_line.h"
#include "core/gbk.h"
#include "platform/runtime_error.h"
#include "results/item_bridge.h"
#include "results/treasure_boxes.h"

namespace results {

namespace {

constexpr int TickerLength = 45;
// A notice's timer runs between these intervals: a smaller one would spin the timer, a
// larger one would leave the notice up for hours.
constexpr int MinNoticeMs = 10, MaxNoticeMs = 60000;
constexpr int MaxNoticeSize = 2048;

QColor FromBgr(int bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

}  // namespace

void ShowItemNoticeEntry(Client& c) {
  auto& it = c.items;
  const std::vector<int> rect = IntsOf(it.ItemNoticeRect), style = IntsOf(it.ItemNoticeStyle);
  // A style without its five values, a font size no one can read or an alignment outside
  // left, right and centre is no notice.
  if (rect.size() != 4 || style.size() < 5 || style[2] < 1 || style[2] > 200 || style[4] < 0 ||
      style[4] > 2)
    return;
  ShowItemNotice(c, it.ItemNoticeText, rect, style);
}

void ShowItemNotice(Client& c, const QString& text, const std::vector<int>& rect,
                    const std::vector<int>& style) {
  auto& it = c.items;
  auto& label = c.main.LbProp;
  label.SetVisible(false);
  label.Move(rect[2], rect[3], std::clamp(rect[0], 0, MaxNoticeSize),
             std::clamp(rect[1], 0, MaxNoticeSize));
  label.SetFontSize(style[2]);
  label.SetForeColor(FromBgr(style[3]));
  label.SetAlignment(style[4]);
  label.SetCaption(text);
  label.SetVisible(true);
  label.ZOrder(0);
  if (style[1] >= 1 && style[0] >= 1) {
    c.main.TimerProp.SetInterval(std::clamp(style[0], MinNoticeMs, MaxNoticeMs));
    it.NoticeRepeats = style[1];
    it.NoticeCount = 0;
    it.NoticeMode = true;
    c.main.TimerProp.SetEnabled(true);
  }
}

void AddSystemLine(Client& c, QString& text) {
  core::AddToChatLog(c, text);
  text = text.left(TickerLength);
  core::AddTickerLine(c, text);
}

int GetAnsiByteLen(const QString& s) { return static_cast<int>(core::ToGbk(s).size()); }

namespace {

void NoticeOrBoxTick(Client& c) {
  auto& it = c.items;

  auto& timer = c.main.TimerProp;
  timer.SetEnabled(false);
  if (it.NoticeMode && !it.BoxAnimOn) {
    if (++it.NoticeCount == it.NoticeRepeats) {
      c.main.LbProp.SetCaption(QString());
      c.main.LbProp.SetVisible(false);
      it.NoticeCount = 0;
      it.NoticeMode = false;
      return;
    }
  }
  if (it.BoxAnimOn) return BoxAnimationStep(c);
  timer.SetEnabled(true);
}

}  // namespace

void TimerProp_Timer(Client& c) {
  try {
    NoticeOrBoxTick(c);
  } catch (const platform::RuntimeError&) {
    DropFailedPlugin(c);
  }
}

}  // namespace results
