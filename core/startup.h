#pragma once
// Turning a freshly started process into a table client, and ending it.

#include <QString>

struct Client;

namespace core {

// Runs once per process. `commandLine` is the lobby's line (the arguments joined by
// single blanks).
void Form_Load(Client& c, const QString& commandLine);
void Form_Unload(Client& c);

}  // namespace core
