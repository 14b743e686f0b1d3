/*
 * Checks the sound functions against a recording device, which logs each device call and can be
 * told to fail a chosen one. Paths are set up first, then the device is opened, and a file is
 * played through a single buffer that the next sound replaces. The tests compare the device's log
 * and state with the client's flags, because a sound that stops and a switch that goes off are
 * separate results. Most of them start from looping music, so that the effect of a later call on
 * the sound before it can be seen.
 */
#include "shell/sound.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/client.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/process.h"
#include "platform/random.h"
#include "platform/recording_sound.h"
#include "platform/screen.h"
#include "platform/wav_file.h"

namespace {

using platform::RecordingSoundDevice;
using Op = RecordingSoundDevice::Op;
using namespace shell;

// The common folder is a sibling of the program's own folder: "/opt/dunmere/bin" leads to
// "/opt/dunmere/common". Only names are built here, so the folders need not exist. Index 0 stays
// without a file.
TEST(SoundPaths, LieInTheCommonFolderBesideTheProgramsFolder) {
  platform::TestClock clock;
  platform::Random random(1);
  platform::RecordingProcess process;
  platform::RecordingDialogs dialogs;
  platform::FixedScreen screen(1024, 768);
  RecordingSoundDevice sound;
  Client c({clock, random, process, dialogs, screen, sound, "/opt/dunmere/bin"});
  InitSoundPaths(c);
  const std::pair<int, const char*> files[] = {
      {SoundMusic, "majiang.wav"}, {SoundDiscard, "dapai.wav"}, {SoundDraw, "qupai.wav"},
      {SoundShuffle, "xipai.wav"}, {SoundDice, "zhise.wav"},    {SoundTick, "tishi.wav"}};
  for (const auto& [index, file] : files) {
    EXPECT_EQ(c.shell.SoundFiles[index], QString("/opt/dunmere/common/music/") + file);
  }
  EXPECT_EQ(c.shell.SoundDir, "/opt/dunmere/common/dunmere/");
  EXPECT_EQ(MandarinSoundDir(c), "/opt/dunmere/common/mj/");
  EXPECT_TRUE(c.shell.SoundFiles[0].isEmpty());
}

// A client whose common music folder holds every sound file but "dapai.wav", started as
// the main window starts it: the music loops at full volume.
class Sound : public ::testing::Test {
 protected:
  // Builds the folder layout that the path setup expects, with the program in "bin" beside
  // "common". The clips are short runs of zero samples, since the tests look at the device calls
  // and not at what is heard.
  void SetUp() override {
    ASSERT_TRUE(root.isValid());
    ASSERT_TRUE(QDir(root.path()).mkpath("bin") && QDir(root.path()).mkpath("common/music"));
    const platform::WavSound tone{22050, 1, 16, QByteArray(64, '\0')};
    for (const char* file : {"majiang.wav", "qupai.wav", "xipai.wav", "zhise.wav", "tishi.wav"}) {
      QFile out(root.filePath(QString("common/music/") + file));
      ASSERT_TRUE(out.open(QIODevice::WriteOnly));
      out.write(platform::EncodeWav(tone));
    }
    InitSoundPaths(c);
  }

  // The device has to be open before anything can be loaded, and the volume needs a loaded buffer.
  // Tests may call this again: the music is then loaded anew and replaces the current sound.
  void StartMusic() {
    InitDirectSound(c);
    StopWave(c);
    PlayWaveFile(c, c.shell.SoundFiles[SoundMusic], true);
    SetWaveVolume(c, 3000);
  }

