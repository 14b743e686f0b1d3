#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <utility>
#include <vector>

#include "platform/module_sound.h"
#include "platform/recording_sound.h"
#include "platform/wav_file.h"

namespace {

using platform::ParseWav;
using platform::RecordingSoundDevice;
using platform::WavSound;
using Op = RecordingSoundDevice::Op;

QByteArray Le32(uint32_t v) {
  QByteArray b;
  for (int i = 0; i < 4; ++i) b.append(static_cast<char>((v >> (8 * i)) & 0xFF));
  return b;
}

const WavSound Tone{22050, 1, 16, QByteArray("\x01\x00\xff\x7f\x00\x80\x10\x00", 8)};

TEST(Wav, EncodedSoundReadsBack) {
  const auto read = ParseWav(platform::EncodeWav(Tone));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->sampleRate, 22050);
  EXPECT_EQ(read->channels, 1);
  EXPECT_EQ(read->bitsPerSample, 16);
  EXPECT_EQ(read->pcm, Tone.pcm);
}

// The 16-byte PCM format of Tone follows the 12-byte RIFF header and its own chunk header.
TEST(Wav, RefusesWhatIsNoPcmSound) {
  const QByteArray good = platform::EncodeWav(Tone);
  const qsizetype formatTag = 20, bits = 34, dataChunk = 36;
  struct Case {
    const char* what;
    QByteArray bytes;
  } cases[] = {
      {"empty", {}},
      {"header cut", good.left(10)},
      {"not RIFF", QByteArray(good).replace(0, 4, "RIFX")},
      {"not WAVE", QByteArray(good).replace(8, 4, "AVI ")},
      {"compressed", QByteArray(good).replace(formatTag, 2, QByteArray("\x02\x00", 2))},
      {"24-bit", QByteArray(good).replace(bits, 2, QByteArray("\x18\x00", 2))},
      {"no data chunk", good.left(dataChunk)},
      {"empty data", good.left(dataChunk + 4) + Le32(0)},
      {"data before format", good.left(12) + good.mid(dataChunk) + good.mid(12, 24)},
  };
  for (const Case& c : cases) EXPECT_FALSE(ParseWav(c.bytes)) << c.what;
}

TEST(Wav, SkipsOddChunksWithTheirPaddingAndCutsAnOverlongDataChunk) {
  const QByteArray good = platform::EncodeWav(Tone);
  const QByteArray list = QByteArray("LIST") + Le32(3) + QByteArray("abc\0", 4);
  // A data chunk claiming 1000 bytes over 8 bytes and a half frame.
  const QByteArray bytes =
      good.left(36) + list + QByteArray("data") + Le32(1000) + Tone.pcm + QByteArray("\x05", 1);
  const auto read = ParseWav(bytes);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->pcm, Tone.pcm);
}

class SoundFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    wav = dir.filePath("tone.wav");
    QFile out(wav);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(platform::EncodeWav(Tone));
    QFile text(dir.filePath("text.wav"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a sound");
  }
  QTemporaryDir dir;
  QString wav;
};

TEST_F(SoundFiles, RecordingDeviceLoadsOnlyWavFilesOnceOpen) {
  RecordingSoundDevice sound;
  EXPECT_FALSE(sound.Load(wav));
  ASSERT_TRUE(sound.Open());
  EXPECT_FALSE(sound.Load(dir.filePath("missing.wav")));
  EXPECT_FALSE(sound.Load(dir.filePath("text.wav")));
  EXPECT_FALSE(sound.HasBuffer());
  EXPECT_TRUE(sound.Load(wav));
  EXPECT_TRUE(sound.HasBuffer());
}

