#pragma once
// The Windows profile functions over INI files whose text is raw bytes (GBK in practice).
// Sections and keys match without regard to the case of single-byte letters; values and
// names are trimmed of blanks when read. A line ends at CR LF, LF or a bare CR; a UTF-8
// byte-order mark in front of the first line is no part of it. Writing keeps every other byte
// of the file as it was and replaces the file atomically, so a failed write leaves the old
// file whole.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace platform {

// The value of key in section, or deflt (without its trailing blanks) when the file, the
// section or the key is missing or the file cannot be read. A value in matching double or
// single quotes loses them. At most size - 1 bytes are returned.
QByteArray GetPrivateProfileStringA(QByteArrayView section, QByteArrayView key,
                                    QByteArrayView deflt, int size, const QString& file);

// Sets key in section to value, creating the file, the section and the key as needed.
// A null value deletes the key; a null key deletes the whole section. Each argument counts
// up to its first NUL byte, as a C string would. Line breaks in a value become blanks; a
// name that would not read back as itself is refused: a section with a line break, a key
// with a line break or one that begins with "[" or ";". False when the arguments are
// refused, the file exists but cannot be read, or it cannot be written.
bool WritePrivateProfileStringA(std::optional<QByteArrayView> section,
                                std::optional<QByteArrayView> key,
                                std::optional<QByteArrayView> value, const QString& file);

// Whether a write waits until the file's bytes are on the disk before it replaces the file.
enum class FileSync { Wait, NoWait };

// The keys of the first section of that name, in file order, each with its value as
// GetPrivateProfileStringA gives it (without its length limit); none when the file or the
// section is missing or the file cannot be read.
std::vector<std::pair<QByteArray, QByteArray>> ReadPrivateProfileSection(QByteArrayView section,
                                                                         const QString& file);

// Sets every key of `keys` in `section` with one rewrite of the file: the same file as
// WritePrivateProfileStringA called for each key in order. False, writing nothing, when a
// name is refused, the file exists but cannot be read, or it cannot be written. NoWait
// suits a scratch file that a power loss may cost without harm.
bool WritePrivateProfileKeys(QByteArrayView section,
                             const std::vector<std::pair<QByteArray, QByteArray>>& keys,
                             const QString& file, FileSync sync = FileSync::Wait);

}  // namespace platform
