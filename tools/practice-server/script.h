#pragma once
// A scenario script: the steps the practice server plays, parsed from text.

#include <QString>
#include <cstddef>
#include <vector>

#include "tools/practice-server/frame_fields.h"

namespace practice {

struct Step {
  enum class Kind { Accept, Send, Expect, Wait, Close, Label, Goto };
  Kind kind;
  int line;           // 1-based line of the script
  FrameFields frame;  // send and expect
  int ms = 0;         // wait: the pause; accept and expect: the time allowed
  // label: its name; goto, and an expect's else: the label jumped to (none: no else).
  QString label;
  std::size_t target = 0;  // goto and else: the index of that label's step, always later
};

struct Script {
  std::vector<Step> steps;
  QString error;  // "line N: ..." when the text does not parse
};

Script ParseScript(const QString& text);
QString StepName(Step::Kind kind);
// The script language, for --help.
QString ScriptSyntax();

}  // namespace practice
