#pragma once
#include <QSizeF>
#include <QString>

namespace ganu::test {

// Whether the text read back from a PDF keeps the blanks and line breaks pdftotext spaces the words with.
enum class Blanks { Removed, Kept };

// Whether the text is read in reading order (lines made of what lies side by side) or in the order it was drawn,
// which keeps a letter-spaced title together whatever lies beside it.
enum class Order { Reading, Drawn };

// The text pdftotext reads from a PDF file, in reading order, without blanks or line breaks unless `blanks` keeps
// them; "<pdftotext failed>" when the file cannot be read.
QString pdfText(const QString& path, Blanks blanks = Blanks::Removed, Order order = Order::Reading);

// The size of a PDF's first page in inches, as pdfinfo reads it; empty when the file cannot be read.
QSizeF pdfPageInches(const QString& path);

}  // namespace ganu::test
