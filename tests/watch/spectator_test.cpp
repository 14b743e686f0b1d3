// The spectator's table: seats turned to the watched player, the snapshot of a running
// hand, and the watch-mode deal, discards and claims that follow it.
#include <gtest/gtest.h>

#include "core/commands.h"
#include "core/ready_left.h"
#include "tests/watch/watch_table.h"
#include "watch/spectator_seats.h"

namespace watch_tests {
namespace {

TEST(SpectatorSeats, TurnTheTableToTheWatchedPlayerAndPlaceTheWall) {
  struct Case {
    std::array<int, 4> recordBits;  // the watched user's record comes first
    std::array<int, 4> bitByRel;
    int dealerBit, die0, die1, head;
  };
  const Case cases[] = {
      {{1, 2, 4, 8}, {1, 8, 4, 2}, 1, 2, 3, 112},  // dealer watched: (3 x 17 + 5) x 2
      {{8, 1, 2, 4}, {8, 4, 2, 1}, 2, 6, 5, 56},   // dealer at the top: (1 x 17 + 11) x 2
  };
  for (const Case& k : cases) {
    harness::TestClient t;
    harness::TestLobby lobby;
    Client& c = *t.client;
    StartWatching(t);
    Dispatch(c, Frame(41, k.dealerBit, {k.die0, k.die1, 0x19, 0x11}));
    for (int j = 0; j < 4; ++j) {
      const QByteArray account = QByteArray("p") + QByteArray::number(k.recordBits[j]);
      Dispatch(c,
               Record(k.recordBits[j], account, j == 0 ? WatchedId : 7 + j, j == 2 ? "w3" : "m2"));
    }
    for (int r = 0; r < 4; ++r) {
      SCOPED_TRACE(r);
      EXPECT_EQ(c.table.Players[r].SeatBit, k.bitByRel[r]);
      const QString nick = QStringLiteral("nick-p") + QString::number(k.bitByRel[r]);
      EXPECT_EQ(c.main.Nid.at(r).Caption(), QStringLiteral("[] ") + nick);
      EXPECT_EQ(c.Score->ID.at(r).Caption(), nick);
      EXPECT_EQ(c.core.SheetPlayers[r].Name, nick);
      EXPECT_EQ(c.table.Players[r].IsDealer, k.bitByRel[r] == k.dealerBit);
    }
    EXPECT_EQ(c.core.PlayerInfo[0].UserId, WatchedId);
    EXPECT_EQ(c.table.WallHead, k.head);
    EXPECT_EQ(c.table.WallTail, (k.head + 134) % 136);
    // The women's portrait of the third record's seat, as the playing view shows it.
    const int womanRel = k.recordBits[2] == k.bitByRel[1]   ? 1
                         : k.recordBits[2] == k.bitByRel[2] ? 2
                                                            : 3;
    EXPECT_EQ(c.core.SheetPlayers[womanRel].PicIndex, QStringLiteral("12"));
    EXPECT_FALSE(t.process.Ended());
    // Dice of the set-up outside 1 to 6 count as they stand in the wall arithmetic.
    c.table.SetupDice = {7, 5};
    c.table.DealerMask = static_cast<uint8_t>(c.table.Players[2].SeatBit);
    ASSERT_TRUE(watch::MarkDealerAndWall(c));
    EXPECT_EQ(c.table.WallHead, 24);
    EXPECT_EQ(c.table.WallTail, 22);
  }
}

// Four records none of which carries the watched id: the seats stay as they were, and the
// spectator goes on without a dealer or a wall place rather than ending.
TEST(SpectatorSeats, RecordsWithoutTheWatchedPlayerLeaveTheSeatsAsTheyWere) {
  harness::TestClient t;
  harness::TestLobby lobby;
  Client& c = *t.client;
  StartWatching(t);
  const auto before = std::pair{c.table.WallHead, c.table.WallTail};
  Dispatch(c, Frame(41, 1, {2, 3, 0x19, 0x11}));
  for (int bit : {1, 2, 4, 8}) Dispatch(c, Record(bit, "other", 7 + bit));
  for (int r = 0; r < 4; ++r) EXPECT_FALSE(c.table.Players[r].IsDealer) << r;
  EXPECT_EQ(c.core.PlayerInfo[0].UserId, WatchedId);
  EXPECT_EQ(std::pair(c.table.WallHead, c.table.WallTail), before);
  EXPECT_FALSE(t.process.Ended());
}

// A full table of 62 tiles taken: the watched seat with a pung, the left with a kong, the
// top with a bare hand, the right with a red dragon laid aside and a pung; seven discards.
std::array<SeatView, 4> RunningHand() {
  std::vector<int> ten;
  for (int r = 1; r <= 9; ++r) ten.push_back(Chars(r));
  ten.push_back(Bamboo(1));
  std::vector<int> thirteen = ten;
  thirteen.insert(thirteen.end(), {Dots(1), Dots(2), Dots(3)});
  return {{{1, 2, 60, 135, {Dots(2), Dots(2), Dots(2)}, ten},
           {8, 2, 62, 133, {Bamboo(5), Bamboo(5), Bamboo(5), Bamboo(5)}, ten},
           {4, 1, 61, 134, {}, thirteen},
           {2, 2, 62, 133, {Chars(7), 0x15, Chars(7), Chars(7)}, ten}}};
}

TEST(SeatSnapshot, RebuildsHandsWallAndDiscardsFromTheDrawPosition) {
  WatchTable w;  // head 112, tail 110
  auto& c = w.c;
  w.Snap(RunningHand());
  EXPECT_TRUE(c.watch.SnapshotDone);
  EXPECT_EQ(c.watch.WallTaken, 62);
  EXPECT_EQ(c.watch.TailTaken, 133);
  EXPECT_EQ(c.table.WallHead, 38);   // (112 + 62) Mod 136
  EXPECT_EQ(c.table.WallTail, 108);  // two replacement draws taken: 110, then 111

  // Watched seat: the pung face up in entries 1 to 3, where its first claimed meld would
  // lie, at the meld size; the hand as backs.
  const table::Player& own = w.Seat(0);
  EXPECT_EQ(own.Tiles[1].ImageIndex, 112);
  EXPECT_EQ(own.Tiles[3].ImageIndex, 114);
  EXPECT_EQ(own.Tiles[1].State, 3);
  EXPECT_EQ(own.Tiles[3].State, 3);
  EXPECT_TRUE(Shows(w.Image(112), TileId(28)));
  EXPECT_EQ(w.Image(112).Left(), own.HandX + 43);
  EXPECT_EQ(w.Image(112).Width(), 45);
  EXPECT_EQ(w.Image(112).Height(), 56);
  EXPECT_EQ(own.TileCount, 6);
  EXPECT_EQ(own.ConcealedStart, 7);
  EXPECT_EQ(own.ConcealedCount, 10);
  EXPECT_EQ(own.Tiles[7].ImageIndex, 115);
  EXPECT_TRUE(Shows(w.Image(115), TileId(7)));
  EXPECT_EQ(w.Image(115).Left(), own.HandX + 7 * 48);

  // Left seat: a kong's fourth tile lies on its second, 17 pixels higher, and takes no
  // entry; the positions run on across 135 to 0.
  const table::Player& left = w.Seat(1);
  EXPECT_EQ(left.TileCount, 7);
  EXPECT_EQ(left.ConcealedStart, 7);
  EXPECT_EQ(w.Image(128).Left(), w.Image(126).Left());
  EXPECT_EQ(w.Image(128).Top(), w.Image(126).Top() - 17);
  EXPECT_GT(w.Image(128).StackPosition(), w.Image(126).StackPosition());
  EXPECT_EQ(left.Tiles[16].ImageIndex, 2);
  EXPECT_TRUE(Shows(w.Image(2), TileId(43)));

  // Right seat: the red dragon lies aside at the hand's anchor, the pung after it.
  const table::Player& right = w.Seat(3);
  EXPECT_EQ(right.RedKongCount, 1);
  EXPECT_EQ(c.table.SpecialKongImages[3][0], 16);
  EXPECT_TRUE(Shows(w.Image(16), TileId(108 + 4)));
  EXPECT_EQ(w.Image(16).Left(), right.HandX - 10);
  EXPECT_EQ(right.Tiles[2].ImageIndex, 17);
  EXPECT_EQ(right.ConcealedStart, 7);

  // One place is passed over (30), then the discards lie face down on their rows.
  EXPECT_FALSE(w.Image(30).Visible());
  EXPECT_TRUE(Shows(w.Image(31), TileId(8)));
  EXPECT_EQ(c.table.RightDiscardCount, 2);
  EXPECT_EQ(c.table.RightDiscards[1], 37);
  EXPECT_TRUE(Shows(w.Image(37), TileId(116)));
  EXPECT_EQ(c.table.LastDiscardImage, 37);

  // The wall that is left shows its backs from the new head to the tail and the tile
  // under the tail.
  for (int pos : {38, 67, 101, 108, 109}) {
    SCOPED_TRACE(pos);
    EXPECT_TRUE(w.Image(pos).Visible());
    EXPECT_TRUE(Shows(w.Image(pos), TileId(36 * (pos / 34) + 8)));
  }
  EXPECT_FALSE(w.Image(110).Visible());

  // The next draw takes the first tile the wall shows.
  Dispatch(c, Frame(5, 1, {0, 0, 0, Dots(9)}));
  EXPECT_EQ(own.Tiles[17].ImageIndex, 38);
  EXPECT_EQ(own.Tiles[17].Code, Dots(9));
  EXPECT_FALSE(w.t.process.Ended());
}

// Melds claimed after the snapshot go on after the restored ones, in entries and on the
// table, and an added kong finds the restored pung it belongs to.
TEST(SeatSnapshot, ClaimsAfterItGoOnAfterTheRestoredMelds) {
  WatchTable w;
  auto& c = w.c;
  w.Snap(RunningHand());
  const table::Player& left = w.Seat(1);
  const table::Player& right = w.Seat(3);
  const auto restoredKong = std::vector{left.Tiles[2], left.Tiles[3], left.Tiles[4]};
  const int place3 = left.Tiles[4].ImageIndex;

  // The right seat lets go of the six of dots and the left pungs it.
  Dispatch(c, Frame(5, 2));
  Dispatch(c, Frame(2, 2, {0, 0, 0, Dots(6)}));
  Dispatch(c, Frame(7, 8, {8, Dots(6), Dots(6), Dots(6)}));
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(left.Tiles[2 + k].ImageIndex, restoredKong[k].ImageIndex);
    EXPECT_EQ(left.Tiles[2 + k].Code, Bamboo(5));
    EXPECT_EQ(left.Tiles[5 + k].Code, Dots(6));
    EXPECT_EQ(left.Tiles[5 + k].State, 3);
  }
  // The new pung lies on from the restored kong's last place, 18 pixels further down.
  EXPECT_EQ(w.ImageOf(1, 5).Top(), w.Image(place3).Top() + 18);
  EXPECT_EQ(left.TileCount, 10);

