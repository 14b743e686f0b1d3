#pragma once
// The Windows profile functions over INI files whose text is raw bytes (GBK in practice).
// Sections and keys match without regard to the case of single-byte letters; values and
// names are trimmed of blanks. A line ends at CR LF, LF or a bare CR; a UTF-8 byte-order mark
// in front of the first line is no part of it. Writing keeps every other byte of the file as
// it was and replaces the file atomically, so a failed write leaves the old file whole.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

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

}  // namespace platform