TEST_F(SoundFiles, RecordingDeviceRecordsEveryOperationWithTheBufferState) {
  RecordingSoundDevice sound;
  sound.Open();
  sound.Load(wav);
  sound.SetVolume(-3000);
  sound.Play(true);
  EXPECT_TRUE(sound.Looping());
  sound.Stop();
  sound.Rewind();
  EXPECT_FALSE(sound.Playing());
  sound.Load(wav);  // a new buffer replaces the old one and starts at full volume
  sound.Play(false);
  EXPECT_TRUE(sound.Playing());
  EXPECT_FALSE(sound.Looping());
  sound.Release();
  using E = RecordingSoundDevice::Event;
  EXPECT_EQ(sound.Events(), (std::vector<E>{{Op::Open, "", false, 0},
                                            {Op::Load, wav, false, 0},
                                            {Op::SetVolume, wav, false, -3000},
                                            {Op::Play, wav, true, -3000},
                                            {Op::Stop, wav, true, -3000},
                                            {Op::Rewind, wav, true, -3000},
                                            {Op::Release, wav, true, -3000},
                                            {Op::Load, wav, false, 0},
                                            {Op::Play, wav, false, 0},
                                            {Op::Release, wav, false, 0}}));
  EXPECT_EQ(sound.PlayedFiles(), QStringList({"tone.wav", "tone.wav"}));
  EXPECT_FALSE(sound.Playing());
}

TEST_F(SoundFiles, RecordingDeviceFailsWhatItIsToldToFailAndWhatNeedsABuffer) {
  RecordingSoundDevice sound;
  sound.SetFailing(Op::Open);
  EXPECT_FALSE(sound.Open());
  sound.SetFailing(Op::Open, false);
  ASSERT_TRUE(sound.Open());
  EXPECT_TRUE(sound.Release());  // nothing to release
  for (Op op : {Op::Play, Op::Stop, Op::Rewind, Op::SetVolume}) sound.SetFailing(op);
  ASSERT_TRUE(sound.Load(wav));
  EXPECT_FALSE(sound.Play(false));
  EXPECT_FALSE(sound.Stop());
  EXPECT_FALSE(sound.Rewind());
  EXPECT_FALSE(sound.SetVolume(0));
  EXPECT_FALSE(sound.Playing());
  for (Op op : {Op::Play, Op::Stop, Op::Rewind, Op::SetVolume}) sound.SetFailing(op, false);
  EXPECT_FALSE(sound.SetVolume(-10001));
  EXPECT_FALSE(sound.SetVolume(1));
  sound.Release();
  EXPECT_FALSE(sound.Play(false));
  EXPECT_TRUE(sound.PlayedFiles().isEmpty());
}

TEST(QtSound, GainIsTenToTheAttenuationOverTwoThousand) {
  EXPECT_DOUBLE_EQ(platform::GainOf(0), 1.0);
  EXPECT_NEAR(platform::GainOf(-2000), 0.1, 1e-12);
  EXPECT_NEAR(platform::GainOf(-3000), 0.0316228, 1e-6);
}

// Without a loadable module the device is that of a machine without an audio output, and
// the reason is said once however often the client tries. A missing file is known at once;
// a file that does not load is known once the module has been opened.
TEST_F(SoundFiles, WithoutTheSoundModuleTheDeviceCannotOpenAndSaysWhyOnce) {
  QTemporaryDir noEntry, notALibrary;
  ASSERT_TRUE(QFile::copy(DUNMERE_SCRIPTED_ITEM_PLUGIN, noEntry.filePath("dunmere-sound.so")));
  QFile garbage(notALibrary.filePath("dunmere-sound.so"));
  ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
  garbage.write(QByteArray(256, 'x'));
  garbage.close();
  struct Case {
    const char* what;
    QString folder;
    bool known;  // at once, before the module is opened
    const char* reason;
  } cases[] = {
      {"no module", dir.path(), true, "dunmere-sound.so: cannot open shared object file"},
      {"not a library", notALibrary.path(), false, "invalid ELF header"},
      {"no entry point", noEntry.path(), false, "DunmereCreateSoundDevice"},
  };
  for (const Case& c : cases) {
    platform::SoundModule module(c.folder);
    platform::ModuleSoundDevice sound(module);
    testing::internal::CaptureStderr();
    EXPECT_EQ(sound.Open(), !c.known) << c.what;
    sound.FinishOpening();
    EXPECT_FALSE(sound.Open()) << c.what;
    EXPECT_FALSE(sound.Open()) << c.what;
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said.rfind("sound: the sound module could not be loaded: ", 0), 0u) << said;
    EXPECT_NE(said.find(c.reason), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << c.what;
    EXPECT_FALSE(sound.Load(wav)) << c.what;
    EXPECT_FALSE(sound.HasBuffer()) << c.what;
    EXPECT_FALSE(sound.Play(false)) << c.what;
    EXPECT_FALSE(sound.Stop()) << c.what;
    EXPECT_FALSE(sound.Rewind()) << c.what;
    EXPECT_FALSE(sound.SetVolume(0)) << c.what;
    EXPECT_TRUE(sound.Release()) << c.what;  // no buffer, nothing to do
  }
}

