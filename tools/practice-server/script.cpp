/*
 * Turns the text of a scenario into a list of steps, or into one error that names the line.
 * ParseScript gives each line its own Parser, which splits it into tokens, finds the step's kind
 * and hands each key=value to Field; the values end up in the step's frame, time or label. Labels
 * are resolved only after the last line is read, as a jump names a place further down. The first
 * error stops the work and empties the list, so a caller gets a whole script or none.
 */
#include "tools/practice-server/script.h"

#include <QRegularExpression>
#include <algorithm>
#include <map>
#include <utility>

#include "tools/practice-server/frame.h"
#include "tools/practice-server/gbk.h"

namespace practice {

namespace {

// The language, one step a line; this text is also what --help prints.
constexpr char Syntax[] = R"(Script: one step a line; '#' starts a comment (outside quotes).
  accept [within=MS]    take the next client connection (a script begins with it); an
                        earlier connection is closed and its frames no expect took are dropped
  send FIELDS           send one 272-byte frame; fields not given are 0
  expect FIELDS [len=N] [within=MS] [else=NAME]
                        the client's next frame must match every field given; it must be
                        N bytes long (272 unless the client closed amid a frame); with
                        else, a frame that does not match stays unread for the next expect
                        and the script goes on at label NAME
  wait MS               pause
  close                 close the connection after the bytes sent so far
  label NAME            a place to go on at; does nothing
  goto NAME             go on at label NAME
Jumps go forward only: a label comes after every goto and else that names it.
Fields (numbers decimal or 0x hex):
  cmd=N                 command word, bytes 2-3
  a=N seat=N b=N        bytes 5, 6 and 7
  v0=N v1=N v2=N v3=N   words at bytes 8, 10, 12, 14 (16-bit; -2 is FF FE)
  hex@OFF=HEX           raw bytes from offset OFF, e.g. hex@16=4142FF
  text@OFF="TEXT"       TEXT in GBK from offset OFF (no terminating 0 is added)
  copy@OFF=SRC:LEN      send only: LEN bytes from offset SRC of the client's frame the last
                        expect took, from offset OFF, e.g. copy@15=15:1
  echo=HHHH             echo bytes 260-261, e.g. echo=ABCD
hex@, text@ and copy@ are written in the order given: a later one overwrites an earlier one.
MS defaults to 5000 for accept and expect; time runs on the server's clock.)";

constexpr int DefaultWithinMs = 5000;
// One day in milliseconds: 24 * 60 * 60 * 1000.
constexpr int MaxMs = 86400000;

// Read both ways: ParseLine looks up the kind by its word and StepName the word by its kind, so a
// new kind needs an entry here for both. The help text in Syntax is kept apart and needs its own
// line.
constexpr std::pair<const char*, Step::Kind> Kinds[] = {
    {"accept", Step::Kind::Accept}, {"send", Step::Kind::Send},   {"expect", Step::Kind::Expect},
    {"wait", Step::Kind::Wait},     {"close", Step::Kind::Close}, {"label", Step::Kind::Label},
    {"goto", Step::Kind::Goto}};

// Lives for one line. Once error is set the line is lost: the methods return false or nothing, and
// their callers pass that on.
struct Parser {
  int line;
  QString error;

  bool Fail(const QString& message) {
    // Keeps the first message, so a caller may add a general one after a precise one: echo=ABC
    // reports bad hex, while echo=AB reports the two-byte rule.
    if (error.isEmpty()) error = QStringLiteral("line %1: %2").arg(line).arg(message);
    return false;
  }

  // Splits at blanks outside double quotes; drops the comment.
  std::vector<QString> Tokens(const QString& text) {
    std::vector<QString> tokens;
    QString current;
    bool quoted = false;
    for (QChar c : text) {
      // The quotes stay in the token for Field to strip. The line send text@16="a b" # x gives the
      // two tokens send and text@16="a b". A carriage return at the line's end counts as a blank
      // and is dropped.
      if (c == '"') quoted = !quoted;
      if (!quoted && c == '#') break;
      if (!quoted && c.isSpace()) {
        if (!current.isEmpty()) tokens.push_back(current);
        current.clear();
        continue;
      }
      current += c;
    }
    if (quoted) Fail(QStringLiteral("unclosed quote"));
    if (!current.isEmpty()) tokens.push_back(current);
    return tokens;
  }

  std::optional<int> Number(const QString& text, int low, int high) {
    bool ok = false;
    const int value = text.toInt(&ok, 0);
    if (!ok || value < low || value > high) {
      Fail(QStringLiteral("'%1' is not a number from %2 to %3").arg(text).arg(low).arg(high));
      return std::nullopt;
    }
    return value;
  }

