// The INI functions on arbitrary file contents: reading never fails, a written key reads
// back, and writing one key leaves the keys of other sections as they were.

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

#include "platform/ini_profile.h"

namespace {

constexpr QByteArrayView kSection = "dunmere fuzz";
constexpr QByteArrayView kKey = "key";
constexpr QByteArrayView kValue = "\xC4\xCF\xBE\xA9 value";  // GBK text
constexpr QByteArrayView kMissing = "<missing>";

void Require(bool condition) {
  if (!condition) std::abort();
}

// The input names a section and a key of its own: its first two lines.
std::pair<QByteArray, QByteArray> NamesFrom(QByteArrayView input) {
  const QList<QByteArray> lines = input.toByteArray().split('\n');
  QByteArray section = lines.value(0);
  if (section.startsWith('[')) section = section.mid(1, section.indexOf(']') - 1);
  const QByteArray line = lines.value(1);
  return {section, line.left(line.indexOf('='))};
}

QByteArray Read(QByteArrayView section, QByteArrayView key, const QString& file) {
  return platform::GetPrivateProfileStringA(section, key, kMissing, 1024, file);
}

bool SameAscii(QByteArrayView a, QByteArrayView b) {
  return a.size() == b.size() &&
         QByteArray(a.data(), a.size()).toLower() == QByteArray(b.data(), b.size()).toLower();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static QTemporaryDir dir;
  const QString file = dir.filePath("fuzz.ini");
  const QByteArrayView input(data, static_cast<qsizetype>(size));
  {
    QFile out(file);
    Require(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(input.data(), input.size());
  }

  const auto [section, key] = NamesFrom(input);
  const QByteArray before = Read(section, key, file);
  Require(before.size() < 1024);
  Read("", "", file);

  Require(platform::WritePrivateProfileStringA(kSection, kKey, kValue, file));
  Require(Read(kSection, kKey, file) == kValue);
  if (!SameAscii(section.trimmed(), kSection)) Require(Read(section, key, file) == before);

  Require(platform::WritePrivateProfileStringA(kSection, kKey, std::nullopt, file));
  Require(Read(kSection, kKey, file) == kMissing);
  // Names that would not read back (line breaks) are refused, not written.
  if (platform::WritePrivateProfileStringA(section, std::nullopt, std::nullopt, file)) {
    Require(Read(section, key, file) == kMissing);
  }
  return 0;
}
