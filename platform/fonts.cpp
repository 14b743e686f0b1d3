#include "platform/fonts.h"

#include <fontconfig/fontconfig.h>

#include <cstring>

namespace platform {

namespace {

bool HasCjkFace(FcConfig* config) {
  const FcFontSet* fonts = FcConfigGetFonts(config, FcSetSystem);
  for (int i = 0; fonts && i < fonts->nfont; ++i) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) == FcResultMatch &&
        std::strstr(reinterpret_cast<const char*>(file), "CJK"))
      return true;
  }
  return false;
}

}  // namespace

void PrepareFonts() {
  static const char rule[] =
      "<?xml version=\"1.0\"?><fontconfig><selectfont><rejectfont>"
      "<glob>*CJK*-Bold.tt?</glob>"
      "</rejectfont></selectfont></fontconfig>";
  // The system's configuration with the rule added, its fonts listed after the rule applies;
  // Qt then finds it current and uses it as it is. A machine whose only CJK faces are bold
  // keeps them: the rule would leave it no CJK text at all.
  FcConfig* config = FcInitLoadConfig();
  if (!config) return;
  if (FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(rule), FcFalse) &&
      FcConfigBuildFonts(config) && HasCjkFace(config))
    FcConfigSetCurrent(config);  // takes its own reference
  FcConfigDestroy(config);
}

}  // namespace platform
