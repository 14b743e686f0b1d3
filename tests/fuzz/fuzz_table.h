#pragma once
// A laid-out, logged-in table client for the fuzz targets. Building a client takes far
// longer than an input (its windows draw their pictures), so one client serves input after
// input: each input starts from the state the client had right after start-up, and a client
// whose process has ended is replaced, since an ended process takes no further input.

#include <memory>

#include "tests/harness/test_client.h"

namespace fuzzing {

class FuzzTable {
 public:
  // The client for the next input. `seating` chooses watch mode (bit 0) and the own seat
  // (bits 1-2).
  Client& Next(uint8_t seating);
  bool Ended() const { return table_->process.Ended(); }

 private:
  void Build();

  std::unique_ptr<harness::TestClient> table_;
  core::State core_;
  table::State tableState_;
  play::State play_;
  shell::State shell_;
};

// The one table of the process. It is never torn down: libFuzzer ends the process with
// exit(), when Qt's own globals may be gone already, and a window destroyed then crashes.
FuzzTable& SharedTable();

}  // namespace fuzzing