  // The client is declared last because its initialiser uses the members above it, and so it is
  // also destroyed before them.
  QTemporaryDir root;
  platform::TestClock clock;
  platform::Random random{1};
  platform::RecordingProcess process;
  platform::RecordingDialogs dialogs;
  platform::FixedScreen screen{1024, 768};
  RecordingSoundDevice sound;
  Client c{{clock, random, process, dialogs, screen, sound, root.filePath("bin")}};
};

TEST_F(Sound, StartUpLoopsTheMusicAtFullVolume) {
  StartMusic();
  const QString music = c.shell.SoundFiles[SoundMusic];
  using E = RecordingSoundDevice::Event;
  // The stop made during start-up leaves no event, because no buffer exists yet. Volume 3000
  // reaches the device as 0, meaning no attenuation.
  EXPECT_EQ(sound.Events(), (std::vector<E>{{Op::Open, "", false, 0},
                                            {Op::Load, music, false, 0},
                                            {Op::Play, music, true, 0},
                                            {Op::SetVolume, music, true, 0}}));
  EXPECT_TRUE(sound.Looping());
  EXPECT_TRUE(c.shell.SoundOn);
}

// A device that opens in the background and then finds no output turns sound off, as one
// that fails at once does; the music asked for is not playing.
TEST_F(Sound, ADeviceFoundLaterWithoutOutputTurnsSoundOff) {
  StartMusic();
  ASSERT_TRUE(c.shell.MusicPlaying);
  // A device that opened leaves the switch and the playing music alone; the second call reports
  // the failure and clears both.
  SoundDeviceOpened(c, true, true);
  EXPECT_TRUE(c.shell.SoundOn);
  EXPECT_TRUE(c.shell.MusicPlaying);
  SoundDeviceOpened(c, false, false);
  EXPECT_FALSE(c.shell.SoundOn);
  EXPECT_FALSE(c.shell.MusicPlaying);
}

// The effect takes over the only buffer and the music does not come back after it. The music
// switch stays on all the same, as it records the player's choice and not what is playing.
TEST_F(Sound, AnEffectEndsTheMusicForGood) {
  StartMusic();
  PlayWaveFile(c, c.shell.SoundFiles[SoundDice], false);
  EXPECT_EQ(sound.PlayedFiles(), QStringList({"majiang.wav", "zhise.wav"}));
  EXPECT_FALSE(sound.Looping());
  EXPECT_TRUE(sound.Playing());
  EXPECT_TRUE(c.shell.MusicOn);
  const auto& e = sound.Events();
  // The last four events are stop, release, load and play, so the old buffer is given up before
  // the new file is loaded.
  ASSERT_GE(e.size(), 4u);
  EXPECT_EQ(e[e.size() - 4].op, Op::Stop);
  EXPECT_EQ(e[e.size() - 3].op, Op::Release);
}

// A file that cannot be loaded is no device error, so sound stays on. The old buffer is already
// gone by then; volume and stop calls must do nothing without one, and the next file that exists
// must play normally.
TEST_F(Sound, AMissingOrUnnamedFileStopsTheSoundBeforeAndPlaysNothing) {
  for (const QString& file : {c.shell.SoundFiles[SoundDiscard], QString()}) {
    StartMusic();
    PlayWaveFile(c, file, false);
    EXPECT_FALSE(sound.Playing()) << file.toStdString();
    EXPECT_FALSE(sound.HasBuffer());
    EXPECT_TRUE(c.shell.SoundOn);
    SetWaveVolume(c, 3000);
    StopWave(c);
    EXPECT_TRUE(c.shell.SoundOn);
    PlayWaveFile(c, c.shell.SoundFiles[SoundDraw], false);
    EXPECT_EQ(sound.PlayedFiles().last(), "qupai.wav");
  }
}

// The device value is the volume minus 3000, in hundredths of a decibel: 1500 gives -1500, or -15
// dB. Values outside 0 to 3000 are ignored and not clamped, which the empty event list shows, and
// the last volume stays set.
TEST_F(Sound, VolumeRunsFromMinusThirtyDecibelsToFull) {
  StartMusic();
  sound.ClearEvents();
  const std::pair<long, int> volumes[] = {{0, -3000}, {1500, -1500}, {3000, 0}};
  for (const auto& [vol, hundredthsDb] : volumes) {
    SetWaveVolume(c, vol);
    EXPECT_EQ(sound.Volume(), hundredthsDb) << vol;
  }
  sound.ClearEvents();
  for (long vol : {-1L, 3001L, 100000L}) SetWaveVolume(c, vol);
  EXPECT_TRUE(sound.Events().empty());
  EXPECT_EQ(sound.Volume(), 0);
}

// Before the first sound there is no buffer, so neither call reaches the device. Later a stop also
// rewinds, in that order, and the loaded sound is kept.
TEST_F(Sound, StopWaveRewindsAndKeepsTheBuffer) {
  StopWave(c);
  SetWaveVolume(c, 3000);
  EXPECT_TRUE(sound.Events().empty()) << "nothing to stop before the first sound";
  StartMusic();
  sound.ClearEvents();
  StopWave(c);
  ASSERT_EQ(sound.Events().size(), 2u);
  EXPECT_EQ(sound.Events()[0].op, Op::Stop);
  EXPECT_EQ(sound.Events()[1].op, Op::Rewind);
  EXPECT_TRUE(sound.HasBuffer());
  EXPECT_TRUE(c.shell.SoundOn);
}

// The start-up goes on to its play and volume calls after the failed open, and these must cope
// with having no device.
TEST_F(Sound, WithoutADeviceSoundGoesOffAndNothingPlays) {
  sound.SetFailing(Op::Open);
  StartMusic();
  EXPECT_FALSE(c.shell.SoundOn);
  EXPECT_FALSE(sound.HasBuffer());
  EXPECT_TRUE(sound.PlayedFiles().isEmpty());
}

// PlayWaveFile tests no switch: the settings dialog plays the music with sound effects off.
TEST_F(Sound, PlayWaveFilePlaysWithSoundOff) {
  InitDirectSound(c);
  // Cleared after the device is opened, so that opening it cannot set the switch again.
  c.shell.SoundOn = false;
  PlayWaveFile(c, c.shell.SoundFiles[SoundMusic], true);
  EXPECT_TRUE(sound.Looping());
}

// Errors of the device switch sound effects off, except a failed start, which is ignored.
TEST_F(Sound, DeviceErrorsSwitchSoundOff) {
  // Where the failure comes in the sequence decides whether the music survives. A failed stop or
  // volume call leaves it looping, while a failed release or rewind comes after a stop that
  // worked, so it is silent. A failed play has already replaced the music's buffer, but sound
  // stays on.
  const struct Case {
    Op failing;
    void (*call)(Client&);
    bool soundOn;
    bool musicPlaying;
  } cases[] = {
      {Op::Stop, [](Client& c) { PlayWaveFile(c, c.shell.SoundFiles[SoundTick], false); }, false,
       true},
      {Op::Release, [](Client& c) { PlayWaveFile(c, c.shell.SoundFiles[SoundTick], false); }, false,
       false},
      {Op::Play, [](Client& c) { PlayWaveFile(c, c.shell.SoundFiles[SoundTick], false); }, true,
       false},
      {Op::Stop, [](Client& c) { StopWave(c); }, false, true},
      {Op::Rewind, [](Client& c) { StopWave(c); }, false, false},
      {Op::SetVolume, [](Client& c) { SetWaveVolume(c, 3000); }, false, true},
  };
  for (const Case& k : cases) {
    // The case before may have switched sound off, and the music has to loop again for the last
    // column to mean anything.
    c.shell.SoundOn = true;
    StartMusic();
    sound.SetFailing(k.failing);
    k.call(c);
    EXPECT_EQ(c.shell.SoundOn, k.soundOn) << static_cast<int>(k.failing);
    EXPECT_EQ(sound.Looping(), k.musicPlaying) << static_cast<int>(k.failing);
    // A play that fails is not listed among the played files, so the effect is missing in every
    // case.
    EXPECT_NE(sound.PlayedFiles().last(), "tishi.wav");
    // The device is kept for the next case, whose start-up would otherwise meet this failure too.
    sound.SetFailing(k.failing, false);
  }
}

}  // namespace