  // The right seat draws the fourth seven of characters and adds it to its restored pung.
  Dispatch(c, Frame(5, 2));
  const int added = right.Tiles[right.ConcealedStart + right.ConcealedCount - 1].ImageIndex;
  Dispatch(c, Frame(7, 2, {64, Chars(7), Chars(7), Chars(7)}));
  EXPECT_TRUE(Shows(w.Image(added), TileId(108 + 9 * 2 + 6)));
  EXPECT_EQ(w.Image(added).Left(), w.ImageOf(3, 3).Left());
  EXPECT_EQ(w.Image(added).Top(), right.HandY - 3 * 18 - 17);
  EXPECT_FALSE(w.t.process.Ended());
}

TEST(SeatSnapshot, AKongAndThreePungsLeaveTheConcealedRunAtEntrySixteen) {
  WatchTable w;
  const std::vector<int> melds = {Dots(1),   Dots(1),   Dots(1),  Dots(1),  Dots(3),
                                  Dots(3),   Dots(3),   Chars(4), Chars(4), Chars(4),
                                  Bamboo(2), Bamboo(2), Bamboo(2)};
  w.Snap({{{1, 0, 20, 135, {}, {}},
           {8, 0, 20, 135, melds, {Dots(5), Dots(5)}},
           {4, 0, 20, 135, {}, {}},
           {2, 0, 20, 135, {}, {}}}});
  const table::Player& left = w.Seat(1);
  EXPECT_EQ(left.TileCount, 16);
  EXPECT_EQ(left.ConcealedStart, 16);
  EXPECT_EQ(left.ConcealedCount, 2);
  EXPECT_EQ(left.Tiles[17].Code, Dots(5));
  EXPECT_FALSE(w.t.process.Ended());
}

// With small numbers: three tiles taken from the head, one of them in a hand. One place is
// passed over, so one discard fits; the next would take the image the wall shows first.
TEST(SeatSnapshot, TheLastDiscardStopsBeforeTheWallThatIsLeft) {
  WatchTable w;  // head 112
  const double wallLeft = w.Image(115).Left(), wallTop = w.Image(115).Top();
  const int cursor = w.Seat(0).DiscardX;
  w.Snap({{{1, 5, 3, 135, {}, {Dots(1)}},
           {8, 0, 3, 135, {}, {}},
           {4, 0, 3, 135, {}, {}},
           {2, 0, 3, 135, {}, {}}}});
  EXPECT_EQ(w.c.table.LastDiscardImage, 114);
  EXPECT_EQ(w.Seat(0).DiscardX, cursor + 36);  // one tile laid
  EXPECT_EQ(w.Image(115).Left(), wallLeft);
  EXPECT_EQ(w.Image(115).Top(), wallTop);
  EXPECT_TRUE(Shows(w.Image(115), TileId(36 * 3 + 8)));
}

TEST(SeatSnapshot, ASecondSnapshotLaysFromItsOwnHandsDrawPosition) {
  WatchTable w;
  w.Snap(RunningHand());
  // The next table: dealer at the top, dice 6 and 5, head 56.
  Dispatch(w.c, Frame(41, 4, {6, 5, 0x19, 0x11}));
  w.Snap({{{1, 0, 1, 135, {}, {Dots(4)}},
           {8, 0, 1, 135, {}, {}},
           {4, 0, 1, 135, {}, {}},
           {2, 0, 1, 135, {}, {}}}});
  EXPECT_EQ(w.Seat(0).Tiles[4].ImageIndex, 56);
  EXPECT_EQ(w.c.table.WallHead, 57);
}

TEST(SeatSnapshot, ASeatedPlayerSeesHisOwnHandFaceUp) {
  play_tests::PlayTable p;  // own seat bit 1
  Dispatch(p.c, Frame(41, 1, {2, 3, 0x19, 0x11}));
  const auto own = Snapshot({1, 0, 2, 135, {}, {Dots(7), Chars(2)}});
  Dispatch(p.c, own);
  const int first = p.c.table.Players[0].Tiles[4].ImageIndex;
  EXPECT_TRUE(Shows(p.c.main.MJ_Image.at(first), TileId(4 * 36 + 27 + 6)));
}

TEST(WatchDeal, BacksForEverySeatCodesOnlyForTheWatchedAndTheTailAfterAKong) {
  WatchTable w;  // head 112, tail 110
  auto& c = w.c;
  Dispatch(c, Frame(1, 1, {Dots(1), Dots(2), Dots(3), Dots(4)}));
  Dispatch(c, Frame(1, 8, {Dots(1), Dots(1), Dots(1), Dots(1)}));
  const table::Player& own = w.Seat(0);
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(own.Tiles[4 + k].ImageIndex, 112 + k);
    EXPECT_EQ(own.Tiles[4 + k].Code, Dots(1 + k));
    EXPECT_TRUE(Shows(w.ImageOf(0, 4 + k), TileId(7)));
    EXPECT_EQ(w.ImageOf(0, 4 + k).Left(), own.HandX + (4 + k) * 48);
  }
  EXPECT_EQ(w.Seat(1).Tiles[4].Code, 0);
  EXPECT_TRUE(Shows(w.ImageOf(1, 4), TileId(43)));
  EXPECT_EQ(w.ImageOf(1, 5).Top(), w.Seat(1).HandY + 5 * 17.5);

