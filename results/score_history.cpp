#include "results/score_history.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>

#include "app/client.h"
#include "core/general.h"
#include "core/ini_file.h"
#include "results/sheet_players.h"

namespace results {

namespace {

// A sheet holds some forty lines a list; a count beyond this is no sheet of ours.
constexpr int MaxSheetLines = 4096;

QString Section(int handNo) { return QStringLiteral("juNum:") + QString::number(handNo); }
QString NameKey(int i) { return QStringLiteral("name( %1 )").arg(i); }
QString PortraitKey(int i) { return QStringLiteral("PicIndex( %1 )").arg(i); }
QString CountKey(int j) { return QStringLiteral("count( %1 )").arg(j); }
QString LineKey(int j, int k) { return QStringLiteral("count( %1 )( %2 )").arg(j).arg(k); }
QString ColourKey(int k) { return QStringLiteral("count( %1 ) ForeColor").arg(k); }

// Text from the server or other players ends at its line: a line break or NUL inside it
// cannot start a key or a section of its own.
QString OneLine(QString text) {
  for (QChar& ch : text) {
    if (ch == u'\r' || ch == u'\n' || ch == u'\0') ch = u' ';
  }
  return text;
}

// Colours are stored as the decimal number of their Windows BGR value (255 is red).
qint64 BgrValue(const QColor& colour) {
  return colour.red() | (colour.green() << 8) | (static_cast<qint64>(colour.blue()) << 16);
}

QColor FromBgrValue(qint64 value) {
  return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                static_cast<int>((value >> 16) & 0xFF));
}

core::classIniFile HistoryFile(const Client& c) {
  core::classIniFile file;
  file.SetINIFileName(ScoreHistoryPath(c));
  return file;
}

}  // namespace

QString ScoreHistoryPath(const Client& c) {
  const QString name = QStringLiteral("info.vr");
  if (QFileInfo(c.sys.appDir).isWritable()) return c.sys.appDir + QLatin1Char('/') + name;
  const QString data = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
  QDir().mkpath(data);
  return data + QLatin1Char('/') + name;
}

void SaveScoreSheet(Client& c, int16_t handNo) {
  QList<QPair<QString, QString>> keys;
  for (int i = 0; i < 4; ++i) {
    const core::SheetPlayer& player = c.core.SheetPlayers[i];
    keys.append({NameKey(i), OneLine(player.Name)});
    keys.append({PortraitKey(i), OneLine(player.PicIndex)});
  }
  for (int j = 0; j < 8; ++j) {
    const platform::ListBox& list = c.Score->State.at(j);
    keys.append({CountKey(j), QString::number(list.ListCount())});
    for (int k = 0; k < list.ListCount(); ++k) keys.append({LineKey(j, k), OneLine(list.List(k))});
  }
  for (int k = 0; k < 4; ++k)
    keys.append({ColourKey(k), QString::number(BgrValue(c.Score->State.at(k).ForeColor()))});
  // The file lives only while the client is at the table: it need not wait for the disk.
  HistoryFile(c).WriteIniKeys(Section(handNo), keys, true);
}

void LoadScoreSheet(Client& c, int16_t handNo) {
  if (handNo == 0) return;
  const QHash<QString, QString> values = HistoryFile(c).GetIniSection(Section(handNo));
  const auto value = [&values](const QString& key) { return values.value(key.toLower()); };
  ScoreForm& score = *c.Score;
  for (int i = 0; i < 4; ++i) {
    score.ID.at(i).SetCaption(value(NameKey(i)));
    LoadSheetPortrait(c, score.Tou.at(i), value(PortraitKey(i)));
  }
  for (int j = 0; j < 8; ++j) {
    const QString count = value(CountKey(j));
    // A missing count ends what the section holds: the rest of the window stays as it is.
    if (count.isEmpty()) return;
    const int n = std::clamp(static_cast<int>(count.toDouble()), 0, MaxSheetLines);
    platform::ListBox& list = score.State.at(j);
    while (list.ListCount() < n) list.AddItem(QStringLiteral(" "));
    while (list.ListCount() > n) list.RemoveItem(list.ListCount() - 1);
    for (int k = 0; k < n; ++k) {
      const QString line = value(LineKey(j, k));
      list.SetItemText(k, line.isEmpty() ? QStringLiteral(" ") : line);
    }
  }
  for (int k = 0; k < 4; ++k) {
    bool ok = false;
    const double colour = value(ColourKey(k)).toDouble(&ok);
    if (ok) score.State.at(k).SetForeColor(FromBgrValue(core::RoundHalfEven(colour)));
  }
}

}  // namespace results
