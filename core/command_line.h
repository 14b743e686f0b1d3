#pragma once
// The lobby's command line: fields each closed by "$"; a line that does not end with "$"
// is a watch line of five fields followed by the watched player's user id.

#include <QString>
#include <optional>

namespace core {

struct CommandLine {
  bool WatchMode = false;
  QString UserName;    // field 1
  QString Token;       // field 2: only for the login frame
  QString ServerHost;  // field 3
  int16_t ServerPort = 0;
  QString TableCaption;  // field 5
  int16_t ProxyType = 0;
  QString ProxyHost;
  int16_t ProxyPort = 0;
  QString ProxyUser;
  QString ProxyPassword;
  bool RobotMode = false;
  QString LobbyTitle;    // field 12
  QString RobotCaption;  // field 13
  int16_t ItemEnable = 0;
  int16_t ItemParam = 0;
  double WatchedUserId = 0;  // watch mode: the number after field 5
  int fieldsRead = 0;
};

struct CommandLineResult {
  // The fields in the order read; when one fails, those before it, so that the error path
  // still knows the lobby's caption.
  CommandLine line;
  bool ok = false;     // every field read converted
  bool empty = false;  // blank line: started outside the lobby
  QString error;       // why a field failed
};

// `text` is the process's command line (arguments joined by single blanks).
CommandLineResult ParseCommandLine(const QString& text);

// Overwrites the token (field 2) and the proxy password (field 10) with blanks in the
// program's own argument strings (argv[1] on, which the command line joins with single
// blanks), so that other users no longer read them in the process list.
void BlankSecretArguments(int argc, char* argv[]);

// The language's conversion of decimal text to a 16-bit signed integer: blanks around the
// number are allowed, a fraction rounds half to even; anything else fails.
std::optional<int16_t> ToInt16(const QString& text);
// The number at the start of a text (0 when it does not start with one).
double LeadingNumber(const QString& text);

}  // namespace core
