// Writes our own sound files into the common folder given on the command line: the common
// sounds into music/, the voice clips into one folder per language.

#include <QDir>
#include <QFile>
#include <QTextStream>
#include <vector>

#include "tools/sound-maker/common_sounds.h"
#include "tools/sound-maker/voice_clips.h"

namespace {

bool WriteAll(const QDir& root, const QString& folder,
              const std::vector<soundmaker::NamedSound>& sounds) {
  if (!root.mkpath(folder)) return false;
  for (const auto& [file, sound] : sounds) {
    QFile out(root.filePath(folder + '/' + file));
    if (!out.open(QIODevice::WriteOnly) || out.write(platform::EncodeWav(sound)) < 0) return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  QTextStream err(stderr);
  if (argc != 2) {
    err << "usage: sound-maker <common folder>\n";
    return 2;
  }
  const QDir root(QString::fromLocal8Bit(argv[1]));
  bool ok = WriteAll(root, "music", soundmaker::CommonSounds());
  int voice = 0;
  for (const auto& folder : soundmaker::VoiceFolders()) {
    for (const QString& prefix : folder.voices) {
      ok = ok && WriteAll(root, folder.name, soundmaker::VoiceClips(prefix, voice++));
    }
  }
  if (!ok) {
    err << "sound-maker: cannot write the sounds into " << root.absolutePath() << "\n";
    return 1;
  }
  return 0;
}