  std::optional<QByteArray> Hex(const QString& text) {
    // fromHex skips characters that are not hex digits, so the check for whole pairs has to come
    // first.
    static const QRegularExpression hexDigits("^([0-9A-Fa-f]{2})+$");
    if (!hexDigits.match(text).hasMatch()) {
      Fail(QStringLiteral("'%1' is not hex bytes").arg(text));
      return std::nullopt;
    }
    return QByteArray::fromHex(text.toLatin1());
  }

  // The offset in `offsetText` of a run of `size` bytes, which must end inside the frame.
  std::optional<int> RunAt(const QString& offsetText, qsizetype size) {
    const auto at = Number(offsetText, 0, FrameSize - 1);
    // Two bytes at 270 end at 272 and fit; at 271 they would end at 273 and are refused. Build
    // relies on this to keep the frame at its size.
    if (at && *at + size > FrameSize) {
      Fail(QStringLiteral("%1 bytes at %2 run past the frame's end").arg(size).arg(*at));
      return std::nullopt;
    }
    return at;
  }

  // Takes the optional just as Hex returns it; when it is empty, Hex has already set the error.
  bool PutBytes(FrameFields& frame, const QString& offsetText, std::optional<QByteArray> data) {
    if (!data) return false;
    const auto at = RunAt(offsetText, data->size());
    if (at) frame.bytes.push_back({*at, *data, std::nullopt});
    return at.has_value();
  }

  // copy@OFF=SRC:LEN
  bool PutCopy(FrameFields& frame, const QString& offsetText, const QString& value) {
    const QStringList parts = value.split(':');
    if (parts.size() != 2) return Fail(QStringLiteral("copy takes SRC:LEN, e.g. copy@15=15:1"));
    const auto length = Number(parts[1], 1, FrameSize);
    if (!length) return false;
    const auto from = RunAt(parts[0], *length);
    const auto at = RunAt(offsetText, *length);
    if (!from || !at) return false;
    // Source and target were both held inside 272 bytes above. Build fetches the bytes themselves
    // when the step is sent, so data stays empty here.
    frame.bytes.push_back({*at, {}, FrameFields::Copy{*from, *length}});
    return true;
  }

  std::optional<int> Ms(const QString& text) { return Number(text, 0, MaxMs); }

  bool Field(Step& step, const QString& key, const QString& value) {
    const bool accepting = step.kind == Step::Kind::Accept;
    const bool expecting = step.kind == Step::Kind::Expect;
    if (expecting && key == "else") {
      // Only the name is kept; ResolveJumps turns it into a step index later.
      step.label = value;
      return !value.isEmpty() || Fail(QStringLiteral("else takes a label name"));
    }
    if ((accepting || expecting) && key == "within") {
      const auto ms = Ms(value);
      step.ms = ms.value_or(0);
      return ms.has_value();
    }
    if (accepting) return Fail(QStringLiteral("accept takes only within=MS"));
    FrameFields& f = step.frame;
    static const QRegularExpression offsetKey("^(hex|text|copy)@(.+)$");
    // A key of another form leaves captured(1) empty and falls through to the plain fields. So
    // does copy@ in an expect, which then ends at the refusal on the last line.
    const auto offset = offsetKey.match(key);
    const QString byteField = offset.captured(1);
    if (byteField == "hex") return PutBytes(f, offset.captured(2), Hex(value));
    if (byteField == "text") {
      if (value.size() < 2 || !value.startsWith('"') || !value.endsWith('"'))
        return Fail(QStringLiteral("text must be in double quotes"));
      // What must fit in the frame is the count of GBK bytes, not of characters: "1号" takes 3.
      return PutBytes(f, offset.captured(2), EncodeGbk(value.mid(1, value.size() - 2)));
    }
    // Only a send has a frame to copy into.
    if (byteField == "copy" && !expecting) return PutCopy(f, offset.captured(2), value);
    auto set = [&](std::optional<int>& field, int low, int high) {
      field = Number(value, low, high);
      return field.has_value();
    };
    if (key == "cmd") return set(f.command, 0, 0xFFFF);
    if (key == "a") return set(f.a, 0, 255);
    if (key == "seat") return set(f.seat, 0, 255);
    if (key == "b") return set(f.b, 0, 255);
    static const QRegularExpression valueKey("^v([0-3])$");
    // The range covers the signed and the unsigned spelling of a word: -2 and 65534 both become FF
    // FE.
    if (const auto v = valueKey.match(key); v.hasMatch())
      return set(f.values[v.captured(1).toInt()], -32768, 0xFFFF);
    if (key == "echo") {
      f.echo = Hex(value);
      if (f.echo && f.echo->size() == 2) return true;
      return Fail(QStringLiteral("echo takes two bytes, e.g. echo=ABCD"));
    }
    if (expecting && key == "len") return set(f.length, 0, FrameSize);
    return Fail(QStringLiteral("%1 takes no field '%2'").arg(StepName(step.kind), key));
  }