  // After a kong (drawn from the tail), two single draws: the tail, then the head.
  c.table.DrawFromHead = false;
  Dispatch(c, Frame(5, 4));
  EXPECT_EQ(w.Seat(2).Tiles[4].ImageIndex, 110);
  EXPECT_EQ(c.table.WallTail, 111);
  Dispatch(c, Frame(5, 4));
  EXPECT_EQ(w.Seat(2).Tiles[5].ImageIndex, 120);
}

TEST(WatchDiscard, FlashesOnlyAfterASnapshotAndLaysTheNewestOnItsRow) {
  WatchTable w;
  auto& c = w.c;
  Dispatch(c, Frame(1, 4));
  const qint64 before = w.t.clock.SleptMs();
  const int newest = w.Seat(2).Tiles[7].ImageIndex;
  const int cursorX = w.Seat(2).DiscardX;
  Dispatch(c, Frame(2, 4, {0, 0, 0, Chars(5)}));
  EXPECT_EQ(w.t.clock.SleptMs(), before);  // no snapshot yet: no pause
  EXPECT_TRUE(Shows(w.Image(newest), TileId(72 + 9 * 2 + 4)));
  EXPECT_EQ(w.Image(newest).Left(), cursorX);
  EXPECT_EQ(w.Seat(2).ConcealedCount, 3);
  EXPECT_EQ(c.table.TileW[2], 37);  // the top seat's hand is one pixel wider after a discard

  w.Snap({{{1, 0, 8, 135, {}, {}},
           {8, 0, 8, 135, {}, {}},
           {4, 0, 8, 135, {}, {}},
           {2, 0, 8, 135, {}, {}}}});
  Dispatch(c, Frame(2, 4, {0, 0, 0, Chars(6)}));
  EXPECT_EQ(w.t.clock.SleptMs(), before + 1000);
  EXPECT_FALSE(w.t.process.Ended());
}

