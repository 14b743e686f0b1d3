#pragma once
// A laid-out, logged-in table client for the fuzz targets. Building a client takes far
// longer than an input (its windows draw their pictures), so one client serves input after
// input: each input starts from one of two states of that client, taken once, the client
// right after start-up or seated with a hand dealt (tests/fuzz/dealt_table.h), and a client
// whose process has ended is replaced, since an ended process takes no further input.

#include <memory>
#include <vector>

#include "tests/harness/test_client.h"

namespace fuzzing {

class FuzzTable {
 public:
  // The client for the next input. `seating` bit 3 chooses the dealt table, a seated
  // player's; otherwise the empty table, watched (bit 0) or at the own seat of bits 1-2.
  Client& Next(uint8_t seating);
  bool Ended() const { return table_->process.Ended(); }

 private:
  // What an input starts from: the subsystems' state, and where the tile images stand,
  // since the play moves some of them by offsets from where they are.
  struct Snapshot {
    core::State core;
    table::State table;
    play::State play;
    watch::State watch;
    shell::State shell;
    struct Geometry {
      double left, top, width, height;
    };
    std::vector<Geometry> tiles;
  };
  void Build();
  void ReloadItems();
  // Seats the table and deals the hand from the state after start-up, and keeps the result.
  void Deal();
  void Take(Snapshot& s) const;
  void Restore(const Snapshot& s);

  std::unique_ptr<harness::TestClient> table_;
  Snapshot empty_;
  Snapshot dealt_;
  bool dealtTaken_ = false;  // dealt_ belongs to the client of table_
};

// The one table of the process. It is never torn down: libFuzzer ends the process with
// exit(), when Qt's own globals may be gone already, and a window destroyed then crashes.
FuzzTable& SharedTable();

}  // namespace fuzzing
