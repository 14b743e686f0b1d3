#include "platform/process.h"

#include <cstdio>
#include <cstdlib>

namespace platform {

void RealProcess::End(int code) {
  RunFlushHooks();
  std::fflush(nullptr);
  std::_Exit(code);
}

}  // namespace platform