// Every seat's discards wrap after eight: the ninth and the seventeenth start a new row (bottom
// and top) or column (the sides) at the row origin, at both table scales.
TEST(WatchDiscard, RowsWrapAfterEightAtEitherScale) {
  struct Steps {
    int along, across;  // from tile to tile in a row, and from row to row
  };
  const struct {
    ScreenSize screen;
    Steps seat[4];
  } cases[] = {
      {{1024, 768}, {{36, 32}, {18, 43}, {30, 22}, {18, 43}}},
      {{800, 600}, {{28, 25}, {14, 34}, {23, 17}, {14, 34}}},
  };
  constexpr int Discards = 20;
  for (const auto& k : cases) {
    SCOPED_TRACE(k.screen.width);
    WatchTable w(k.screen);
    auto& c = w.c;
    for (int rel = 0; rel < 4; ++rel) {
      SCOPED_TRACE(rel);
      const table::Player& p = w.Seat(rel);
      const int x = p.DiscardRowX, y = p.DiscardRowY;
      ASSERT_EQ(p.DiscardX, x);
      ASSERT_EQ(p.DiscardY, y);
      const auto [along, across] = k.seat[rel];
      for (int n = 0; n < Discards; ++n) {
        Dispatch(c, Frame(5, Bit[rel], {0, 0, 0, Dots(1)}));
        Dispatch(c, Frame(2, Bit[rel], {0, 0, 0, Dots(1 + n % 9)}));
        const int i = n % 8, row = n / 8;
        const QPoint expected[4] = {{x + along * i, y - across * row},
                                    {x - 5 * i + across * row, y + along * i},
                                    {x - along * i, y + across * row},
                                    {x - 5 * i - across * row, y - along * i}};
        const platform::Image& laid = w.Image(c.table.LastDiscardImage);
        EXPECT_EQ(QPoint(laid.Left(), laid.Top()), expected[rel]) << "discard " << n + 1;
        EXPECT_EQ(QPoint(c.watch.LastDiscardX, c.watch.LastDiscardY), expected[rel]);
      }
    }
  }
}

