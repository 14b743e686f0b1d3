/*
 * Supplies the default filter words and strips those in c.shell.FilterWords from a chat line.
 */
#include "shell/chat_filter.h"

#include "app/client.h"

namespace shell {

QStringList DefaultFilterWords() {
  return {QStringLiteral("操你"), QStringLiteral("妈的"), QStringLiteral("他妈"),
          QStringLiteral("傻逼"), QStringLiteral("傻B"),  QStringLiteral("SB"),
          QStringLiteral("混蛋"), QStringLiteral("王八"), QStringLiteral("滚蛋"),
          QStringLiteral("去死"), QStringLiteral("白痴"), QStringLiteral("贱人"),
          QStringLiteral("作弊"), QStringLiteral("外挂"), QStringLiteral("fuck")};
}

QString FilterChat(const Client& c, QString text) {
  // Order matters: with the words AB and then CD, "CABD" first becomes "CD" and then empty.
  for (const QString& word : c.shell.FilterWords) text.remove(word, Qt::CaseSensitive);
  return text;
}

}  // namespace shell
