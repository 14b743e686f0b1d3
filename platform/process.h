#pragma once
// Ending the program. The program ends at once, without unload handlers; production
// exits the process, tests record the end and keep running.

#include <QString>
#include <functional>
#include <vector>

namespace platform {

class Process {
 public:
  virtual ~Process() = default;
  // Ends the program. In production this does not return; callers return right after it,
  // so that a recording implementation leaves nothing half done.
  virtual void End(int code = 0) = 0;
  virtual bool Ended() const = 0;
  // Opens the address in the user's own web browser; whether that worked is not known.
  virtual void OpenInBrowser(const QString& url) = 0;

  // Work that must reach the outside before the process goes (bytes queued on sockets).
  void AddFlushHook(std::function<void()> hook) { flushHooks_.push_back(std::move(hook)); }

 protected:
  void RunFlushHooks() {
    for (auto& hook : flushHooks_) hook();
  }

 private:
  std::vector<std::function<void()>> flushHooks_;
};

class RealProcess final : public Process {
 public:
  void End(int code = 0) override;
  bool Ended() const override { return false; }
  void OpenInBrowser(const QString& url) override;
};

class RecordingProcess final : public Process {
 public:
  void End(int code = 0) override {
    if (ended_) return;
    RunFlushHooks();
    ended_ = true;
    code_ = code;
    if (OnEnd) OnEnd();
  }
  bool Ended() const override { return ended_; }
  void OpenInBrowser(const QString& url) override { Opened.push_back(url); }
  int Code() const { return code_; }
  std::vector<QString> Opened;  // the addresses given to the user's browser
  std::function<void()> OnEnd;

 private:
  bool ended_ = false;
  int code_ = 0;
};

}  // namespace platform
