/*
 * Gives seats their voice codes and turns those codes into clip paths to play. DrawVoices writes
 * the codes into PlayerInfo; VoicePrefix later joins them with SoundDir, which has to suit the
 * language. An empty string means "no clip" and passes from VoicePrefix through VoiceClipPath to
 * PlayVoiceClip, which then returns without a sound.
 */
#include "shell/voice.h"

#include <array>

#include "app/client.h"
#include "shell/sound.h"

namespace shell {

namespace {

// Indexed by the slot from DrawSlot. Codes repeat, so distinct slots can still sound alike:
// women's slots 1 and 3 are both "20".
constexpr std::array<const char*, 4> WomanVoices = {"10", "20", "30", "20"};
constexpr std::array<const char*, 4> ManVoices = {"10", "30", "30", "10"};
const QString DialectVoiceLang = QStringLiteral("27");

// An empty string passes; a dot, slash or non-ASCII letter does not.
bool IsPlainAscii(const QString& s) {
  for (const QChar ch : s) {
    const char16_t u = ch.unicode();
    if (!((u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z')))
      return false;
  }
  return true;
}

// A random slot, or the lowest free one when it is taken (it stays when all are taken).
int DrawSlot(Client& c, std::array<bool, 4>& taken) {
  // A draw of 0.6 gives slot 2; the mask keeps the index within 0 to 3.
  int j = static_cast<int>(c.sys.random.Rnd() * 4) & 3;
  if (taken[j]) {
    for (int k = 0; k < 4; ++k) {
      if (!taken[k]) {
        j = k;
        break;
      }
    }
  }
  taken[j] = true;
  return j;
}

}  // namespace

QString VoicePrefix(const Client& c, int rel) {
  const core::UserInfo& p = c.core.PlayerInfo[rel & 3];
  if (!IsPlainAscii(p.VoiceLang) || !IsPlainAscii(p.VoiceCode)) return QString();
  return c.shell.SoundDir + QLatin1Char('v') + p.VoiceLang + p.VoiceCode + QString::number(p.Sex) +
         QString::number(p.VoiceGender);
}

QString VoiceClipPath(const Client& c, int rel, const QString& suffix) {
  const QString ext = QStringLiteral(".wav");
  // The endsWith test has to come first: chopped() needs a string at least as long as what it cuts
  // off.
  if (!suffix.endsWith(ext) || !IsPlainAscii(suffix.chopped(ext.size()))) return QString();
  const QString prefix = VoicePrefix(c, rel);
  return prefix.isEmpty() ? QString() : prefix + suffix;
}

void PlayVoiceClip(Client& c, int rel, const QString& suffix) {
  if (!c.shell.SoundOn) return;
  const QString path = VoiceClipPath(c, rel, suffix);
  if (path.isEmpty()) return;
  PlayWaveFile(c, path, false);
  SetWaveVolume(c, 3000);
}

// The clip names swap suits 4 and 8. Tile 69 is 4 * 16 + 5, so it becomes suit 8, rank 5:
// "85.wav".
int VoiceSuitNo(int tile) {
  const int suit = (tile / 16) & 15;
  if (suit == 4) return 8;
  if (suit == 8) return 4;
  return suit;
}

void PlayDiscardVoice(Client& c, int rel, int tile) {
  PlayVoiceClip(
      c, rel,
      QString::number(VoiceSuitNo(tile)) + QString::number(tile & 15) + QStringLiteral(".wav"));
}

void DrawVoices(Client& c) {
  std::array<bool, 4> manTaken{};
  std::array<bool, 4> womanTaken{};
  // Reseeds the shared generator, from which the dice frames are drawn too.
  c.sys.random.Seed(static_cast<uint64_t>(c.sys.clock.SecondsSinceMidnight() * 1000));
  for (int k = 0; k < 4; ++k) {
    core::UserInfo& p = c.core.PlayerInfo[k];
    if (p.Sex == 0) {
      p.VoiceLang = DialectVoiceLang;
      p.VoiceCode = QString::fromLatin1(WomanVoices[DrawSlot(c, womanTaken)]);
    } else if (p.Sex == 1) {
      p.VoiceLang = DialectVoiceLang;
      p.VoiceCode = QString::fromLatin1(ManVoices[DrawSlot(c, manTaken)]);
    }
    c.shell.SavedVoiceCodes[k] = p.VoiceCode;
    p.VoiceGender = p.Sex != 0 ? 3 : 2;
  }
}

}  // namespace shell
