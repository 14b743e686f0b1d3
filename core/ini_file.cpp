#include "core/ini_file.h"

#include <QTextStream>

#include "core/gbk.h"
#include "platform/ini_profile.h"

namespace core {

namespace {

// The value buffer the reads fill: the value, its NUL and blanks after it.
constexpr int ValueBufferSize = 1024;

// Trims blanks only (not tabs), as the buffer's padding is blanks.
QString TrimBlanks(const QString& text) {
  qsizetype first = 0;
  qsizetype last = text.size();
  while (first < last && text[first] == u' ') ++first;
  while (last > first && text[last - 1] == u' ') --last;
  return text.sliced(first, last - first);
}

// A value as the reads give it: the program's text, cut at the buffer's length.
QString ValueText(QByteArray value) {
  value.truncate(ValueBufferSize - 1);
  // The value is followed by its NUL in the buffer, so trimming leaves blanks in front of the
  // NUL; the NULs go last. A double-byte character cut by the limit decodes to nothing.
  QString text = TrimBlanks(FromGbk(value) + QChar(u'\0'));
  text.remove(QChar(u'\0'));
  return text;
}

// Callers go on whatever a write gives; a refused or failed one is still told, on stderr.
void ReportUnwritten(bool written, const QString& file, const QString& what) {
  if (!written)
    QTextStream(stderr) << "dunmere-table: " << file << ": " << what << " was not written\n";
}

}  // namespace

void classIniFile::WriteIniKey(const QString& strSection, const QString& strKey,
                               const QString& strValue) {
  ReportUnwritten(platform::WritePrivateProfileStringA(ToGbk(strSection), ToGbk(strKey),
                                                       ToGbk(strValue), iniFileName_),
                  iniFileName_, QStringLiteral("the key %1 of [%2]").arg(strKey, strSection));
}

QString classIniFile::GetIniKey(const QString& strSection, const QString& strKey) const {
  return ValueText(platform::GetPrivateProfileStringA(ToGbk(strSection), ToGbk(strKey), "",
                                                      ValueBufferSize, iniFileName_));
}

void classIniFile::WriteIniKeys(const QString& strSection,
                                const QList<QPair<QString, QString>>& keys, bool scratch) {
  std::vector<std::pair<QByteArray, QByteArray>> entries;
  entries.reserve(keys.size());
  for (const auto& [key, value] : keys) entries.emplace_back(ToGbk(key), ToGbk(value));
  ReportUnwritten(platform::WritePrivateProfileKeys(
                      ToGbk(strSection), entries, iniFileName_,
                      scratch ? platform::FileSync::NoWait : platform::FileSync::Wait),
                  iniFileName_, QStringLiteral("the keys of [%1]").arg(strSection));
}

QHash<QString, QString> classIniFile::GetIniSection(const QString& strSection) const {
  QHash<QString, QString> values;
  for (const auto& [key, value] :
       platform::ReadPrivateProfileSection(ToGbk(strSection), iniFileName_)) {
    const QString name = FromGbk(key).toLower();
    if (!values.contains(name)) values.insert(name, ValueText(value));
  }
  return values;
}

void classIniFile::DelIniKey(const QString& SectionName, const QString& KeyWord) {
  ReportUnwritten(platform::WritePrivateProfileStringA(ToGbk(SectionName), ToGbk(KeyWord),
                                                       std::nullopt, iniFileName_),
                  iniFileName_,
                  QStringLiteral("the deletion of the key %1 of [%2]").arg(KeyWord, SectionName));
}

void classIniFile::DelIniSec(const QString& SectionName) {
  ReportUnwritten(platform::WritePrivateProfileStringA(ToGbk(SectionName), std::nullopt,
                                                       QByteArrayView(""), iniFileName_),
                  iniFileName_, QStringLiteral("the deletion of [%1]").arg(SectionName));
}

}  // namespace core
