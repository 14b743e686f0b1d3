#include "shell/voice.h"

#include "app/client.h"

namespace shell {

QString VoicePrefix(const Client& c, int rel) {
  const core::UserInfo& p = c.core.PlayerInfo[rel & 3];
  return c.shell.SoundDir + QLatin1Char('v') + QString::number(p.VoiceLang) +
         QString::number(p.VoiceCode) + QString::number(p.Sex) + QString::number(p.VoiceGender);
}

}  // namespace shell
