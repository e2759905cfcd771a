#pragma once
#include <QByteArray>
#include <QString>

namespace text {

// Text in code page 950 (Big5 with the Windows extensions), the encoding of exported and fixed-column files.
// A character the code page lacks, and half of a surrogate pair standing alone, is written as "?"; bytes that
// are not code page 950 read as U+FFFD, and so does the first byte of a two-byte character cut off at the end.
QByteArray toCp950(const QString& s);
QString fromCp950(const QByteArray& bytes);
// A text file from another system or a person: read as UTF-8 when its bytes are valid UTF-8 (what a Linux desktop
// writes; a leading byte-order mark is dropped), else as code page 950 (fromCp950), the older systems' encoding.
QString fromUtf8OrCp950(const QByteArray& bytes);
// Width of a text in code page 950 bytes: a Chinese character counts 2, an ASCII character 1, a character the
// code page lacks 1 (its "?"); always the size of toCp950's bytes.
int cp950Width(const QString& s);

}  // namespace text
