#include "core/chat_line.h"

#include "app/client.h"
#include "core/frame_text.h"
#include "core/general.h"
#include "results/item_bridge.h"
#include "shell/chat_filter.h"
#include "shell/sound.h"
#include "shell/voice.h"

namespace core {

namespace {

constexpr int ChatTextStart = 16;
constexpr int ChatTextEnd = 215;
constexpr int ChatLogWidth = 44;
constexpr int TickerLength = 45;
// Item messages travel as chat frames marked by this word at 236-239.
constexpr uint32_t ItemWordA = 272;
constexpr uint32_t ItemWordB = 260;

QString ReplaceOwnNickname(const Client& c, QString line) {
  const QString& own = c.core.PlayerInfo[0].NickName;
  if (!own.isEmpty()) line.replace(own, QStringLiteral("你"), Qt::CaseSensitive);
  return line;
}

}  // namespace

void AddLogLine(Client& c, const QString& line) {
  auto& log = c.talk.Text1;
  AddWrappedText(log, line, ChatLogWidth);
  if (log.ListCount() > 0) log.SetTopIndex(log.ListCount() - 1);
}

void AddTickerLine(Client& c, const QString& line) {
  auto& top = c.main.Sysmsg.at(0);
  auto& bottom = c.main.Sysmsg.at(1);
  // A list line ends at its first NUL, as the chat log's does.
  const QString shown = line.section(QChar(0), 0, 0);
  if (bottom.ListCount() == 0 && top.ListCount() == 0) {
    top.Clear();
    top.AddItem(shown);
  } else if (bottom.ListCount() == 0) {
    bottom.Clear();
    bottom.AddItem(shown);
  } else {
    const QString moved = bottom.List(0);
    top.Clear();
    top.AddItem(moved);
    bottom.Clear();
    bottom.AddItem(shown);
  }
}

void ShowLogLine(Client& c, const QString& line) {
  AddLogLine(c, line);
  AddTickerLine(c, line.left(TickerLength));
}

void ShowChatFrame(Client& c) {
  auto& f = c.core.frames;
  const Frame& raw = f.RecvRaw;
  const uint32_t itemWord = (uint32_t{raw[236]} << 24) | (uint32_t{raw[237]} << 16) |
                            (uint32_t{raw[238]} << 8) | raw[239];
  // Item messages belong to the item plug-in; they are never shown.
  if (itemWord == ItemWordA || itemWord == ItemWordB) return results::PassItemFrame(c);

  QString line = DecodeFrameText(raw, ChatTextStart, ChatTextEnd, false);
  const uint8_t senderBit = raw[6] & 0x0F;
  int w = 0;
  if (senderBit != 0) {
    w = RelSeatOf(c.table.Players[0].SeatBit, senderBit);
    f.info.Seat = static_cast<uint8_t>(w);
    const QString clip = shell::VoiceClipPath(
        c, w, QChar(f.info.value[2]) + QString::number(f.info.value[3]) + QStringLiteral(".wav"));
    if (f.info.value[0] == 1 && w != 0 && !clip.isEmpty()) {
      shell::StopWave(c);
      shell::PlayWaveFile(c, clip, false);
      shell::SetWaveVolume(c, 3000);
    }
    if (f.info.value[1] != 0) {
      const int t = RelSeatOf(c.table.Players[0].SeatBit, f.info.value[1] & 0xFF);
      line = c.core.PlayerInfo[w].NickName + QStringLiteral("对") +
             c.core.PlayerInfo[t].NickName + QStringLiteral("说道： ") + line;
      if (w == 0) line = ReplaceOwnNickname(c, line);
      if (t == 0) line = ReplaceOwnNickname(c, line);
    } else if (w == 0) {
      line = ReplaceOwnNickname(c, line);
    }
    line = shell::FilterChat(c, line);
  }
  ShowLogLine(c, line);
  if (w != 0) c.shell.ChatBlinkCount = 8;
}

}  // namespace core
