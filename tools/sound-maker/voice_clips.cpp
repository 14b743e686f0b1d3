#include "tools/sound-maker/voice_clips.h"

#include <cmath>

#include "tools/sound-maker/synth.h"

namespace soundmaker {
namespace {

// Language codes: "27" the dialect, "00" Mandarin. Women (sex 0, gender 2) speak with the
// voice codes 10, 20 and 30; the dialect's men (sex 1, gender 3) with 10 and 30, Mandarin's
// men with 30 only.
QString Prefix(const char* language, const char* code, bool man) {
  return QString("v%1%2%3").arg(language, code, man ? "13" : "02");
}

constexpr double Pentatonic[5] = {1.0, 9.0 / 8, 5.0 / 4, 3.0 / 2, 5.0 / 3};
constexpr double NoteSeconds = 0.11;
constexpr double GapSeconds = 0.03;
constexpr int NotesPerClip = 3;

// The speaker's base pitch and colour: women higher than men, each voice a step apart.
struct Timbre {
  double base;
  int overtones;
};

Timbre TimbreOf(const QString& prefix, int voice) {
  const bool man = prefix.endsWith("13");
  return {(man ? 196.0 : 392.0) * std::pow(2.0, (voice % 5) / 12.0), 1 + voice % 3};
}

}  // namespace

std::vector<VoiceFolder> VoiceFolders() {
  return {{"dunmere",
           {Prefix("27", "10", false), Prefix("27", "20", false), Prefix("27", "30", false),
            Prefix("27", "10", true), Prefix("27", "30", true)}},
          {"mj",
           {Prefix("00", "10", false), Prefix("00", "20", false), Prefix("00", "30", false),
            Prefix("00", "30", true)}}};
}

std::vector<QString> VoiceSuffixes() {
  std::vector<QString> suffixes;
  // Discards: the suit number (honours 1, bamboo 2, dots 4, characters 8) and the rank.
  for (const auto& [suit, ranks] : {std::pair{1, 7}, {2, 9}, {4, 9}, {8, 9}}) {
    for (int rank = 1; rank <= ranks; ++rank)
      suffixes.push_back(QString("%1%2").arg(suit).arg(rank));
  }
  for (const char* claim : {"01", "02", "03", "04", "05", "06", "09"}) suffixes.push_back(claim);
  for (const char* pattern : {"00002000", "00100000", "00000020", "00000010", "00000001",
                              "00000002", "00000004", "00000008"}) {
    suffixes.push_back(pattern);
  }
  for (const char* stake : {"34", "35", "36", "37"}) suffixes.push_back(stake);
  for (int phrase = 1; phrase <= 9; ++phrase) suffixes.push_back(QString("a%1").arg(phrase));
  return suffixes;
}

std::vector<NamedSound> VoiceClips(const QString& prefix, int voice) {
  const Timbre timbre = TimbreOf(prefix, voice);
  const std::vector<QString> suffixes = VoiceSuffixes();
  std::vector<NamedSound> clips;
  for (size_t k = 0; k < suffixes.size(); ++k) {
    // The suffix's place, written in base 5, picks the notes: no two suffixes share a tune.
    Track track(NotesPerClip * (NoteSeconds + GapSeconds));
    int digits = static_cast<int>(k);
    for (int n = 0; n < NotesPerClip; ++n, digits /= 5) {
      const double freq = timbre.base * Pentatonic[digits % 5] * (n == 1 ? 2.0 : 1.0);
      track.AddNote(n * (NoteSeconds + GapSeconds), NoteSeconds, freq, 0.5, 8.0, timbre.overtones);
    }
    clips.push_back({prefix + suffixes[k] + ".wav", track.ToWav()});
  }
  return clips;
}

}  // namespace soundmaker
