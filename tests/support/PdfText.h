#pragma once
#include <QSizeF>
#include <QString>

namespace ganu::test {

// Whether the text read back from a PDF keeps the blanks and line breaks pdftotext spaces the words with.
enum class Blanks { Removed, Kept };

// The text pdftotext reads from a PDF file, in reading order, without blanks or line breaks unless `blanks` keeps
// them; "<pdftotext failed>" when the file cannot be read.
QString pdfText(const QString& path, Blanks blanks = Blanks::Removed);

// The size of a PDF's first page in inches, as pdfinfo reads it; empty when the file cannot be read.
QSizeF pdfPageInches(const QString& path);

}  // namespace ganu::test
