#include "platform/ini_profile.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform {

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

QByteArrayView Trimmed(QByteArrayView v) {
  while (!v.isEmpty() && IsBlank(v.front())) v = v.sliced(1);
  while (!v.isEmpty() && IsBlank(v.back())) v.chop(1);
  return v;
}

// What the Windows functions see of an argument: the bytes before its first NUL.
QByteArrayView CString(QByteArrayView v) {
  const qsizetype nul = v.indexOf('\0');
  return nul < 0 ? v : v.first(nul);
}

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool IsLeadByte(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte >= 0x81 && byte <= 0xFE;
}

// A name as it matches: only single-byte letters fold. A GBK character stays as it is, its
// second byte too: that byte can be an ASCII letter, and folding it would make two
// characters one.
std::string Folded(QByteArrayView name) {
  std::string folded(name.begin(), name.end());
  for (size_t i = 0; i < folded.size(); ++i) {
    if (IsLeadByte(folded[i]) && i + 1 < folded.size()) {
      ++i;
    } else {
      folded[i] = AsciiLower(folded[i]);
    }
  }
  return folded;
}

// The same rule as Folded, without building the names.
bool SameName(QByteArrayView a, QByteArrayView b) {
  if (a.size() != b.size()) return false;
  for (qsizetype i = 0; i < a.size(); ++i) {
    if (IsLeadByte(a[i]) && i + 1 < a.size()) {
      if (a[i] != b[i] || a[i + 1] != b[i + 1]) return false;
      ++i;
    } else if (AsciiLower(a[i]) != AsciiLower(b[i])) {
      return false;
    }
  }
  return true;
}

QByteArrayView Unquoted(QByteArrayView v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
    return v.sliced(1, v.size() - 2);
  }
  return v;
}

QByteArray Limited(QByteArrayView v, int size) {
  if (size <= 0) return {};
  return v.first(std::min<qsizetype>(v.size(), size - 1)).toByteArray();
}

enum class LineKind { Other, Section, Key };

struct Line {
  qsizetype begin;  // first byte
  qsizetype end;    // end of the text, before the line end
  qsizetype next;   // first byte of the next line
  LineKind kind;
  QByteArrayView content;  // the text, trimmed
  QByteArrayView name;     // the section or the key
  QByteArrayView value;    // a key's value, trimmed
};

void Classify(Line& line, QByteArrayView text) {
  const QByteArrayView content = Trimmed(text.sliced(line.begin, line.end - line.begin));
  line.content = content;
  line.kind = LineKind::Other;
  if (content.startsWith('[')) {
    const qsizetype close = content.lastIndexOf(']');
    if (close > 0) {
      line.kind = LineKind::Section;
      line.name = Trimmed(content.sliced(1, close - 1));
    }
    return;
  }
  if (content.startsWith(';')) return;
  const qsizetype equals = content.indexOf('=');
  if (equals < 0) return;
  line.kind = LineKind::Key;
  line.name = Trimmed(content.first(equals));
  line.value = Trimmed(content.sliced(equals + 1));
}

// The value this key line gives `key`. A key is the text before the line's first "=", but a
// key holding "=" is matched on the line as it was written, so that it reads back: "a=b=1"
// gives "a" the value "b=1" and "a=b" the value "1".
std::optional<QByteArrayView> ValueFor(const Line& line, QByteArrayView key) {
  if (line.kind != LineKind::Key) return std::nullopt;
  if (!key.contains('=')) {
    if (!SameName(line.name, key)) return std::nullopt;
    return line.value;
  }
  if (line.content.size() <= key.size() || !SameName(line.content.first(key.size()), key))
    return std::nullopt;
  QByteArrayView rest = line.content.sliced(key.size());
  while (!rest.isEmpty() && IsBlank(rest.front())) rest = rest.sliced(1);
  if (!rest.startsWith('=')) return std::nullopt;
  return Trimmed(rest.sliced(1));
}

