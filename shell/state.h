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

  // Blinks of the chat-log button still to show after a line from another seat.
  int ChatBlinkCount = 0;
  bool ChatAllowed = true;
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
