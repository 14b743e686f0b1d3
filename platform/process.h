#pragma once
// Ending the program. The program ends at once, without unload handlers; production
// exits the process, tests record the end and keep running.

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
  int Code() const { return code_; }
  std::function<void()> OnEnd;

 private:
  bool ended_ = false;
  int code_ = 0;
};

}  // namespace platform
