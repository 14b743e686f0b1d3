#pragma once
// The variables the window shell, chat and sound own.

#include <QPointF>
#include <QString>
#include <array>

#include "shell/chat_filter.h"

namespace shell {

struct State {
  // Full paths of the common sound files, by the indexes in shell/sound.h (1 to 6).
  std::array<QString, 101> SoundFiles;
  // The voice-clip folder, ending in a slash: the dialect's or Mandarin's.
  QString SoundDir;
  // Effects and voices; cleared by sound errors, set again only by the settings dialog.
  bool SoundOn = true;
  bool MusicOn = true;
  bool SystemSoundOn = true;

  // The single sound buffer holds the looping background music; any other sound or a
  // stop ends it although MusicOn stays set.
  bool MusicPlaying = false;
  // Settings rows toggled an odd number of times since the dialog was last closed.
  std::array<bool, 4> RowChanged{};

  // Blinks of the chat-log button still to show after a line from another seat.
  int ChatBlinkCount = 0;
  // A typed line may be sent now; each sent line pauses this for TimerChat's interval.
  bool ChatAllowed = true;
  // The private reply under way: "你对<nickname>说 ：" at the start of the chat box, the
  // addressee's seat bit, and the text the box held before the reply began.
  QString ReplyPrefix;
  int ReplySeat = 0;
  QString ReplySavedText;
  bool ChatHasFocus = false;
  // Latches of the Alt then C shortcut: Alt seen, C seen.
  std::array<int, 2> AltCKeys{};
  // Between a backspace into the reply prefix and the change it causes.
  bool PrefixBackspaced = false;
  QString TextBeforeKey;
  // Hide-and-autoplay: the window is minimised and the clock answers at once.
  bool HiddenAutoPlay = false;
  bool HoverReset = true;
  // Hover pictures of the phrase buttons and the item store.
  bool Phrase1Hover = false;
  bool Phrase2Hover = false;
  bool BankHover = false;
  // Both title buttons show their normal pictures.
  bool TitleButtonsNormal = true;
  // Where the pointer took hold of the title bar's drag area.
  QPointF DragFrom;
  QStringList FilterWords = DefaultFilterWords();

  // The page of the login reply, shown in the web pane.
  QString AdName;
  bool AdNavError = false;

  // The seat-shuffle display.
  bool ShufflePending = false;
  bool ShuffleShown = false;
  bool ShuffleEnabled = false;
  int ShuffleIndex = 0;
  QString ShuffleUrl;
  std::array<QString, 4> ShuffleTexts;

  // Each seat's voice after the last voice draw; the settings dialog restores from it.
  std::array<QString, 4> SavedVoiceCodes;
};

}  // namespace shell
