#pragma once
// The words removed from other players' chat lines.

#include <QString>
#include <QStringList>

struct Client;

namespace shell {

// Removes every occurrence of each filter word in turn (case-sensitive).
QString FilterChat(const Client& c, QString text);

// The fifteen words, in the order they are removed.
QStringList DefaultFilterWords();

}  // namespace shell
