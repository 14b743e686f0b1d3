/*
 * Sets up the sound paths and drives the one sound device. PlayWaveFile drops what the device
 * holds before it loads the next file, so a new sound cuts off the last. A failure to open, stop,
 * release, rewind or set the volume clears SoundOn. InitSoundPaths must run first, as the music is
 * recognised by its path.
 */
#include "shell/sound.h"

#include <QDir>

#include "app/client.h"
#include "platform/sound.h"
#include "shell/sound_settings.h"

namespace shell {
namespace {

constexpr long FullVolume = 3000;

QString CommonPath(const Client& c, const QString& relative) {
  return QDir::cleanPath(c.sys.appDir + "/../common/" + relative);
}

QString FolderPath(const Client& c, const QString& folder) { return CommonPath(c, folder) + '/'; }

}  // namespace

QString DialectSoundDir(const Client& c) { return FolderPath(c, "dunmere"); }
QString MandarinSoundDir(const Client& c) { return FolderPath(c, "mj"); }

void InitSoundPaths(Client& c) {
  static const char* const Files[] = {"majiang.wav", "dapai.wav", "qupai.wav",
                                      "xipai.wav",   "zhise.wav", "tishi.wav"};
  // The position in Files decides the index: majiang.wav goes to SoundMusic, the next file to
  // SoundMusic + 1, so reordering the list changes which sound is played.
  int index = SoundMusic;
  for (const char* file : Files)
    c.shell.SoundFiles[index++] = CommonPath(c, "music/" + QString(file));
  c.shell.SoundDir = DialectSoundDir(c);
}

void InitDirectSound(Client& c) {
  if (!c.sys.sound.Open()) c.shell.SoundOn = false;
}

void SoundDeviceOpened(Client& c, bool opened, bool musicPlaying) {
  if (!musicPlaying) c.shell.MusicPlaying = false;
  // The plug-in is told only when sound was still on, so repeated failures report once.
  if (opened || !c.shell.SoundOn) return;
  c.shell.SoundOn = false;
  TellItemPluginSoundState(c);  // as when the player switches it
}

void PlayWaveFile(Client& c, const QString& file, bool looping) {
  platform::SoundDevice& sound = c.sys.sound;
  c.shell.MusicPlaying = false;
  if ((sound.HasBuffer() && !sound.Stop()) || !sound.Release()) {
    c.shell.SoundOn = false;
    return;
  }
  // A sound that cannot be loaded is skipped; a failed start is not worth switching
  // sound off for.
  if (!sound.Load(file)) return;
  const bool started = sound.Play(looping);
  c.shell.MusicPlaying = started && looping && file == c.shell.SoundFiles[SoundMusic];
}

void StopWave(Client& c) {
  platform::SoundDevice& sound = c.sys.sound;
  c.shell.MusicPlaying = false;
  if (sound.HasBuffer() && !(sound.Stop() && sound.Rewind())) c.shell.SoundOn = false;
}

void SetWaveVolume(Client& c, long vol) {
  platform::SoundDevice& sound = c.sys.sound;
  if (!sound.HasBuffer() || vol < 0 || vol > FullVolume) return;
  // The scale of 0 to 3000 becomes a distance below full volume: 3000 gives 0, and 0 gives -3000.
  if (!sound.SetVolume(static_cast<int>(vol - FullVolume))) c.shell.SoundOn = false;
}

void StopMusic(Client&) {}

}  // namespace shell