// The end of the line that starts at `begin`: a line ends at CR LF, at LF or at a bare CR.
struct LineBreak {
  qsizetype at;    // first byte of the line end (the text's size when there is none)
  qsizetype next;  // first byte after it
};
LineBreak NextLineBreak(QByteArrayView text, qsizetype begin) {
  if (begin >= text.size()) return {text.size(), text.size()};  // an empty text has no data
  // Two vectorised searches instead of a loop over every byte: a long file reads fast.
  const char* data = text.data();
  const auto* lf = static_cast<const char*>(
      std::memchr(data + begin, '\n', static_cast<size_t>(text.size() - begin)));
  const qsizetype lfAt = lf ? lf - data : text.size();
  if (const auto* cr = static_cast<const char*>(
          std::memchr(data + begin, '\r', static_cast<size_t>(lfAt - begin)))) {
    const qsizetype i = cr - data;
    return {i, i + 1 < text.size() && text[i + 1] == '\n' ? i + 2 : i + 1};
  }
  return {lfAt, lf ? lfAt + 1 : lfAt};
}

// A UTF-8 byte-order mark, which an editor may put in front of the first line.
constexpr QByteArrayView Utf8Bom("\xEF\xBB\xBF");

// The lines of one section: its header and everything up to the next header.
struct Section {
  size_t header;
  size_t end;
};

class Profile {
 public:
  explicit Profile(QByteArray text) : text_(std::move(text)) {
    // The mark stays in the file but belongs to no line, so the first section is seen.
    const qsizetype first = text_.startsWith(Utf8Bom) ? Utf8Bom.size() : 0;
    for (qsizetype begin = first; begin < text_.size();) {
      const LineBreak lineBreak = NextLineBreak(text_, begin);
      Line line{};
      line.begin = begin;
      line.end = lineBreak.at;
      line.next = lineBreak.next;
      Classify(line, text_);
      lines_.push_back(line);
      begin = line.next;
    }
  }

  const QByteArray& Text() const { return text_; }
  const std::vector<Line>& Lines() const { return lines_; }

  // Every section of that name, in file order; reads and writes use the first.
  std::vector<Section> SectionsNamed(QByteArrayView name) const {
    std::vector<Section> found;
    for (size_t i = 0; i < lines_.size(); ++i) {
      if (lines_[i].kind != LineKind::Section) continue;
      if (!found.empty() && found.back().end == lines_.size()) found.back().end = i;
      if (SameName(lines_[i].name, name)) found.push_back({i, lines_.size()});
    }
    return found;
  }

  std::optional<size_t> KeyIn(const Section& section, QByteArrayView key) const {
    for (size_t i = section.header + 1; i < section.end; ++i) {
      if (ValueFor(lines_[i], key)) return i;
    }
    return std::nullopt;
  }

  // New lines take the file's own line end; a file without one gets CRLF.
  QByteArray LineEnd() const {
    const LineBreak first = NextLineBreak(text_, 0);
    if (first.at == text_.size()) return "\r\n";
    return text_.sliced(first.at, first.next - first.at);
  }

 private:
  QByteArray text_;
  std::vector<Line> lines_;
};

// The file's bytes; empty for a missing file, nothing for one that exists but cannot be
// read, which a write must then leave alone.
std::optional<QByteArray> ReadProfile(const QString& file) {
  if (file.isEmpty()) return std::nullopt;
  QFile in(file);
  if (!in.open(QIODevice::ReadOnly)) {
    if (QFileInfo::exists(file)) return std::nullopt;
    return QByteArray();
  }
  QByteArray text = in.readAll();
  if (in.error() != QFileDevice::NoError) return std::nullopt;
  return text;
}

// A temporary file beside the target, removed unless it has been renamed into place.
class TempFile {
 public:
  explicit TempFile(const QString& target)
      : path_(QFile::encodeName(QFileInfo(target).absolutePath() + "/." +
                                QFileInfo(target).fileName() + ".XXXXXX")
                  .toStdString()) {
    // mkstemp creates the name exclusively, so no link planted under it is followed.
    fd_ = mkstemp(path_.data());
    created_ = fd_ >= 0;
  }
  ~TempFile() {
    if (fd_ >= 0) close(fd_);
    if (created_ && !renamed_) unlink(path_.c_str());
  }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;