// The right seat's columns climb the table: within a column the older, lower tile covers the
// newer one, and a newer column covers the older, however far the discards run.
TEST(WatchDiscard, TheRightSeatRestacksItsColumnsAsTheyGrow) {
  WatchTable w;
  auto& c = w.c;
  std::vector<int> laid;
  for (int n = 1; n <= 20; ++n) {
    Dispatch(c, Frame(5, Bit[3], {0, 0, 0, Dots(1)}));
    Dispatch(c, Frame(2, Bit[3], {0, 0, 0, Dots(1 + n % 9)}));
    laid.push_back(c.table.LastDiscardImage);
    ASSERT_EQ(c.table.RightDiscardCount, n);
    for (size_t a = 0; a < laid.size(); ++a) {
      for (size_t b = a + 1; b < laid.size(); ++b) {
        const int earlier = w.Image(laid[a]).StackPosition();
        const int later = w.Image(laid[b]).StackPosition();
        // In one column the earlier tile is in front; across columns the later one is.
        if (a / 8 == b / 8) {
          EXPECT_GT(earlier, later) << "after " << n << ": " << a + 1 << " and " << b + 1;
        } else {
          EXPECT_LT(earlier, later) << "after " << n << ": " << a + 1 << " and " << b + 1;
        }
      }
    }
  }
}

