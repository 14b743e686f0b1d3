#include "core/command_line.h"

#include <QRegularExpression>
#include <cmath>

namespace core {

namespace {

constexpr int TokenField = 2;
constexpr int ProxyPasswordField = 10;

std::optional<double> ToNumber(const QString& text) {
  static const QRegularExpression number(
      QStringLiteral(R"(^\s*[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?\s*$)"));
  if (!number.match(text).hasMatch()) return std::nullopt;
  bool ok = false;
  const double v = text.trimmed().toDouble(&ok);
  if (!ok || !std::isfinite(v)) return std::nullopt;
  return v;
}

}  // namespace

std::optional<int16_t> ToInt16(const QString& text) {
  const auto v = ToNumber(text);
  if (!v) return std::nullopt;
  const double rounded = std::nearbyint(*v);  // the default rounding mode is half to even
  if (rounded < -32768.0 || rounded > 32767.0) return std::nullopt;
  return static_cast<int16_t>(rounded);
}

double LeadingNumber(const QString& text) {
  static const QRegularExpression lead(QStringLiteral(R"(^\s*[+-]?(\d+\.?\d*|\.\d+))"));
  const auto m = lead.match(text);
  return m.hasMatch() ? m.captured(0).trimmed().toDouble() : 0.0;
}

void BlankSecretArguments(int argc, char* argv[]) {
  // "$" is a single byte in every code page the lobby uses, so fields are counted on bytes;
  // the blank joining two arguments belongs to the field it falls in.
  int field = 1;
  for (int i = 1; i < argc; ++i) {
    for (char* byte = argv[i]; *byte != '\0'; ++byte) {
      if (*byte == '$') {
        ++field;
      } else if (field == TokenField || field == ProxyPasswordField) {
        *byte = ' ';
      }
    }
  }
}

CommandLineResult ParseCommandLine(const QString& text) {
  CommandLineResult result;
  QString rest = text.trimmed();
  if (rest.isEmpty()) {
    result.empty = true;
    return result;
  }
  CommandLine& line = result.line;
  line.WatchMode = !rest.endsWith(QLatin1Char('$'));

  auto fail = [&](int field) {
    // The text is not quoted: a line cut short can shift a secret into any field.
    result.error = QStringLiteral("field %1 is not a number").arg(field);
    return result;
  };
  auto number = [](const QString& value, int16_t& into) {
    const auto v = ToInt16(value);
    if (v) into = *v;
    return v.has_value();
  };

  for (int field = 1; field <= 15; ++field) {
    const int end = rest.indexOf(QLatin1Char('$'));
    if (end < 0) break;
    const QString value = rest.left(end);
    rest.remove(0, end + 1);
    line.fieldsRead = field;
    switch (field) {
      case 1:
        line.UserName = value;
        break;
      case 2:
        line.Token = value;
        break;
      case 3:
        line.ServerHost = value;
        break;
      case 4:
        if (!number(value, line.ServerPort)) return fail(field);
        break;
      case 5:
        line.TableCaption = value;
        break;
      case 6:
        if (!number(value, line.ProxyType)) return fail(field);
        break;
      case 7:
        line.ProxyHost = value;
        break;
      case 8:
        if (!number(value, line.ProxyPort)) return fail(field);
        break;
      case 9:
        line.ProxyUser = value;
        break;
      case 10:
        line.ProxyPassword = value;
        break;
      case 11:
        line.RobotMode = LeadingNumber(value) == 1.0;
        break;
      case 12:
        line.LobbyTitle = value;
        break;
      case 13:
        line.RobotCaption = value;
        break;
      case 14:
        if (!number(value, line.ItemEnable)) return fail(field);
        break;
      case 15:
        if (!number(value, line.ItemParam)) return fail(field);
        break;
    }
    // A watch line carries five fields and then the user id.
    if (line.WatchMode && field == 5) break;
  }

  if (line.WatchMode) {
    const auto id = line.fieldsRead == 5 ? ToNumber(rest) : std::nullopt;
    if (!id) {
      // What follows the fifth field is not quoted: a cut "$"-line keeps its proxy password there.
      result.error = QStringLiteral("the watched user id is not a number");
      return result;
    }
    line.WatchedUserId = *id;
  }
  result.ok = true;
  return result;
}

}  // namespace core