  bool Write(const QByteArray& bytes, mode_t mode, FileSync sync) {
    if (fd_ < 0 || fchmod(fd_, mode) != 0) return false;
    for (qsizetype done = 0; done < bytes.size();) {
      const ssize_t n =
          write(fd_, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return false;
      done += n;
    }
    const bool synced = sync == FileSync::NoWait || fsync(fd_) == 0;
    const bool closed = close(fd_) == 0;
    fd_ = -1;
    return synced && closed;
  }

  bool RenameTo(const QString& target) {
    renamed_ = rename(path_.c_str(), QFile::encodeName(target).constData()) == 0;
    return renamed_;
  }

 private:
  std::string path_;
  int fd_ = -1;
  bool created_ = false;
  bool renamed_ = false;
};

mode_t ModeFor(const QString& file) {
  struct stat st {};
  if (stat(QFile::encodeName(file).constData(), &st) == 0) return st.st_mode & 07777;
  // A new file gets what the process would create it with.
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

bool SaveProfile(const QString& file, const QByteArray& text, FileSync sync = FileSync::Wait) {
  const mode_t mode = ModeFor(file);
  TempFile temp(file);
  return temp.Write(text, mode, sync) && temp.RenameTo(file);
}

// Removes the given line ranges [first, last) and saves; nothing to remove saves nothing.
bool SaveWithout(const QString& file, const Profile& profile,
                 const std::vector<std::pair<size_t, size_t>>& ranges) {
  if (ranges.empty()) return true;
  QByteArray text;
  qsizetype kept = 0;
  for (const auto& [first, last] : ranges) {
    const qsizetype from = profile.Lines()[first].begin;
    text += QByteArrayView(profile.Text()).sliced(kept, from - kept);
    kept = profile.Lines()[last - 1].next;
  }
  text += QByteArrayView(profile.Text()).sliced(kept);
  return SaveProfile(file, text);
}

bool DeleteSection(const QString& file, const Profile& profile, QByteArrayView section) {
  std::vector<std::pair<size_t, size_t>> ranges;
  for (const Section& s : profile.SectionsNamed(section)) ranges.emplace_back(s.header, s.end);
  return SaveWithout(file, profile, ranges);
}

bool DeleteKey(const QString& file, const Profile& profile, QByteArrayView section,
               QByteArrayView key) {
  std::vector<std::pair<size_t, size_t>> ranges;
  for (const Section& s : profile.SectionsNamed(section)) {
    for (size_t i = s.header + 1; i < s.end; ++i) {
      const Line& line = profile.Lines()[i];
      if (ValueFor(line, key)) ranges.emplace_back(i, i + 1);
    }
  }
  return SaveWithout(file, profile, ranges);
}

// The line of a key as it is written: the value as given, blanks around it included (the
// reader trims them); a line break inside it would start a line of its own.
QByteArray EntryLine(QByteArrayView key, QByteArrayView value) {
  QByteArray entry = key.toByteArray() + '=' + value.toByteArray();
  entry.replace('\r', ' ').replace('\n', ' ');
  return entry;
}

// Sets every key of `keys` in the first section of that name with one save, as that many
// single writes in their order would: a key that exists keeps its line's place, the others
// follow the section's last key; of two equal keys the later value wins.
bool SetKeys(const QString& file, const Profile& profile, QByteArrayView section,
             const std::vector<std::pair<QByteArray, QByteArray>>& keys,
             FileSync sync = FileSync::Wait) {
  std::vector<QByteArray> entries;
  std::unordered_map<std::string, size_t> entryOf;
  for (const auto& [key, value] : keys) {
    const auto [it, added] = entryOf.emplace(Folded(key), entries.size());
    if (added) {
      entries.push_back(EntryLine(key, value));
    } else {
      entries[it->second] = EntryLine(key, value);
    }
  }
  const QByteArray eol = profile.LineEnd();
  const QByteArray& old = profile.Text();
  const std::vector<Section> sections = profile.SectionsNamed(section);
  if (sections.empty()) {
    QByteArray text = old;
    if (!text.isEmpty() && !text.endsWith('\n') && !text.endsWith('\r')) text += eol;
    text += '[' + section.toByteArray() + ']' + eol;
    for (const QByteArray& entry : entries) text += entry + eol;
    return SaveProfile(file, text, sync);
  }
  const Section& target = sections.front();
  const std::vector<Line>& lines = profile.Lines();
  std::vector<bool> placed(entries.size(), false);
  QByteArray text;
  text.reserve(old.size() + entries.size() * 32);
  qsizetype kept = 0;
  size_t after = target.header;
  for (size_t i = target.header + 1; i < target.end; ++i) {
    const Line& line = lines[i];
    if (line.kind != LineKind::Key) continue;
    after = i;
    const auto it = entryOf.find(Folded(line.name));
    if (it == entryOf.end() || placed[it->second]) continue;
    placed[it->second] = true;
    text += QByteArrayView(old).sliced(kept, line.begin - kept);
    text += entries[it->second];
    kept = line.end;
  }
  const Line& last = lines[after];
  text += QByteArrayView(old).sliced(kept, last.next - kept);
  kept = last.next;
  const bool openLastLine = last.next == last.end;  // the file's last line has no line end
  for (size_t k = 0; k < entries.size(); ++k) {
    if (placed[k]) continue;
    text += openLastLine ? eol + entries[k] : entries[k] + eol;
  }
  text += QByteArrayView(old).sliced(kept);
  return SaveProfile(file, text, sync);
}

bool HasLineBreak(QByteArrayView v) { return v.contains('\r') || v.contains('\n'); }

// "]" may stand in a section name: the header's last "]" closes it.
bool SectionNameAccepted(QByteArrayView name) { return !HasLineBreak(name); }

bool KeyNameAccepted(QByteArrayView name) {
  return !HasLineBreak(name) && !name.startsWith('[') && !name.startsWith(';');
}

}  // namespace

QByteArray GetPrivateProfileStringA(QByteArrayView section, QByteArrayView key,
                                    QByteArrayView deflt, int size, const QString& file) {
  const Profile profile(ReadProfile(file).value_or(QByteArray()));
  const std::vector<Section> sections = profile.SectionsNamed(Trimmed(CString(section)));
  if (!sections.empty()) {
    if (const auto found = profile.KeyIn(sections.front(), Trimmed(CString(key)))) {
      return Limited(Unquoted(*ValueFor(profile.Lines()[*found], Trimmed(CString(key)))), size);
    }
  }
  QByteArrayView fallback = CString(deflt);
  while (!fallback.isEmpty() && IsBlank(fallback.back())) fallback.chop(1);
  return Limited(fallback, size);
}

std::vector<std::pair<QByteArray, QByteArray>> ReadPrivateProfileSection(QByteArrayView section,
                                                                         const QString& file) {
  const Profile profile(ReadProfile(file).value_or(QByteArray()));
  const std::vector<Section> sections = profile.SectionsNamed(Trimmed(CString(section)));
  std::vector<std::pair<QByteArray, QByteArray>> keys;
  if (sections.empty()) return keys;
  const Section& first = sections.front();
  for (size_t i = first.header + 1; i < first.end; ++i) {
    const Line& line = profile.Lines()[i];
    if (line.kind == LineKind::Key)
      keys.emplace_back(line.name.toByteArray(), Unquoted(line.value).toByteArray());
  }
  return keys;
}

bool WritePrivateProfileStringA(std::optional<QByteArrayView> section,
                                std::optional<QByteArrayView> key,
                                std::optional<QByteArrayView> value, const QString& file) {
  // All three null only asks Windows to flush its cache; there is none here.
  if (!section) return !key && !value;
  // "]" may stand in a section name: the header's last "]" closes it.
  const QByteArrayView name = Trimmed(CString(*section));
  if (!SectionNameAccepted(name)) return false;
  std::optional<QByteArray> text = ReadProfile(file);
  if (!text) return false;
  const Profile profile(std::move(*text));
  if (!key) return DeleteSection(file, profile, name);
  const QByteArrayView keyName = Trimmed(CString(*key));
  if (!KeyNameAccepted(keyName)) return false;
  if (!value) return DeleteKey(file, profile, name, keyName);
  return SetKeys(file, profile, name, {{keyName.toByteArray(), CString(*value).toByteArray()}});
}

bool WritePrivateProfileKeys(QByteArrayView section,
                             const std::vector<std::pair<QByteArray, QByteArray>>& keys,
                             const QString& file, FileSync sync) {
  const QByteArrayView name = Trimmed(CString(section));
  if (!SectionNameAccepted(name)) return false;
  std::vector<std::pair<QByteArray, QByteArray>> entries;
  entries.reserve(keys.size());
  for (const auto& [key, value] : keys) {
    const QByteArrayView keyName = Trimmed(CString(key));
    if (!KeyNameAccepted(keyName)) return false;
    entries.emplace_back(keyName.toByteArray(), CString(value).toByteArray());
  }
  std::optional<QByteArray> text = ReadProfile(file);
  if (!text) return false;
  return SetKeys(file, Profile(std::move(*text)), name, entries, sync);
}

}  // namespace platform