  // Nothing comes back both for a blank or comment line and for a bad one; ParseScript tells them
  // apart by parser.error.
  std::optional<Step> ParseLine(const QString& text) {
    const std::vector<QString> tokens = Tokens(text);
    if (tokens.empty() || !error.isEmpty()) return std::nullopt;
    const auto kind = std::find_if(std::begin(Kinds), std::end(Kinds),
                                   [&](const auto& k) { return tokens[0] == k.first; });
    if (kind == std::end(Kinds)) {
      Fail(QStringLiteral("unknown step '%1'").arg(tokens[0]));
      return std::nullopt;
    }
    // The default time stays in force for an accept or expect without within=; a wait overwrites
    // it.
    Step step{kind->second, line, {}, DefaultWithinMs, {}, 0};
    const std::vector<QString> args(tokens.begin() + 1, tokens.end());
    if (step.kind == Step::Kind::Wait) {
      // The comma runs Fail for its message and then returns nothing, since Fail itself gives only
      // a bool.
      if (args.size() != 1) return Fail(QStringLiteral("wait takes one time in ms")), std::nullopt;
      const auto ms = Ms(args[0]);
      step.ms = ms.value_or(0);
      return ms ? std::optional(step) : std::nullopt;
    }
    if (step.kind == Step::Kind::Label || step.kind == Step::Kind::Goto) {
      if (args.size() != 1)
        return Fail(QStringLiteral("%1 takes one label name").arg(tokens[0])), std::nullopt;
      step.label = args[0];
      return step;
    }
    if (step.kind == Step::Kind::Close && !args.empty())
      return Fail(QStringLiteral("close takes nothing")), std::nullopt;
    for (const QString& arg : args) {
      // Splits at the first '=', so text@16="a=b" keeps its second one. An index of 0 would mean
      // an empty key and is refused like a missing '='.
      const int eq = arg.indexOf('=');
      if (eq <= 0) return Fail(QStringLiteral("'%1' is not key=value").arg(arg)), std::nullopt;
      if (!Field(step, arg.left(eq), arg.mid(eq + 1))) return std::nullopt;
    }
    return step;
  }
};

// Borrows a Parser for its "line N:" form, for errors found after the lines were parsed.
QString LineError(const Step& step, const QString& message) {
  Parser parser{step.line, {}};
  parser.Fail(message);
  return parser.error;
}

// Points every goto and else at its label's step; only forward, so that a script always ends.
QString ResolveJumps(std::vector<Step>& steps) {
  std::map<QString, std::size_t> labels;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    if (steps[i].kind != Step::Kind::Label) continue;
    // try_emplace leaves the first entry in place, which supplies the earlier line for the
    // message.
    const auto [known, added] = labels.try_emplace(steps[i].label, i);
    if (!added)
      return LineError(steps[i], QStringLiteral("label '%1' is already at line %2")
                                     .arg(steps[i].label)
                                     .arg(steps[known->second].line));
  }
  for (std::size_t i = 0; i < steps.size(); ++i) {
    Step& step = steps[i];
    // A label step holds its own name here, and an empty label means that the step does not jump.
    if (step.kind == Step::Kind::Label || step.label.isEmpty()) continue;
    const auto label = labels.find(step.label);
    if (label == labels.end())
      return LineError(step, QStringLiteral("no label '%1'").arg(step.label));
    if (label->second < i)
      return LineError(step, QStringLiteral("label '%1' is at line %2, before this step; jumps "
                                            "go forward only")
                                 .arg(step.label)
                                 .arg(steps[label->second].line));
    // An index into steps, so the list must not shift from here on: a goto at index 2 whose label
    // is at index 5 gets target 5.
    step.target = label->second;
  }
  return {};
}

}  // namespace

Script ParseScript(const QString& text) {
  Script script;
  const QStringList lines = text.split('\n');
  for (int i = 0; i < lines.size() && script.error.isEmpty(); ++i) {
    Parser parser{i + 1, {}};
    std::optional<Step> step = parser.ParseLine(lines[i]);
    script.error = parser.error;
    if (step) script.steps.push_back(std::move(*step));
  }
  if (script.error.isEmpty()) script.error = ResolveJumps(script.steps);
  if (!script.error.isEmpty()) script.steps.clear();
  return script;
}

QString StepName(Step::Kind kind) {
  for (const auto& [name, k] : Kinds)
    if (k == kind) return QString::fromLatin1(name);
  return {};
}

QString ScriptSyntax() { return QString::fromUtf8(Syntax); }

}  // namespace practice
