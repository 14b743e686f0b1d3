#include "tests/fuzz/fuzz_table.h"

namespace fuzzing {

namespace {

// Connection kind 7 lays out the table without connecting anywhere.
const QString kCommandLine = QStringLiteral("alice$T$127.0.0.1$1$Table$7$");

}  // namespace

void FuzzTable::Build() {
  table_.reset();  // the old client lets go of the instance lock first
  table_ = std::make_unique<harness::TestClient>();
  table_->Start(kCommandLine);
  const Client& c = *table_->client;
  core_ = c.core;
  tableState_ = c.table;
  play_ = c.play;
  shell_ = c.shell;
}

Client& FuzzTable::Next(uint8_t seating) {
  if (!table_ || Ended()) Build();
  Client& c = *table_->client;
  c.core = core_;
  c.table = tableState_;
  c.play = play_;
  c.shell = shell_;
  // What earlier inputs left in the lists and recorders would only grow.
  c.talk.Text1.Clear();
  for (auto& line : c.main.Sysmsg) line.Clear();
  table_->sound.ClearEvents();
  c.main.TimerBong.SetEnabled(false);
  c.main.TimerKeepAlive.SetEnabled(false);

  c.core.start.WatchMode = (seating & 1) != 0;
  c.table.Players[0].SeatBit = static_cast<uint8_t>(1 << ((seating >> 1) & 3));
  c.core.LoggedIn = true;
  c.core.tasks.RecvOn = true;
  return c;
}

FuzzTable& SharedTable() {
  static FuzzTable* const table = std::make_unique<FuzzTable>().release();
  return *table;
}

}  // namespace fuzzing
