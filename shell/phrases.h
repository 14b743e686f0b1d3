#pragma once
// The quick-phrase window `huifu`: the player's own phrases from "chat.txt" beside the
// program, sent as a chat line by a double click.

#include "platform/form.h"
#include "platform/label.h"
#include "platform/list_box.h"

struct Client;

struct HuifuForm {
  HuifuForm();

  bool Loaded = false;
  platform::Form form;
  platform::ListBox List1;  // the phrases, in the file's order
  platform::Label Label1;   // the strip above the list: a click closes the window
};

namespace shell {

// Either phrase button: hides the chat log, then shows or hides the phrase window.
void imgword1_Click(Client& c);
void imgword2_Click(Client& c);
// Sends the selected phrase, to the reply's addressee while a reply is under way, and
// closes the window.
void huifu_List1_DblClick(Client& c);
void huifu_Label1_Click(Client& c);

// The phrases of "chat.txt": section "Phrase1", key "num" the count, keys 1 to num the
// phrases (a missing key is an empty phrase). No file, no phrases.
QStringList ReadPhrases(const QString& path);

void ConnectPhraseHandlers(Client& c);

}  // namespace shell
