#include "tools/practice-server/script.h"

#include <QRegularExpression>
#include <algorithm>
#include <utility>

#include "tools/practice-server/frame.h"
#include "tools/practice-server/gbk.h"

namespace practice {

namespace {

// The language, one step a line; this text is also what --help prints.
constexpr char kSyntax[] = R"(Script: one step a line; '#' starts a comment (outside quotes).
  accept [within=MS]    take the next client connection (a script begins with it); an
                        earlier connection is closed and its frames no expect took are dropped
  send FIELDS           send one 272-byte frame; fields not given are 0
  expect FIELDS [len=N] [within=MS]
                        the client's next frame must match every field given; it must be
                        N bytes long (272 unless the client closed amid a frame)
  wait MS               pause
  close                 close the connection after the bytes sent so far
Fields (numbers decimal or 0x hex):
  cmd=N                 command word, bytes 2-3
  a=N seat=N b=N        bytes 5, 6 and 7
  v0=N v1=N v2=N v3=N   words at bytes 8, 10, 12, 14 (16-bit; -2 is FF FE)
  hex@OFF=HEX           raw bytes from offset OFF, e.g. hex@16=4142FF
  text@OFF="TEXT"       TEXT in GBK from offset OFF (no terminating 0 is added)
  echo=HHHH             echo bytes 260-261, e.g. echo=ABCD
MS defaults to 5000 for accept and expect; time runs on the server's clock.)";

constexpr int kDefaultWithinMs = 5000;
constexpr int kMaxMs = 86400000;

constexpr std::pair<const char*, Step::Kind> kKinds[] = {{"accept", Step::Kind::Accept},
                                                         {"send", Step::Kind::Send},
                                                         {"expect", Step::Kind::Expect},
                                                         {"wait", Step::Kind::Wait},
                                                         {"close", Step::Kind::Close}};

struct Parser {
  int line;
  QString error;

  bool Fail(const QString& message) {
    if (error.isEmpty()) error = QStringLiteral("line %1: %2").arg(line).arg(message);
    return false;
  }

  // Splits at blanks outside double quotes; drops the comment.
  std::vector<QString> Tokens(const QString& text) {
    std::vector<QString> tokens;
    QString current;
    bool quoted = false;
    for (QChar c : text) {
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
    static const QRegularExpression hexDigits("^([0-9A-Fa-f]{2})+$");
    if (!hexDigits.match(text).hasMatch()) {
      Fail(QStringLiteral("'%1' is not hex bytes").arg(text));
      return std::nullopt;
    }
    return QByteArray::fromHex(text.toLatin1());
  }

  bool PutBytes(FrameFields& frame, const QString& offsetText, std::optional<QByteArray> data) {
    const auto at = Number(offsetText, 0, kFrameSize - 1);
    if (!at || !data) return false;
    if (*at + data->size() > kFrameSize)
      return Fail(
          QStringLiteral("%1 bytes at %2 run past the frame's end").arg(data->size()).arg(*at));
    frame.bytes.push_back({*at, *data});
    return true;
  }

  std::optional<int> Ms(const QString& text) { return Number(text, 0, kMaxMs); }

  bool Field(Step& step, const QString& key, const QString& value) {
    const bool accepting = step.kind == Step::Kind::Accept;
    const bool expecting = step.kind == Step::Kind::Expect;
    if ((accepting || expecting) && key == "within") {
      const auto ms = Ms(value);
      step.ms = ms.value_or(0);
      return ms.has_value();
    }
    if (accepting) return Fail(QStringLiteral("accept takes only within=MS"));
    FrameFields& f = step.frame;
    static const QRegularExpression offsetKey("^(hex|text)@(.+)$");
    const auto offset = offsetKey.match(key);
    if (offset.hasMatch()) {
      if (offset.captured(1) == "hex") return PutBytes(f, offset.captured(2), Hex(value));
      if (value.size() < 2 || !value.startsWith('"') || !value.endsWith('"'))
        return Fail(QStringLiteral("text must be in double quotes"));
      return PutBytes(f, offset.captured(2), EncodeGbk(value.mid(1, value.size() - 2)));
    }
    auto set = [&](std::optional<int>& field, int low, int high) {
      field = Number(value, low, high);
      return field.has_value();
    };
    if (key == "cmd") return set(f.command, 0, 0xFFFF);
    if (key == "a") return set(f.a, 0, 255);
    if (key == "seat") return set(f.seat, 0, 255);
    if (key == "b") return set(f.b, 0, 255);
    static const QRegularExpression valueKey("^v([0-3])$");
    if (const auto v = valueKey.match(key); v.hasMatch())
      return set(f.values[v.captured(1).toInt()], -32768, 0xFFFF);
    if (key == "echo") {
      f.echo = Hex(value);
      if (f.echo && f.echo->size() == 2) return true;
      return Fail(QStringLiteral("echo takes two bytes, e.g. echo=ABCD"));
    }
    if (expecting && key == "len") return set(f.length, 0, kFrameSize);
    return Fail(QStringLiteral("%1 takes no field '%2'").arg(StepName(step.kind), key));
  }

  std::optional<Step> ParseLine(const QString& text) {
    const std::vector<QString> tokens = Tokens(text);
    if (tokens.empty() || !error.isEmpty()) return std::nullopt;
    const auto kind = std::find_if(std::begin(kKinds), std::end(kKinds),
                                   [&](const auto& k) { return tokens[0] == k.first; });
    if (kind == std::end(kKinds)) {
      Fail(QStringLiteral("unknown step '%1'").arg(tokens[0]));
      return std::nullopt;
    }
    Step step{kind->second, line, {}, kDefaultWithinMs};
    const std::vector<QString> args(tokens.begin() + 1, tokens.end());
    if (step.kind == Step::Kind::Wait) {
      if (args.size() != 1) return Fail(QStringLiteral("wait takes one time in ms")), std::nullopt;
      const auto ms = Ms(args[0]);
      step.ms = ms.value_or(0);
      return ms ? std::optional(step) : std::nullopt;
    }
    if (step.kind == Step::Kind::Close && !args.empty())
      return Fail(QStringLiteral("close takes nothing")), std::nullopt;
    for (const QString& arg : args) {
      const int eq = arg.indexOf('=');
      if (eq <= 0) return Fail(QStringLiteral("'%1' is not key=value").arg(arg)), std::nullopt;
      if (!Field(step, arg.left(eq), arg.mid(eq + 1))) return std::nullopt;
    }
    return step;
  }
};

}  // namespace

Script ParseScript(const QString& text) {
  Script script;
  const QStringList lines = text.split('\n');
  for (int i = 0; i < lines.size(); ++i) {
    Parser parser{i + 1, {}};
    std::optional<Step> step = parser.ParseLine(lines[i]);
    if (!parser.error.isEmpty()) {
      script.error = parser.error;
      script.steps.clear();
      return script;
    }
    if (step) script.steps.push_back(std::move(*step));
  }
  return script;
}

QString StepName(Step::Kind kind) {
  for (const auto& [name, k] : kKinds)
    if (k == kind) return QString::fromLatin1(name);
  return {};
}

QString ScriptSyntax() { return QString::fromUtf8(kSyntax); }

}  // namespace practice
