// The sound settings dialog as the player uses it: each toggle shows its switch as it
// is, OK keeps the changes, Cancel undoes the rows toggled an odd number of times.

#include "shell/sound_settings.h"

#include <gtest/gtest.h>

#include "platform/recording_sound.h"
#include "shell/sound.h"
#include "tests/harness/test_client.h"
#include "tests/harness/ui_driver.h"

namespace {

namespace ui = platform::ui;
using Op = platform::RecordingSoundDevice::Op;

struct SoundSettings : ::testing::Test {
  SoundSettings() {
    t.Start(QStringLiteral("alice$T$127.0.0.1$1$Table$7$"));
    for (int k = 0; k < 4; ++k) {
      c.core.PlayerInfo[k].Sex = k % 2;  // seats 1 and 3 are men
      c.core.PlayerInfo[k].VoiceLang = QStringLiteral("27");
      c.core.PlayerInfo[k].VoiceCode = c.shell.SavedVoiceCodes[k] = QStringLiteral("10");
    }
  }
  // The picture resource the toggle of `row` shows.
  int Shown(int row) {
    for (const auto& [id, picture] : c.table.LoadedPictures)
      if (picture == c.VosSet->Command2.at(row).GetPicture()) return id;
    return 0;
  }
  void Toggle(int row) { ui::Click(c.VosSet->Command2.at(row)); }
  void Cancel() { ui::Click(c.VosSet->Command1.at(1)); }
  void Ok() { ui::Click(c.VosSet->Command1.at(0)); }

  harness::TestClient t;
  Client& c = *t.client;
};

TEST_F(SoundSettings, TheTogglesShowEachSwitchAsItIs) {
  ASSERT_TRUE(c.shell.MusicPlaying);
  shell::ToggleSoundSettings(c);
  EXPECT_EQ((std::array{Shown(0), Shown(1), Shown(2), Shown(3)}), (std::array{134, 134, 134, 136}));
  shell::ToggleSoundSettings(c);
  EXPECT_FALSE(c.VosSet->form.Visible());

  // A discard ends the music and a device error switches effects off: the dialog says so.
  t.sound.SetFailing(Op::Stop);
  shell::PlayWaveFile(c, c.shell.SoundFiles[shell::SoundDiscard], false);
  t.sound.SetFailing(Op::Stop, false);
  ASSERT_FALSE(c.shell.SoundOn);
  shell::ToggleSoundSettings(c);
  EXPECT_EQ(Shown(0), 135);
  EXPECT_EQ(Shown(2), 135);

  // Switching the stopped music on plays it again, from the start and looping.
  Toggle(0);
  EXPECT_TRUE(t.sound.Looping());
  EXPECT_TRUE(t.sound.BufferPath().endsWith(QStringLiteral("majiang.wav")));
  EXPECT_EQ(Shown(0), 134);
}

TEST_F(SoundSettings, SwitchingEffectsOnOpensTheDeviceAgain) {
  c.shell.SoundOn = false;
  t.sound.ClearEvents();
  shell::ToggleSoundSettings(c);
  Toggle(2);
  ASSERT_FALSE(t.sound.Events().empty());
  EXPECT_EQ(t.sound.Events().back().op, Op::Open);
  EXPECT_TRUE(c.shell.SoundOn);
  EXPECT_EQ(Shown(2), 134);

  // A device that still fails leaves the switch off and shows it off.
  Toggle(2);
  t.sound.SetFailing(Op::Open);
  Toggle(2);
  EXPECT_FALSE(c.shell.SoundOn);
  EXPECT_EQ(Shown(2), 135);
}

TEST_F(SoundSettings, CancelUndoesRowsToggledAnOddNumberOfTimes) {
  shell::ToggleSoundSettings(c);
  Toggle(0);
  Toggle(1);
  Toggle(2);
  Toggle(3);
  Toggle(3);
  EXPECT_FALSE(c.shell.MusicOn);
  EXPECT_FALSE(t.sound.Playing());
  Cancel();
  EXPECT_FALSE(c.VosSet->form.Visible());
  EXPECT_TRUE(c.shell.MusicOn);
  EXPECT_TRUE(t.sound.Looping());
  EXPECT_TRUE(c.shell.SystemSoundOn);
  EXPECT_TRUE(c.shell.SoundOn);
  EXPECT_EQ(c.core.PlayerInfo[0].VoiceLang, QStringLiteral("27"));
  // A change kept with OK is not undone by a later Cancel.
  shell::ToggleSoundSettings(c);
  Toggle(1);
  Ok();
  shell::ToggleSoundSettings(c);
  Cancel();
  EXPECT_FALSE(c.shell.SystemSoundOn);
}

TEST_F(SoundSettings, TheLanguageRowSwitchesVoicesAndFolderTogether) {
  shell::ToggleSoundSettings(c);
  c.shell.SavedVoiceCodes[1] = QStringLiteral("10");
  Toggle(3);
  EXPECT_EQ(c.shell.SoundDir, shell::MandarinSoundDir(c));
  EXPECT_EQ(Shown(3), 137);
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(c.core.PlayerInfo[k].VoiceLang, QStringLiteral("00"));
    EXPECT_EQ(c.core.PlayerInfo[k].VoiceCode, k % 2 ? QStringLiteral("30") : QStringLiteral("10"));
  }
  Cancel();
  EXPECT_EQ(c.shell.SoundDir, shell::DialectSoundDir(c));
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(c.core.PlayerInfo[k].VoiceLang, QStringLiteral("27"));
    EXPECT_EQ(c.core.PlayerInfo[k].VoiceCode, QStringLiteral("10"));
  }
  shell::ToggleSoundSettings(c);
  EXPECT_EQ(Shown(3), 136);
}

}  // namespace
