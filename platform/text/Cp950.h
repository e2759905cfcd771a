#pragma once
#include <QByteArray>
#include <QString>

namespace text {

// Text in code page 950 (Big5 with the Windows extensions), the encoding of exported and fixed-column files.
// A character the code page lacks, and half of a surrogate pair standing alone, is written as "?"; bytes that
// are not code page 950 read as U+FFFD, and so does the first byte of a two-byte character cut off at the end.
QByteArray toCp950(const QString& s);
QString fromCp950(const QByteArray& bytes);
// A text file from another system or a person: read as UTF-8 (what a Linux desktop writes) when it begins with a
// byte-order mark, which is dropped, or when its bytes are valid UTF-8 holding a character of three or four bytes
// (every Chinese character is one); else as code page 950 (fromCp950), the older systems' encoding, so that a short
// code page 950 text whose bytes happen to form two-byte UTF-8 ("羅" alone) reads right.
QString fromUtf8OrCp950(const QByteArray& bytes);
// Width of a text in code page 950 bytes: a Chinese character counts 2, an ASCII character 1, a character the
// code page lacks 1 (its "?"); always the size of toCp950's bytes.
int cp950Width(const QString& s);

}  // namespace text
