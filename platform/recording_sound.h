#pragma once
// Tests: a sound device that plays nothing and records, in order, everything done to it.
// Loading checks the file as the real device does, so a missing file fails alike; every
// operation can be made to fail to drive the callers' error paths.

#include <QString>
#include <QStringList>
#include <set>
#include <vector>

#include "platform/sound.h"

namespace platform {

class RecordingSoundDevice final : public SoundDevice {
 public:
  enum class Op { Open, Load, Release, Play, Stop, Rewind, SetVolume };
  // One operation that succeeded. `path` is the buffer's file (Load, Play); `looping` and
  // `volume` are the buffer's at that moment (Play, SetVolume).
  struct Event {
    Op op;
    QString path;
    bool looping = false;
    int volume = 0;
    bool operator==(const Event&) const = default;
  };

  bool Open() override;
  bool Load(const QString& path) override;
  bool HasBuffer() const override { return hasBuffer_; }
  bool Release() override;
  bool Play(bool looping) override;
  bool Stop() override;
  bool Rewind() override;
  bool SetVolume(int hundredthsDb) override;

  // Makes every later call of `op` fail (or succeed again).
  void SetFailing(Op op, bool failing = true);

  const std::vector<Event>& Events() const { return events_; }
  void ClearEvents() { events_.clear(); }
  // File names (without folder) of the buffers started, in order.
  QStringList PlayedFiles() const;
  // A buffer was started and neither stopped nor released since.
  bool Playing() const { return playing_; }
  bool Looping() const { return playing_ && looping_; }
  QString BufferPath() const { return path_; }
  int Volume() const { return volume_; }

 private:
  bool Fails(Op op) const { return failing_.contains(op); }
  void Record(Op op) { events_.push_back({op, path_, looping_, volume_}); }

  std::set<Op> failing_;
  std::vector<Event> events_;
  bool open_ = false;
  bool hasBuffer_ = false;
  bool playing_ = false;
  bool looping_ = false;
  QString path_;
  int volume_ = 0;
};

}  // namespace platform
