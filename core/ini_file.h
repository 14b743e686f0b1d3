#pragma once
// The client's access to INI files (the score-sheet history and the quick phrases): text
// goes to the file in GBK and comes back as the program's strings. No operation reports
// failure: a file that cannot be read or written behaves as one without the key.

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

namespace core {

class classIniFile {
 public:
  // Creates the file, the section or the key as needed.
  void WriteIniKey(const QString& strSection, const QString& strKey, const QString& strValue);
  // The key's value, or the empty string; at most the first 1023 bytes of a longer value.
  QString GetIniKey(const QString& strSection, const QString& strKey) const;
  void DelIniKey(const QString& SectionName, const QString& KeyWord);
  // Several keys of one section in one rewrite of the file, the same file as WriteIniKey
  // called for each in order. A scratch file need not wait for the disk.
  void WriteIniKeys(const QString& strSection, const QList<QPair<QString, QString>>& keys,
                    bool scratch = false);
  // Every key of the section, keyed by its name in lower case, with the value GetIniKey
  // would give; a key that appears twice gives its first value.
  QHash<QString, QString> GetIniSection(const QString& strSection) const;
  // Deletes the section with all its keys.
  void DelIniSec(const QString& SectionName);

  QString INIFileName() const { return iniFileName_; }
  void SetINIFileName(const QString& New_IniPath) { iniFileName_ = New_IniPath; }

 private:
  QString iniFileName_;
};

}  // namespace core