TEST(WatchClaim, APungTakesTheDiscardBackOffTheRightSeatsRow) {
  WatchTable w;
  auto& c = w.c;
  w.Snap({{{1, 0, 8, 135, {}, {}},
           {8, 0, 8, 135, {}, {}},
           {4, 0, 8, 135, {}, {}},
           {2, 0, 8, 135, {}, {}}}});
  for (int bit : {2, 8}) Dispatch(c, Frame(1, bit));
  const int cursorY = w.Seat(3).DiscardY;
  Dispatch(c, Frame(2, 2, {0, 0, 0, Dots(6)}));
  const int discard = c.table.LastDiscardImage;
  EXPECT_EQ(c.table.RightDiscardCount, 1);
  const qint64 before = w.t.clock.SleptMs();
  Dispatch(c, Frame(7, 8, {8, Dots(6), Dots(6), Dots(6)}));
  EXPECT_EQ(w.t.clock.SleptMs(), before + 2000);  // the bubble stands two seconds
  EXPECT_FALSE(c.main.Speak.at(0).Visible());
  EXPECT_EQ(c.table.RightDiscardCount, 0);
  EXPECT_EQ(w.Seat(3).DiscardY, cursorY);
  const table::Player& left = w.Seat(1);
  EXPECT_EQ(left.Tiles[4].ImageIndex, discard);
  EXPECT_EQ(left.Tiles[4].State, 3);
  EXPECT_TRUE(Shows(w.Image(discard), TileId(36 + 27 + 5)));
  EXPECT_EQ(left.TileCount, 7);
  EXPECT_EQ(left.ConcealedStart, 7);
  EXPECT_EQ(left.ConcealedCount, 2);

  // A pass stands two seconds too, showing nothing; a claim with a frame already waiting
  // behind it keeps the view from falling behind and does not pause.
  Dispatch(c, Frame(7, 4, {1}));
  EXPECT_EQ(w.t.clock.SleptMs(), before + 4000);
  core::StoreReceivedBytes(c, Frame(7, 4, {1}));
  core::StoreReceivedBytes(c, Frame(7, 2, {1}));
  core::ParseNextMessage(c);
  core::DispatchServerMessage(c);
  EXPECT_EQ(w.t.clock.SleptMs(), before + 4000);
}

