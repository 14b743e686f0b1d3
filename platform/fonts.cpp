#include "platform/fonts.h"

#include <fontconfig/fontconfig.h>

namespace platform {

void PrepareFonts() {
  static const char rule[] =
      "<?xml version=\"1.0\"?><fontconfig><selectfont><rejectfont>"
      "<glob>*CJK*-Bold.tt?</glob>"
      "</rejectfont></selectfont></fontconfig>";
  // The system's configuration with the rule added, its fonts listed after the rule applies;
  // Qt then finds it current and uses it as it is.
  FcConfig* config = FcInitLoadConfig();
  if (!config) return;
  if (FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(rule), FcFalse) &&
      FcConfigBuildFonts(config))
    FcConfigSetCurrent(config);  // takes its own reference
  FcConfigDestroy(config);
}

}  // namespace platform
