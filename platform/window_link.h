#pragma once
// Window messages between the table and the lobby. A window that can be found by its caption
// listens on a Unix-domain socket in the user's private windows folder, named by the lowercase
// hex SHA-1 of the caption's UTF-8 bytes; the table's main window also listens as
// "pid-<process id>". A message is 12 bytes: number, wParam and lParam, each a 32-bit
// little-endian integer; a connection may carry several. Received messages are handed to
// OnMessage on the Qt event loop.

#include <QString>
#include <QtGlobal>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

inline constexpr uint32_t WM_SYSCOMMAND = 0x112;
inline constexpr int32_t SC_RESTORE = 0xF120;
inline constexpr int32_t SC_MINIMIZE = 0xF020;

inline constexpr int WindowMessageBytes = 12;

// The windows folder: `$DUNMERE_WINDOWS_DIR`, else `$XDG_RUNTIME_DIR/dunmere-windows`, else
// `/tmp/dunmere-windows-<uid>`. Opening creates it with mode 0700 and refuses it when it is a
// symlink, not a directory, owned by another user or open to group or others: anyone who could
// write there could stand in for the lobby or the table.
struct WindowsFolder {
  QString path;
  QString error;  // empty when the folder is safe to use
  bool ok() const { return error.isEmpty(); }
};
QString WindowsFolderPath();
WindowsFolder OpenWindowsFolder();

// Socket names inside the folder.
QString CaptionSocketName(const QString& caption);
QString ProcessSocketName(qint64 pid);

class WindowLink {
 public:
  WindowLink();
  ~WindowLink();
  WindowLink(const WindowLink&) = delete;
  WindowLink& operator=(const WindowLink&) = delete;

  // Makes the window findable under `caption`. Fails when the folder is unsafe or a live
  // window already has that caption; a socket file left by a dead process is replaced.
  bool Listen(const QString& caption);
  // Makes the window reachable as "pid-<this process id>". That socket file is also removed
  // when the process is ended by SIGTERM, SIGINT or SIGHUP.
  bool ListenAsProcess();
  // Stops listening and removes the socket files: for an end of the program that runs no
  // destructors.
  void Close();
  // Why the last Listen failed.
  QString ErrorString() const { return error_; }

  std::function<void(uint32_t msg, int32_t wParam, int32_t lParam)> OnMessage;

 private:
  struct Listener;
  struct Peer;

  bool ListenOn(const QString& name);
  void Accept(Listener& listener);
  void Read(Peer& peer);

  std::vector<std::unique_ptr<Listener>> servers_;
  std::vector<std::unique_ptr<Peer>> peers_;
  QString error_;
  // Expires with this link, so that a handler may destroy it while a message is delivered.
  std::shared_ptr<bool> alive_;
};

// True when a window with that caption accepts a connection.
bool FindWindowA(const QString& caption);
// Write one message to the window; false when it cannot be reached. Both return once the
// bytes are written; neither waits for the receiver to handle the message.
bool PostMessageA(const QString& caption, uint32_t msg, int32_t wParam, int32_t lParam);
bool SendMessageA(const QString& caption, uint32_t msg, int32_t wParam, int32_t lParam);

// The same, addressed to a process's main window ("pid-<pid>").
bool FindProcessWindow(qint64 pid);
bool PostMessageToProcess(qint64 pid, uint32_t msg, int32_t wParam, int32_t lParam);

}  // namespace platform
