#include "tests/fuzz/fuzz_table.h"

#include <QDir>
#include <QFile>

#include "results/item_bridge.h"
#include "results/treasure_boxes.h"
#include "tests/fuzz/dealt_table.h"
#include "tests/results/item_table.h"

namespace fuzzing {

namespace {

// Connection kind 7 lays out the table without connecting anywhere; items are switched on.
const QString LobbyLine = QStringLiteral("alice$T$127.0.0.1$1$Table$7$$0$$$0$$$1$0$");

constexpr uint8_t DealtBit = 8;

}  // namespace

void FuzzTable::Take(Snapshot& s) const {
  const Client& c = *table_->client;
  s.core = c.core;
  s.table = c.table;
  s.play = c.play;
  s.watch = c.watch;
  s.shell = c.shell;
  s.tiles.clear();
  for (const auto& tile : c.main.MJ_Image)
    s.tiles.push_back({tile.Left(), tile.Top(), tile.Width(), tile.Height()});
}

void FuzzTable::Restore(const Snapshot& s) {
  Client& c = *table_->client;
  c.core = s.core;
  c.table = s.table;
  c.play = s.play;
  c.watch = s.watch;
  c.shell = s.shell;
  // Left where an earlier input put them, the images would drift without bound.
  auto geometry = s.tiles.begin();
  for (auto& tile : c.main.MJ_Image) {
    const Snapshot::Geometry& g = *geometry++;
    if (tile.Left() != g.left || tile.Top() != g.top || tile.Width() != g.width ||
        tile.Height() != g.height)
      tile.Move(g.left, g.top, g.width, g.height);
  }
}

// Every input meets the scripted item plug-in loaded with a box layout, whatever the
// inputs before it did to the item state.
void FuzzTable::ReloadItems() {
  Client& c = *table_->client;
  auto plugin = std::move(c.items.ItemPlugin);
  results::RemoveItemPictures(c);
  c.items = results::ItemState{};
  c.items.ItemPlugin = std::move(plugin);
  c.core.LoggedIn = true;
  results::InitItemPlugin(c);
  if (c.items.ItemPlugin) c.items.ItemPlugin->Invoke("ClearCalls");
}

void FuzzTable::Build() {
  table_.reset();  // the old client lets go of the instance lock first
  table_ = std::make_unique<harness::TestClient>();
  const QString tools = table_->client->sys.appDir + QStringLiteral("/plugin/tools");
  QDir().mkpath(tools);
  QFile::copy(QStringLiteral(DUNMERE_SCRIPTED_ITEM_PLUGIN), tools + QStringLiteral("/ItemDll.so"));
  QFile script(table_->root.filePath(QStringLiteral("items.script")));
  script.open(QIODevice::WriteOnly);
  script.write(
      (item_table::BoxLayout() + QStringLiteral("Answer GetScoreInfo 1\nScore Labels 你;甲;;\n"
                                                "Score Gold 10 20 0 0\n"))
          .toUtf8());
  script.close();
  qputenv("DUNMERE_ITEM_SCRIPT", script.fileName().toLocal8Bit());
  table_->Start(LobbyLine);
  Take(empty_);
  dealtTaken_ = false;
}

void FuzzTable::Deal() {
  Restore(empty_);
  Client& c = *table_->client;
  c.core.LoggedIn = true;
  c.core.tasks.RecvOn = true;
  SeatAndDeal(c);
  Take(dealt_);
  dealtTaken_ = true;
}

Client& FuzzTable::Next(uint8_t seating) {
  if (!table_ || Ended()) Build();
  Client& c = *table_->client;
  const bool dealt = (seating & DealtBit) != 0;
  // Dealt only when an input asks for it: most inputs end a client before that.
  if (dealt && !dealtTaken_) Deal();
  Restore(dealt ? dealt_ : empty_);
  // What earlier inputs left in the lists and recorders would only grow.
  if (TalkForm* talk = c.talk.IfBuilt()) talk->Text1.Clear();
  for (auto& line : c.main.Sysmsg) line.Clear();
  table_->sound.ClearEvents();
  c.main.TimerBong.SetEnabled(false);
  c.main.TimerKeepAlive.SetEnabled(false);

  if (!dealt) {
    c.core.start.WatchMode = (seating & 1) != 0;
    c.table.Players[0].SeatBit = static_cast<uint8_t>(1 << ((seating >> 1) & 3));
  }
  c.core.LoggedIn = true;
  c.core.tasks.RecvOn = true;
  ReloadItems();
  return c;
}

FuzzTable& SharedTable() {
  static FuzzTable* const table = std::make_unique<FuzzTable>().release();
  return *table;
}

}  // namespace fuzzing