// After a snapshot with discards on several rows the view cannot tell whose came last: a
// claim then takes no tile from any row. With a single row it can.
TEST(WatchClaim, TakesTheRestoredDiscardOnlyWhenItsRowIsKnown) {
  for (bool oneRow : {false, true}) {
    SCOPED_TRACE(oneRow);
    WatchTable w;
    auto& c = w.c;
    w.Snap({{{1, 1, 20, 135, {}, {}},
             {8, 0, 20, 135, {}, {Dots(1), Dots(1), Dots(2), Dots(3)}},
             {4, oneRow ? 0 : 1, 20, 135, {}, {}},
             {2, 0, 20, 135, {}, {}}}});
    const auto cursors = std::pair{w.Seat(0).DiscardX, w.Seat(2).DiscardX};
    Dispatch(c, Frame(7, 8, {8, Dots(1), Dots(1), Dots(1)}));
    EXPECT_EQ(w.Seat(0).DiscardX, oneRow ? cursors.first - 36 : cursors.first);
    EXPECT_EQ(w.Seat(2).DiscardX, cursors.second);
    EXPECT_EQ(w.Seat(1).Tiles[4].ImageIndex, oneRow ? c.table.LastDiscardImage : -1);
  }
}

TEST(WatchClaim, EntriesPastTheRecordChangeNothingAndNeverEndTheProgram) {
  WatchTable w;
  auto& c = w.c;
  table::Player& left = w.Seat(1);
  left.TileCount = 17;  // the next meld would need entries 15 to 17 and the run past 17
  left.ConcealedStart = 16;
  left.ConcealedCount = 2;
  const auto before = left.Tiles;
  Dispatch(c, Frame(7, 8, {8, Dots(1), Dots(1), Dots(1)}));
  Dispatch(c, Frame(7, 8, {32, Dots(1), Dots(1), Dots(1)}));
  left.ConcealedCount = 3;
  Dispatch(c, Frame(1, 8));
  Dispatch(c, Frame(2, 8, {0, 0, 0, Dots(1)}));
  EXPECT_EQ(left.TileCount, 17);
  EXPECT_EQ(left.Tiles[0].ImageIndex, before[0].ImageIndex);
  EXPECT_FALSE(w.t.process.Ended());
}

// The spectator answers nothing for the watched player: prompts, the clock running out,
// stake questions and the ready step send no frame; only the keep-alive goes out.
TEST(Spectator, SendsNothingButTheKeepAlive) {
  WatchTable w;
  auto& c = w.c;
  Dispatch(c, Frame(6, 1, {0x89}));
  Dispatch(c, Frame(26, 1, {0, 1}));
  core::DeclareReady(c);
  w.t.Ticks(400);
  const auto& received = w.t.ServerReceived();
  ASSERT_GE(received.size(), 2u);
  EXPECT_EQ(received[0][3], core::CmdLogin);
  for (size_t k = 1; k < received.size(); ++k) EXPECT_EQ(received[k][3], core::CmdKeepAlive);
}

}  // namespace
}  // namespace watch_tests
