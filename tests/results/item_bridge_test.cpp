// The item plug-in as a table meets it: loaded at the first profile, told of the table's
// events, handed its item messages, drained of its entries each tick, and holding back the
// hand's sheet while it shows its own end of the hand.

#include "results/item_bridge.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "core/frames.h"
#include "platform/item_plugin.h"
#include "results/item_notices.h"
#include "shell/exit_dialogs.h"
#include "tests/harness/ui_driver.h"
#include "tests/results/item_table.h"

namespace {

using item_table::ItemTable;
using item_table::Profile;
using table_frames::Frame;

// The tests here seat a table against a scripted plug-in and then read the plug-in's own call log.
// A script fixes the answers before loading, Seat delivers the own profile that triggers the load,
// and frames, keys, clicks or ticks then drive the client. ClearCalls and CallsOf go through the
// plug-in object, so they need a Seat that created one; ClearCalls also drops the set-up calls
// from later counts. ItemPluginState sums up the outcome: 2 is ready with boxes, 1 ready without
// them, 0 refused or ended, -1 not loaded or disabled.
TEST(ItemPluginLoading, FirstProfileLoadsAndInitialisesThePlugin) {
  ItemTable table(item_table::BoxLayout());
  table.Seat();
  auto& it = table.c.items;
  EXPECT_EQ(it.ItemPluginState, 2);
  EXPECT_TRUE(it.ItemPluginReady);
  const QStringList init = table.CallsOf(QStringLiteral("Initdll"));
  ASSERT_EQ(init.size(), 1);
  EXPECT_EQ(init[0], QStringLiteral(
                         "Initdll\talice\t\tDLL\twindow\tnewvrp\tself\t-\t-\t-\t-\t-\t-\t-\t1\t7"));
  EXPECT_EQ(table.CallsOf(QStringLiteral("GetBaoInfo")).size(), 1);
  // BoxLayout places 15 boxes, so the control array must end at index 14.
  EXPECT_TRUE(table.c.main.ImgProp.Exists(14));
  EXPECT_FALSE(table.c.main.ImgProp.Exists(15));
  // The own profile with gold goes to the plug-in.
  ASSERT_EQ(table.CallsOf(QStringLiteral("SetUserinfo")).size(), 1);
  EXPECT_TRUE(table.CallsOf(QStringLiteral("SetUserinfo"))[0].startsWith(
      QStringLiteral("SetUserinfo\talice\talice\t")));
  // A later profile does not load it again.
  table.Deliver(Profile(0, "bob"));
  EXPECT_EQ(table.CallsOf(QStringLiteral("Initdll")).size(), 1);
  // The log has not been cleared since loading, so this single call covers both profiles.
  ASSERT_EQ(table.CallsOf(QStringLiteral("rec_state")).size(), 1);
  EXPECT_EQ(table.CallsOf(QStringLiteral("rec_state")).back(),
            QStringLiteral("rec_state\t2\tTrue\t1"));
}

TEST(ItemPluginLoading, ThePluginStaysAwayWhenItCannotOrMustNotBeUsed) {
  // One set of loading conditions and the state it must end in. Each row departs from a normal
  // load in one respect, so a failure points at one condition.
  struct Case {
    const char* name;
    QString script;
    bool install;
    int itemSwitch;
    int noItems;
    // -1 means that loading was given up, 0 that the plug-in was created but refused Initdll, 1
    // that it is in use without boxes.
    int16_t state;
    // Tells whether the object survives. A refusal at Initdll leaves none, unlike a later refusal
    // of the profile, which keeps it.
    bool created;
  };
  // The last row answers GetBaoInfo with 1 but gives three numbers for BoxPos, where BoxLayout
  // gives 30: 15 lefts, then 15 tops. The boxes are dropped and the rest stays in use, hence state
  // 1 and not 2.
  for (const Case& k :
       {Case{"no library", {}, false, 1, 0, -1, false},
        Case{"items switched off", {}, true, 0, 0, -1, false},
        Case{"profile asks for no items", {}, true, 1, 1, -1, false},
        Case{"plug-in refuses", QStringLiteral("Answer Initdll 0\n"), true, 1, 0, 0, false},
        Case{"boxes without a whole layout",
             QStringLiteral("Answer GetBaoInfo 1\nLayout BoxPos 1 2 3\n"), true, 1, 0, 1, true}}) {
    ItemTable table(k.script, k.install, k.itemSwitch);
    // Seat cannot be used here because it sends the no-items byte as 0; this is the same own
    // profile with that byte chosen by the row.
    table.Deliver(Profile(15, "alice", 500, k.noItems));
    EXPECT_EQ(table.c.items.ItemPluginState, k.state) << k.name;
    EXPECT_EQ(table.c.items.ItemPlugin != nullptr, k.created) << k.name;
  }
}

TEST(ItemPluginLoading, AnUnsafeLibraryIsNeverLoaded) {
  ItemTable table({}, true);
  const QString path = table.c.sys.appDir + QStringLiteral("/plugin/tools/ItemDll.so");
  // The permission has to change between construction and Seat: the constructor copies the library
  // and sets its mode, and the first profile loads it. Write access for others is the only
  // difference from a library that loads.
  QFile::setPermissions(path, QFile::permissions(path) | QFile::WriteOther);
  table.Seat();
  EXPECT_EQ(table.c.items.ItemPluginState, -1);
  EXPECT_EQ(table.c.items.ItemPlugin, nullptr);
}

TEST(ItemPluginLoading, AProfileWithoutItemsDisablesALoadedPluginForGood) {
  ItemTable table;
  table.Seat();
  // Without a box layout in the script a successful load stops at state 1.
  ASSERT_EQ(table.c.items.ItemPluginState, 1);
  table.Deliver(Profile(0, "bob", 500, 1));
  // The switch-off comes from bob's profile, not the own one: a no-items byte from another seat is
  // enough.
  EXPECT_EQ(table.c.items.ItemPluginState, -1);
  // The object stays: the profile still reaches it, item messages no longer do.
  EXPECT_EQ(table.CallsOf(QStringLiteral("SetUserinfo")).size(), 2);
  table.Deliver(Frame(core::CmdItemA));
  // Carol's profile has the no-items byte at 0 again, which must not bring the plug-in back.
  table.Deliver(Profile(8, "carol"));
  EXPECT_TRUE(table.CallsOf(QStringLiteral("Rec_MSG")).isEmpty());
  EXPECT_EQ(table.c.items.ItemPluginState, -1);
}

TEST(ItemPluginLoading, RefusedProfileUnloadsThePlugin) {
  ItemTable table(QStringLiteral("Answer SetUserinfo 0\n"));
  table.Seat();
  EXPECT_EQ(table.c.items.ItemPluginState, -1);
  // The refusal comes after Initdll succeeded, so the plug-in is told to end with InitExit 0. The
  // object is kept, which is why its log can still be read here.
  EXPECT_EQ(table.CallsOf(QStringLiteral("InitExit")), QStringList{QStringLiteral("InitExit\t0")});
}

TEST(ItemMessages, ItemCommandsAndItemChatFramesGoWholeToThePlugin) {
  ItemTable table;
  table.Seat();
  for (int cmd : {44, 45, 46, 200}) {
    table.ClearCalls();
    QByteArray f = Frame(cmd);
    // A marker deep in the frame: the hex comparison below then proves that the body is passed on,
    // not just the command byte.
    f[100] = 0x5A;
    table.Deliver(f);
    const QStringList got = table.CallsOf(QStringLiteral("Rec_MSG"));
    ASSERT_EQ(got.size(), 1) << cmd;
    EXPECT_EQ(got[0], QStringLiteral("Rec_MSG\tbytes:") + QString::fromLatin1(f.toHex())) << cmd;
  }
  // The loop has delivered command 46 by now, and the flag must outlast the command 200 that
  // followed it.
  EXPECT_TRUE(table.c.items.ItemCmd46Seen);
  // These two values in bytes 238 and 239 turn a chat frame into an item message. The high byte
  // goes first: 272 is 0x0110, stored as 0x01 and 0x10, and 260 is 0x0104, stored as 0x01 and
  // 0x04.
  for (int word : {272, 260}) {
    table.ClearCalls();
    QByteArray chat = Frame(core::CmdChat, 2);
    // Readable text is put in on purpose, so that a frame wrongly treated as ordinary chat would
    // leave a line in the log checked below.
    chat.replace(16, 5, "hello");
    chat[238] = static_cast<char>(word >> 8);
    chat[239] = static_cast<char>(word & 0xFF);
    table.Deliver(chat);
    EXPECT_EQ(table.CallsOf(QStringLiteral("Rec_MSG")).size(), 1) << word;
  }
  EXPECT_EQ(table.c.talk->Text1.ListCount(), 0) << "item chat frames are never shown";
}

TEST(ItemMessages, TableEventsReachThePlugin) {
  ItemTable table;
  table.Seat();
  table.ClearCalls();
  for (int bit : {1, 2, 4, 8})
    table.Deliver(table_frames::SeatName(bit, QByteArray(bit == 1 ? "alice" : "x")));
  // The seat bits 2, 4 and 8 come out as the seat numbers 1, 2 and 3. Bit 1 carries the own
  // account's name and causes no call.
  EXPECT_EQ(table.CallsOf(QStringLiteral("ClearUser")),
            (QStringList{QStringLiteral("ClearUser\t1"), QStringLiteral("ClearUser\t2"),
                         QStringLiteral("ClearUser\t3")}));
  table.ClearCalls();
  QByteArray reconnected = Frame(core::CmdReconnectResult);
  reconnected[15] = 1;
  table.Deliver(reconnected);
  EXPECT_EQ(table.CallsOf(QStringLiteral("rec_state")),
            QStringList{QStringLiteral("rec_state\t3\tTrue")});
}

TEST(ItemMessages, KeysAndTheStoreButtonReachThePlugin) {
  ItemTable table;
  table.Seat();
  table.ClearCalls();
  platform::ui::Click(table.c.main.Bank);
  platform::ui::KeyDown(table.c.main.Pic1, 27);   // Esc: the exit dialog opens over the store
  platform::ui::KeyDown(table.c.main.Pic1, 112);  // F1: the full hide
  EXPECT_EQ(table.CallsOf(QStringLiteral("setbankstate")),
            (QStringList{QStringLiteral("setbankstate\t0"), QStringLiteral("setbankstate\t2")}));
  // Key 27 is absent from the list: the plug-in learns of Esc through setbankstate 2, not through
  // SetKeyDown.
  EXPECT_EQ(table.CallsOf(QStringLiteral("SetKeyDown")),
            QStringList{QStringLiteral("SetKeyDown\t112")});
}

// The turn clock running out for the last time allowed hides the table as F1 would:
// the plug-in hears of one F1, not of one from the clock and one from the hide.
TEST(ItemMessages, TheTimeoutHideTellsThePluginOnce) {
  ItemTable table;
  table.Seat();
  Client& c = table.c;
  table.ClearCalls();
  // With a limit of one and a countdown of one, the next expiry is already the last one allowed.
  // The own turn and the running turn timer are needed for that expiry to happen.
  c.play.TimeoutLimit = 1;
  c.play.Countdown = 1;
  c.play.MyTurn = true;
  c.play.PlayMode = 0;
  c.core.tasks.TurnTimerOn = true;
  table.t.Ticks(42);
  // Stops the test if the clock did not hide the table, since the count of calls would then say
  // nothing about the doubled report.
  ASSERT_TRUE(c.shell.HiddenAutoPlay);
  EXPECT_EQ(table.CallsOf(QStringLiteral("SetKeyDown")),
            QStringList{QStringLiteral("SetKeyDown\t112")});
}

// F2 to F6 as the player presses them, wherever the focus is on the table window: each
// press reaches the plug-in once, and F1 once with the hide it starts.
TEST(ItemMessages, FunctionKeysReachThePluginOnceWhereverTheFocusIs) {
  ItemTable table;
  table.Seat();
  Client& c = table.c;
  // KeyPreview lets the form see a key before the focused control does, so one press could be
  // reported by both. That is why the tests below count calls.
  ASSERT_TRUE(c.main.form.KeyPreview());
  QStringList expected;
  // Key codes 113 to 117 are F2 to F6. F1 is left out because it hides the table and would spoil
  // the rounds that follow.
  for (int key = 113; key <= 117; ++key) expected << QStringLiteral("SetKeyDown\t%1").arg(key);

  struct Focus {
    const char* name;
    // A reference to the base class lets one loop cover controls of different types.
    platform::Control& control;
  };
  for (const Focus& focus : {Focus{"table", c.main.Pic1}, Focus{"ticker", c.main.Sysmsg[0]},
                             Focus{"button", c.main.Bank}}) {
    SCOPED_TRACE(focus.name);
    table.ClearCalls();
    for (int key = 113; key <= 117; ++key) platform::ui::KeyDown(focus.control, key);
    EXPECT_EQ(table.CallsOf(QStringLiteral("SetKeyDown")), expected);
    EXPECT_FALSE(c.shell.HiddenAutoPlay);
  }

  // The chat box passes its keys on itself.
  c.main.form.Widget()->activateWindow();
  // The window is activated first because a Qt widget receives the focus only in an active window,
  // and ChatHasFocus depends on it.
  c.main.Chat.SetFocus();
  ASSERT_TRUE(c.shell.ChatHasFocus);
  table.ClearCalls();
  for (int key = 113; key <= 117; ++key) platform::ui::KeyDown(c.main.Chat, key);
  EXPECT_EQ(table.CallsOf(QStringLiteral("SetKeyDown")), expected);

  // F1 comes last since it minimises the window the earlier presses needed.
  table.ClearCalls();
  platform::ui::KeyDown(c.main.Chat, 112);
  EXPECT_EQ(table.CallsOf(QStringLiteral("SetKeyDown")),
            QStringList{QStringLiteral("SetKeyDown\t112")});
  EXPECT_TRUE(c.shell.HiddenAutoPlay);
  EXPECT_EQ(c.play.ActionTime, 0);
  EXPECT_EQ(c.main.form.WindowState(), vbMinimized);
}

// A plug-in that failed its set-up, or none at all, hears of no key; F1 and Esc work as
// without it.
TEST(ItemMessages, KeysReachNoPluginThatIsNotLoaded) {
  // Refusing the profile, rather than installing no library, leaves an object whose log can prove
  // that no key arrived.
  ItemTable table(QStringLiteral("Answer SetUserinfo 0\n"));
  table.Seat();
  Client& c = table.c;
  ASSERT_EQ(c.items.ItemPluginState, -1);
  // Each round starts with 112, so the chat box gets a second F1 after the table has been hidden.
  // The flag must still be set afterwards: F1 does not work as a toggle.
  for (platform::Control* control :
       std::initializer_list<platform::Control*>{&c.main.Pic1, &c.main.Chat})
    for (int key = 112; key <= 117; ++key) platform::ui::KeyDown(*control, key);
  EXPECT_TRUE(table.CallsOf(QStringLiteral("SetKeyDown")).isEmpty());
  EXPECT_TRUE(c.shell.HiddenAutoPlay);
  EXPECT_EQ(c.main.form.WindowState(), vbMinimized);
  platform::ui::KeyDown(c.main.Pic1, 27);
  EXPECT_TRUE(c.frmExit->form.Visible());
  EXPECT_TRUE(table.CallsOf(QStringLiteral("setbankstate")).isEmpty());
}

// However the table is hidden (a key, a plug-in entry, the toolbar, the title bar), a
// loaded plug-in hears of one F1, and none of it when it is not loaded.
TEST(ItemKeys, EveryWayOfHidingTellsALoadedPluginOfOneF1) {
  // The click gives the control the focus, and the press then goes to the form and not to the
  // control, so that the key takes the window's own route.
  const auto pressOn = [](ItemTable& table, platform::Control& control) {
    platform::ui::Click(control);
    platform::ui::Press(table.c.main.form, 112);
  };
  const struct {
    const char* name;
    // Takes the table as an argument because every run builds a new one; a hidden table could not
    // be hidden again.
    std::function<void(ItemTable&)> hide;
    // Set for the case that starts from a plug-in entry, which nobody delivers when the plug-in is
    // not loaded.
    bool needsPlugin;
  } cases[] = {
      {"F1 on the table", [&](ItemTable& t) { pressOn(t, t.c.main.Pic1); }, false},
      {"F1 on the ticker", [&](ItemTable& t) { pressOn(t, t.c.main.Sysmsg.at(0)); }, false},
      {"F1 in the chat box", [&](ItemTable& t) { pressOn(t, t.c.main.Chat); }, false},
      {"an entry pressing F1",
       [](ItemTable& t) {
         // Entry kind 4 presses the key whose code follows. The tick after it drains the entry,
         // and the resulting F1 is reported back to the plug-in like one from the keyboard.
         t.Script(QStringLiteral("Entry 4;112\n"));
         t.t.Ticks(1);
       },
       true},
      {"the toolbar's hide button", [](ItemTable& t) { platform::ui::Click(t.c.main.AnNiu.at(4)); },
       false},
      {"the title bar's minimise button",
       [](ItemTable& t) { platform::ui::Click(t.c.main.ImgMin.at(0)); }, false},
  };
  // Six ways of hiding run with the plug-in and five without it, which makes eleven tables.
  for (const bool loaded : {true, false}) {
    for (const auto& k : cases) {
      if (k.needsPlugin && !loaded) continue;
      SCOPED_TRACE(std::string(k.name) + (loaded ? " with the plug-in" : " without it"));
      // The larger screen is needed for the title bar's button. The refusing script makes the
      // plug-in count as not loaded while its log stays readable.
      ItemTable table(loaded ? QString() : QStringLiteral("Answer SetUserinfo 0\n"), true, 1,
                      {1280, 1024});
      table.Seat();
      ASSERT_EQ(table.c.items.Loaded(), loaded);
      table.ClearCalls();
      k.hide(table);
      EXPECT_EQ(table.CallsOf(QStringLiteral("SetKeyDown")),
                loaded ? QStringList{QStringLiteral("SetKeyDown\t112")} : QStringList{});
      EXPECT_TRUE(table.c.shell.HiddenAutoPlay);
      EXPECT_EQ(table.c.main.form.WindowState(), vbMinimized);
    }
  }
}

// Like a pressed Esc, the entry opens the dialog and is reported as setbankstate 2, with no
// SetKeyDown.
TEST(ItemKeys, AnEntryPressingEscOpensTheExitDialog) {
  ItemTable table;
  table.Seat();
  table.ClearCalls();
  table.Script(QStringLiteral("Entry 4;27\n"));
  table.t.Ticks(1);
  EXPECT_TRUE(table.c.frmExit->form.Visible());
  EXPECT_EQ(table.CallsOf(QStringLiteral("setbankstate")),
            QStringList{QStringLiteral("setbankstate\t2")});
  EXPECT_TRUE(table.CallsOf(QStringLiteral("SetKeyDown")).isEmpty());
}

// The plug-in hears of a function key by reference: the code it hands back is the key the
// window and the focused control go on with.
TEST(ItemKeys, TheCodeThePluginHandsBackIsTheKeyPressed) {
  struct Case {
    const char* name;
    bool chat;
    int key;
    // A Key line gives the code received and the code handed back. "Key 113 112" turns F2 into F1,
    // and "Key 112 0" leaves no key to act on, so the table stays open.
    const char* script;
    bool hides;
  };
  for (const Case& k : {Case{"F2 made F1 on the table", false, 113, "Key 113 112", true},
                        Case{"F1 taken on the table", false, 112, "Key 112 0", false},
                        Case{"F3 made F1 in the chat box", true, 114, "Key 114 112", true},
                        Case{"F1 taken in the chat box", true, 112, "Key 112 0", false}}) {
    SCOPED_TRACE(k.name);
    ItemTable table(QString::fromLatin1(k.script));
    table.Seat();
    Client& c = table.c;
    table.ClearCalls();
    // The cast gives both branches of the conditional one type, since the chat box and the table
    // picture are different classes.
    platform::ui::Click(k.chat ? static_cast<platform::Control&>(c.main.Chat) : c.main.Pic1);
    platform::ui::Press(c.main.form, k.key);
    // The log shows the code as pressed, and once: when F2 becomes F1 the table hides without a
    // second report for 112.
    EXPECT_EQ(table.CallsOf(QStringLiteral("SetKeyDown")),
              QStringList{QStringLiteral("SetKeyDown\t%1").arg(k.key)});
    EXPECT_EQ(c.shell.HiddenAutoPlay, k.hides);
    EXPECT_EQ(c.main.form.WindowState() == vbMinimized, k.hides);
  }
}

// A key handler skips a plug-in call that fails and goes on; the plug-in stays loaded. A
// toolbar button's call that fails still ends the use of the plug-in.
TEST(ItemKeys, AFailingCallOfAKeyHandlerIsSkipped) {
  // The failing members come on top of a whole box layout, so the plug-in starts in state 2 and
  // any loss of that state shows.
  ItemTable table(QStringLiteral("Fail SetKeyDown\nFail setbankstate\nFail FixBuffPos\n") +
                  item_table::BoxLayout());
  table.Seat();
  Client& c = table.c;
  platform::ui::KeyDown(c.main.Pic1, 27);
  EXPECT_TRUE(c.frmExit->form.Visible());
  platform::ui::KeyDown(c.main.Pic1, 27);
  EXPECT_FALSE(c.frmExit->form.Visible());
  for (int key = 113; key <= 117; ++key) platform::ui::KeyDown(c.main.Pic1, key);
  platform::ui::KeyDown(c.main.Pic1, 112);
  EXPECT_TRUE(c.shell.HiddenAutoPlay);
  EXPECT_EQ(c.main.form.WindowState(), vbMinimized);
  // Restoring the window from outside the program's own buttons must also end the hidden state.
  c.main.form.Widget()->setWindowState(Qt::WindowNoState);
  EXPECT_FALSE(c.shell.HiddenAutoPlay);
  EXPECT_EQ(c.items.ItemPluginState, 2);
  EXPECT_TRUE(c.items.ItemPluginReady);
  // Failed calls are logged too. F2 to F6 and F1 make six, so one failure does not stop later keys
  // from being reported.
  EXPECT_EQ(table.CallsOf(QStringLiteral("SetKeyDown")).size(), 6);
  EXPECT_EQ(table.CallsOf(QStringLiteral("FixBuffPos")).size(), 1);

  platform::ui::Click(c.main.AnNiu.at(6));
  EXPECT_EQ(c.items.ItemPluginState, -1);
}

TEST(ItemEntries, EntriesOfEveryKindAreActedOnAndBadOnesDropped) {
  ItemTable table;
  table.Seat();
  // A whole frame is 272 bytes with its command in byte 3. Cut to 271 bytes below, the same frame
  // must be refused.
  QByteArray frame(272, '\0');
  frame[3] = core::CmdItemB;
  frame[100] = 7;
  table.c.core.frames.EchoBytes = {0xAB, 0xCD};
  // Login has already used the ring, so only the difference from this count belongs to the
  // entries.
  const int queuedBefore = table.c.core.frames.SendRing.Waiting();
  // Three of the eight entries are whole: the system line, the first frame and the last notice.
  // The others lack a byte, style values or rectangle values, or have an unknown kind or a key
  // that is no number.
  table.Script(
      QStringLiteral("Entry 0;道具系统：欢迎使用道具\n"
                     "Entry 2;;;;%1\n"
                     "Entry 2;;;;%2\n"
                     "Entry 1;短样式;177 33 304 512;500 6\n"
                     "Entry 1;无矩形;177 33;500 6 15 255 2\n"
                     "Entry 9;unknown\n"
                     "Entry 4;not a number\n"
                     "Entry 1;道具到了;200 40 300 500;500 6 15 255 2\n")
          .arg(QString::fromLatin1(frame.toHex()), QString::fromLatin1(frame.left(271).toHex())));
  table.t.Ticks(1);
  EXPECT_EQ(table.c.talk->Text1.List(0), QStringLiteral("道具系统：欢迎使用道具"));
  EXPECT_EQ(table.c.main.Sysmsg.at(1).List(0), QStringLiteral("道具系统：欢迎使用道具"));
  // One whole frame is queued with the echo bytes stamped; the short one is dropped.
  ASSERT_EQ(table.c.core.frames.SendRing.Waiting() - queuedBefore, 272);
  const auto& ring = table.c.core.frames.SendRing;
  // Steps back one frame from the write position. RingSize is added first to avoid a negative
  // index: with write at 100, the frame starts at RingSize - 172 and wraps round the end.
  const int start = (ring.write + core::RingSize - 272) % core::RingSize;
  EXPECT_EQ(ring.bytes[(start + 3) % core::RingSize], core::CmdItemB);
  EXPECT_EQ(ring.bytes[(start + 260) % core::RingSize], 0xAB);
  EXPECT_EQ(ring.bytes[(start + 261) % core::RingSize], 0xCD);
  // Only the whole notice is shown: in its place, size, colour and alignment.
  auto& notice = table.c.main.LbProp;
  EXPECT_TRUE(notice.Visible());
  EXPECT_EQ(notice.Caption(), QStringLiteral("道具到了"));
  // The rectangle 200 40 300 500 is read as width, height, left, top, so the position comes from
  // its last two numbers.
  EXPECT_EQ(notice.Left(), 300);
  EXPECT_EQ(notice.Top(), 500);
  EXPECT_EQ(notice.Width(), 200);
  EXPECT_EQ(notice.Alignment(), 2);
  // Colour 255 has only its lowest byte set, which holds red.
  EXPECT_EQ(notice.ForeColor(), QColor(255, 0, 0));
  // None of the bad entries may cost the plug-in its place.
  EXPECT_EQ(table.c.items.ItemPluginState, 1);
  // Six ticks of 500 ms later it is gone and the timer is off.
  table.t.clock.Advance(2900);
  EXPECT_TRUE(notice.Visible());
  // Six ticks of 500 ms make 3000 ms. The notice is still there after 2900 and must be gone after
  // 3100.
  table.t.clock.Advance(200);
  EXPECT_FALSE(notice.Visible());
  EXPECT_FALSE(table.c.main.TimerProp.Enabled());
}

TEST(ItemEntries, AReplyEntryStartsAPrivateReplyToThatSeatOnly) {
  ItemTable table;
  table.Seat();
  table.Deliver(Profile(0, "bob"));
  table.Script(QStringLiteral("Entry 3;4\nEntry 3;seat\nEntry 3;0.6\n"));
  table.t.Ticks(1);
  // Three entries arrive but the box holds a single reply opening, for bob. An entry whose seat is
  // not a number neither spoils the text nor disables the plug-in.
  EXPECT_EQ(table.c.main.Chat.Text(), QStringLiteral("你对bob说 ："));
  EXPECT_EQ(table.c.items.ItemPluginState, 1);
}

TEST(ItemNotices, ANoticeWithoutTimerValuesStaysAndTheIntervalIsBounded) {
  ItemTable table;
  table.Seat();
  // The first style number is the interval and the second the count of ticks. An interval of 0
  // starts no countdown, whatever the count.
  table.Script(QStringLiteral("Entry 1;stays;100 30 10 10;0 6 12 0 0\n"));
  table.t.Ticks(1);
  table.t.clock.Advance(60000);
  EXPECT_TRUE(table.c.main.LbProp.Visible());
  table.Script(QStringLiteral("Entry 1;fast;100 30 10 10;1 3 12 0 0\n"));
  table.t.Ticks(1);
  // The entry asked for 1 ms; the interval is raised to 10.
  EXPECT_EQ(table.c.main.TimerProp.Interval(), 10);
}

TEST(ItemEntries, NumbersThePluginHandsBackAreBoundedAndFinite) {
  using Type = platform::Variant::Type;
  platform::Variant numbers = platform::Variant::Array(Type::DoubleArray, 5);
  // Converting a double that is not finite or does not fit an int is undefined in C++, so such
  // values must be dealt with before the cast.
  const double values[] = {std::nan(""), std::numeric_limits<double>::infinity(), 1e300, -1e300,
                           42.7};
  for (int i = 0; i < 5; ++i) numbers.SetNumberAt(i, 0, values[i]);
  // Values that are not finite become 0, large ones stop at a million either way, and 42.7 loses
  // its fraction.
  EXPECT_EQ(results::IntsOf(numbers), (std::vector<int>{0, 0, 1000000, -1000000, 42}));
  // A wrong element type, or a second dimension below, gives an empty list and not zeros, so a
  // caller can tell it from real numbers.
  EXPECT_TRUE(results::IntsOf(platform::Variant::Array(Type::StringArray, 4)).empty());
  EXPECT_TRUE(results::IntsOf(platform::Variant::Array(Type::Int32Array, 2, 2)).empty());
}

TEST(ItemNotices, SystemLinesGoWholeToTheLogAndCutToTheTicker) {
  ItemTable table;
  table.Seat();
  const QString sixty = QString(60, QLatin1Char('a'));
  table.Script(QStringLiteral("Entry 0;%1\nEntry 0;second\nEntry 0;third\n").arg(sixty));
  table.t.Ticks(1);
  EXPECT_EQ(table.c.talk->Text1.ListCount(), 4);  // 60 columns wrap into two lines
  // The ticker has moved up: after three lines its two places hold the second and third.
  EXPECT_EQ(table.c.main.Sysmsg.at(0).List(0), QStringLiteral("second"));
  EXPECT_EQ(table.c.main.Sysmsg.at(1).List(0), QStringLiteral("third"));
  // Nine Chinese characters count two bytes each.
  EXPECT_EQ(results::GetAnsiByteLen(QStringLiteral("请选择一个宝箱打开")), 18);
  EXPECT_EQ(results::GetAnsiByteLen(QStringLiteral("abc")), 3);
  EXPECT_EQ(results::GetAnsiByteLen(QString()), 0);
}

TEST(ItemLifecycle, ClosingTheWindowEndsThePluginWithFlagOne) {
  ItemTable table;
  table.Seat();
  table.ClearCalls();
  int cancel = 0;
  table.c.main.form.Unload(cancel);
  EXPECT_EQ(table.c.items.ItemPluginState, 0);
  // Unlike leaving the table, closing the window destroys the object, so its log cannot be read
  // from here on.
  EXPECT_EQ(table.c.items.ItemPlugin, nullptr);
  EXPECT_TRUE(table.t.process.Ended());
}

TEST(ItemLifecycle, LeavingTheTableLetsThePluginStoreItsItemsFirst) {
  ItemTable table;
  table.Seat();
  table.ClearCalls();
  shell::ShowExitDialog(table.c);
  shell::frmExit_pbCloseMe_Click(table.c);
  // The whole log is compared, not single members, because the order matters: the items must be
  // stored before InitExit ends the plug-in.
  QStringList calls = table.Calls();
  calls.removeAll(QStringLiteral("CheckSendBuff"));  // the ticks during the wait
  EXPECT_EQ(calls,
            (QStringList{QStringLiteral("UpdataMyProp\tFalse"), QStringLiteral("InitExit\t0")}));
  EXPECT_EQ(table.c.items.ItemPluginState, 0);
  EXPECT_NE(table.c.items.ItemPlugin, nullptr) << "the object is kept for the next table";
}

TEST(ItemLifecycle, AFailingMemberInTheTickDisablesThePlugin) {
  ItemTable table;
  table.Seat();
  // The plug-in announces entries it cannot give: its GetSendBuff fails.
  table.Script(QStringLiteral("Answer CheckSendBuff 3\n"));
  table.t.Ticks(1);
  EXPECT_EQ(table.c.items.ItemPluginState, -1);
  EXPECT_FALSE(table.c.items.ItemPluginReady);
  EXPECT_FALSE(table.t.process.Ended());
  // The object is still there after being disabled, and a call to a member it lacks throws. The
  // tick has to catch such an error itself, or it would end the program.
  EXPECT_THROW(table.c.items.ItemPlugin->Invoke("NoSuchMember"), platform::RuntimeError);
}

}  // namespace