// Before the module has opened, the device answers as an open one and keeps what is asked
// of it; once open, the module's device has been handed the same buffer, and the program is
// told how the handing over went. A module that cannot be loaded is told as a device that
// could not open.
TEST_F(SoundFiles, UntilTheModuleOpensTheDeviceKeepsWhatIsAskedOfIt) {
  platform::SoundModule module(QStringLiteral(DUNMERE_RECORDING_SOUND_MODULE_DIR));
  platform::ModuleSoundDevice sound(module);
  std::vector<std::pair<bool, bool>> told;
  sound.HandedOver = [&told](bool opened, bool looping) { told.emplace_back(opened, looping); };
  EXPECT_FALSE(sound.Load(wav)) << "not open";
  EXPECT_TRUE(sound.Open());
  EXPECT_FALSE(sound.Play(false)) << "no buffer";
  EXPECT_FALSE(sound.Load(dir.filePath("text.wav")));
  ASSERT_TRUE(sound.Load(wav));
  EXPECT_TRUE(sound.HasBuffer());
  EXPECT_FALSE(sound.SetVolume(platform::SoundDevice::MinVolume - 1));
  EXPECT_TRUE(sound.SetVolume(-3000));
  EXPECT_TRUE(sound.Play(true));
  EXPECT_TRUE(sound.Stop());
  EXPECT_TRUE(sound.Rewind());
  EXPECT_TRUE(sound.Play(true));
  EXPECT_FALSE(sound.Ready());

  sound.StartOpening();
  ASSERT_TRUE(QTest::qWaitFor([&] { return sound.Ready(); }, 10000));
  EXPECT_EQ(told, (std::vector<std::pair<bool, bool>>{{true, true}}));
  EXPECT_TRUE(sound.HasBuffer());
  EXPECT_TRUE(sound.Release());
  EXPECT_FALSE(sound.HasBuffer());
  EXPECT_TRUE(sound.Open());

  // A short sound asked for before the opening is not started late.
  platform::SoundModule again(QStringLiteral(DUNMERE_RECORDING_SOUND_MODULE_DIR));
  platform::ModuleSoundDevice effect(again);
  effect.HandedOver = [&told](bool opened, bool looping) { told.emplace_back(opened, looping); };
  ASSERT_TRUE(effect.Open() && effect.Load(wav) && effect.Play(false));
  effect.FinishOpening();
  EXPECT_EQ(told.back(), std::make_pair(true, false));
  EXPECT_TRUE(effect.HasBuffer());

  QTemporaryDir notALibrary;
  QFile garbage(notALibrary.filePath("dunmere-sound.so"));
  ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
  garbage.write(QByteArray(256, 'x'));
  garbage.close();
  platform::SoundModule broken(notALibrary.path());
  platform::ModuleSoundDevice silent(broken);
  silent.HandedOver = [&told](bool opened, bool looping) { told.emplace_back(opened, looping); };
  ASSERT_TRUE(silent.Open() && silent.Load(wav) && silent.Play(true));
  testing::internal::CaptureStderr();
  silent.FinishOpening();
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(told.back(), std::make_pair(false, false));
  EXPECT_FALSE(silent.HasBuffer());
}

