#pragma once
// A client with its table laid out, on the test clock, for the benchmarks.

#include <QTemporaryDir>

#include "app/client.h"
#include "platform/dialogs.h"
#include "platform/screen.h"
#include "table/picture_resources.h"
#include "table/table_layout.h"
#include "tests/resources/client_stand_ins.h"

namespace bench {

using testing_stand_ins::SilentSound;

struct LaidOutTable {
  LaidOutTable() {
    table::BuildResourceIdTables(c);
    table::InitTableControls(c);
    table::InitTablePanels(c);
    // One clock step per wait: the walls' and the dice's waits cost no time of their own.
    clock.WaitStepMs = 1000;
  }
  QTemporaryDir folder;
  platform::TestClock clock;
  platform::Random random{1};
  platform::RecordingProcess process;
  platform::RecordingDialogs dialogs;
  platform::FixedScreen screen{1024, 768};
  SilentSound sound;
  Client c{{clock, random, process, dialogs, screen, sound, folder.path()}};
};

}  // namespace bench
