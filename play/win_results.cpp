#include "play/win_results.h"

#include <QFileInfo>

#include "app/client.h"
#include "core/general.h"
#include "play/meld_results.h"
#include "shell/sound.h"
#include "shell/voice.h"
#include "table/tile_pictures.h"
#include "table/tile_sizes.h"

namespace play {

namespace {

constexpr double PatternClipGap = 0.7;
const QColor NameGreen = QColor::fromRgb(0x00FF00);
const QColor WinnerRed = QColor::fromRgb(0xFF0000);

}  // namespace

QStringList PatternVoiceEntries(const std::array<uint8_t, 4>& b) {
  // Unsigned, so that a word with its top bit set still gives its defined fields.
  const uint32_t w = (uint32_t{b[0]} << 24) | (uint32_t{b[1]} << 16) | (uint32_t{b[2]} << 8) | b[3];
  const uint32_t bits12 = ((w >> 8) & 0xFF) >> 4;
  const uint32_t bits20 = ((w >> 16) & 0xFF) >> 4;
  const uint32_t bits4 = (w & 0xFF) >> 4;
  const uint32_t bits0 = w & 0x0F;
  QStringList entries;
  // A win by robbing a kong (bits 12-15 = 1) has no clip of its own.
  if (bits12 == 2) entries << QStringLiteral("00002000");
  if (bits20 == 1) entries << QStringLiteral("00100000");
  if (bits4 & 2) entries << QStringLiteral("00000020");
  if (bits4 & 1) entries << QStringLiteral("00000010");
  if (bits0 & 1) entries << QStringLiteral("00000001");
  if (bits0 == 2) entries << QStringLiteral("00000002");
  if (bits0 == 4) entries << QStringLiteral("00000004");
  if (bits0 == 8) entries << QStringLiteral("00000008");
  return entries;
}

void PlayPatternVoices(Client& c, int rel) {
  for (const QString& entry : PatternVoiceEntries(c.play.WinPatternBytes)) {
    if (c.shell.SoundOn) {
      QString file = shell::VoiceClipPath(c, rel, entry + QStringLiteral(".wav"));
      if (!file.isEmpty() && !QFileInfo::exists(file))
        file = shell::VoiceClipPath(c, rel, QStringLiteral("09.wav"));
      if (!file.isEmpty()) {
        shell::PlayWaveFile(c, file, false);
        shell::SetWaveVolume(c, 3000);
      }
    }
    // The clip plays on through the pause; nothing else is handled meanwhile.
    core::SleepSeconds(c, PatternClipGap);
  }
}

bool MarkFirstWinner(Client& c, int rel) {
  auto& tv = c.table;
  if (tv.WinnerRel >= 0) return false;  // only the hand's first win marks a winner
  for (int i = 0; i < 4; ++i) c.Score->ID.at(i).SetForeColor(NameGreen);
  tv.WinnerRel = rel;
  c.Score->ID.at(rel).SetForeColor(WinnerRed);
  return true;
}

void ApplyWinResult(Client& c, int rel) {
  auto& tv = c.table;
  if (!MarkFirstWinner(c, rel) || rel != 0) return;

  const table::TileSize hand = table::ScaledTileSize(c, table::StandingTileSize, 0);
  tv.TileW[0] = hand.w;
  tv.TileH[0] = hand.h;
  const table::Player& own = tv.Players[0];
  // A hand of 3n + 2 tiles holds the winning tile itself: a self-drawn win.
  if ((own.ConcealedCount - 2) % 3 == 0) return;
  platform::Image* discard = TileImage(c, tv.LastDiscardImage);
  const platform::Image* newest = EntryImage(c, 0, own.ConcealedStart + own.ConcealedCount - 1);
  if (!discard || !newest) return;
  discard->Move(newest->Left() + tv.TileW[0], own.HandY, tv.TileW[0], tv.TileH[0]);
  ShowFace(c, tv.LastDiscardImage, table::SetBottom, FaceOfCode(c.play.LastDiscardTile));
}

}  // namespace play
