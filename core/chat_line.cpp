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
// The log keeps this many lines and drops the oldest beyond them, so a long stay at a
// chatty table costs neither memory nor time per line.
constexpr int ChatLogMaxLines = 500;
// Item messages travel as chat frames marked by this word at 236-239.
constexpr uint32_t ItemWordA = 272;
constexpr uint32_t ItemWordB = 260;

// The name a line shows for relative seat `rel`: the own seat is "你".
QString SpeakerName(const Client& c, int rel) {
  return rel == 0 ? QStringLiteral("你") : c.core.PlayerInfo[rel & 3].NickName;
}

// A public line carries its sender's name in front; on the sender's own client that name
// becomes "你". Only the name is replaced, never a word of the message that happens to
// match it.
QString OwnLineShown(const Client& c, const QString& line) {
  const QString& own = c.core.PlayerInfo[0].NickName;
  if (own.isEmpty() || !line.startsWith(own)) return line;
  return QStringLiteral("你") + line.mid(own.size());
}

// Another seat's voice phrase, by its clip letter and number: plays whatever the sound
// switch says. A letter that is not an ASCII letter or digit names no clip.
void PlayVoicePhrase(Client& c, int rel, int letter, int number) {
  const QString clip = shell::VoiceClipPath(
      c, rel, QChar(letter) + QString::number(number) + QStringLiteral(".wav"));
  if (clip.isEmpty()) return;
  shell::StopWave(c);
  shell::PlayWaveFile(c, clip, false);
  shell::SetWaveVolume(c, 3000);
}

void DropOldestLines(platform::ListBox& log) {
  while (log.ListCount() > ChatLogMaxLines) log.RemoveItem(0);
}

}  // namespace

void AddToChatLog(Client& c, const QString& line) {
  auto& log = c.talk->Text1;
  AddWrappedText(log, line, ChatLogWidth);
  DropOldestLines(log);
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
  AddToChatLog(c, line);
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
    if (f.info.value[0] == 1 && w != 0) PlayVoicePhrase(c, w, f.info.value[2], f.info.value[3]);
    if (f.info.value[1] != 0) {
      const int t = RelSeatOf(c.table.Players[0].SeatBit, f.info.value[1] & 0xFF);
      line = SpeakerName(c, w) + QStringLiteral("对") + SpeakerName(c, t) +
             QStringLiteral("说道： ") + line;
    } else if (w == 0) {
      line = OwnLineShown(c, line);
    }
    line = shell::FilterChat(c, line);
  }
  ShowLogLine(c, line);
  if (w != 0) c.shell.ChatBlinkCount = 8;
}

}  // namespace core