// A device gone before its module has opened is not told of the opening.
TEST_F(SoundFiles, ADeviceMayGoWhileItsModuleOpens) {
  platform::SoundModule module(QStringLiteral(DUNMERE_RECORDING_SOUND_MODULE_DIR));
  auto sound = std::make_unique<platform::ModuleSoundDevice>(module);
  EXPECT_TRUE(sound->Open());
  sound->StartOpening();
  sound.reset();
  EXPECT_TRUE(module.NewDevice());    // the opening has ended and posted its notice
  QCoreApplication::processEvents();  // which finds no device
}

// Runs our generator once into a folder of its own for the tests below.
class GeneratedSounds : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    common = std::make_unique<QTemporaryDir>();
    const int code = QProcess::execute(DUNMERE_BUILD_DIR "/sound-maker", {common->path()});
    ASSERT_EQ(code, 0);
  }
  static void TearDownTestSuite() { common.reset(); }
  static QString Path(const QString& relative) { return common->filePath(relative); }
  static inline std::unique_ptr<QTemporaryDir> common;
};

TEST_F(GeneratedSounds, HoldTheFilesTheClientAsksForAsShortMonoPcm) {
  const char* files[] = {
      "music/majiang.wav",
      "music/dapai.wav",
      "music/qupai.wav",
      "music/xipai.wav",
      "music/zhise.wav",
      "music/tishi.wav",
      "dunmere/v27101385.wav",        // a man, voice 10: five of characters
      "dunmere/v27300211.wav",        // a woman, voice 30: East wind
      "dunmere/v27301300000020.wav",  // a pattern clip
      "dunmere/v27200236.wav",
      "dunmere/v271013a2.wav",
      "mj/v00100209.wav",
      "mj/v00301303.wav",
  };
  for (const char* file : files) {
    const auto wav = platform::ReadWavFile(Path(file));
    ASSERT_TRUE(wav) << file;
    EXPECT_EQ(wav->sampleRate, 22050) << file;
    EXPECT_EQ(wav->channels, 1) << file;
    EXPECT_EQ(wav->bitsPerSample, 16) << file;
  }
  const auto music = platform::ReadWavFile(Path("music/majiang.wav"));
  EXPECT_GE(music->pcm.size(), 2 * 22050 * 2) << "the music loops over a few seconds";
  EXPECT_NE(platform::ReadWavFile(Path("dunmere/v27101311.wav"))->pcm,
            platform::ReadWavFile(Path("dunmere/v27101312.wav"))->pcm);
}

// Plays through the sound module's device on the machine's audio output when there is one;
// without one, opening fails at once and nothing can be loaded.
TEST_F(GeneratedSounds, PlayThroughTheQtDeviceOrFailToOpenQuickly) {
  platform::SoundModule module(QStringLiteral(DUNMERE_BUILD_DIR));
  ASSERT_TRUE(module.NewDevice()) << "the module is built beside the program";
  platform::ModuleSoundDevice sound(module);
  QElapsedTimer opening;
  opening.start();
  const bool opened = sound.Open();
  const QString dapai = Path("music/dapai.wav");
  if (!opened) {
    EXPECT_LT(opening.elapsed(), 5000);
    EXPECT_FALSE(sound.Load(dapai));
    EXPECT_FALSE(sound.HasBuffer());
    EXPECT_FALSE(sound.Play(false));
    return;
  }
  EXPECT_FALSE(sound.Load(Path("music/missing.wav")));
  ASSERT_TRUE(sound.Load(dapai));
  EXPECT_TRUE(sound.SetVolume(-3000));
  EXPECT_TRUE(sound.Play(false));
  QTest::qWait(200);
  EXPECT_TRUE(sound.Stop());
  EXPECT_TRUE(sound.Rewind());
  ASSERT_TRUE(sound.Load(Path("music/majiang.wav")));
  EXPECT_TRUE(sound.Play(true));
  QTest::qWait(100);
  EXPECT_TRUE(sound.Release());
  EXPECT_FALSE(sound.HasBuffer());
}

}  // namespace
