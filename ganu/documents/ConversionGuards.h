#pragma once
#include <QString>
#include <QStringList>
#include <stdexcept>
#include <utility>
#include <vector>

#include "ganu/core/DocTables.h"

// What a conversion checks and holds before it replaces documents of another function: the target function's
// rights, whether an earlier target may still be replaced, and the edit locks it keeps while it writes.

namespace ganu::documents {

// The add right of the target function `functionItem` (`functionName`), and its delete right as well when earlier
// targets are replaced; each refusal is shown with the rights texts.
bool mayWriteTargets(int functionItem, const QString& functionName, bool replacing);

// Whether the stored target `number` of `table` (in `file`) may be replaced (or, with `deleting` off, changed): a
// reviewed voucher or a statement stamp refuses it with CheckDocEditable's texts for a delete (or an edit). A target
// that is not stored counts as unstamped.
bool targetReplaceable(ConnectionMember file, const QString& table, const QString& number, bool deleting = true);

// The source of a conversion is no longer as the caller read it when it asked the user (another press or another
// workstation converted it, or a line was taken meanwhile): nothing was written; the caller reads it and asks again.
class ConvertedMeanwhile : public std::runtime_error {
 public:
  ConvertedMeanwhile() : std::runtime_error("converted meanwhile") {}
};

// The edit locks a conversion holds while it writes (the source's and the targets' it replaces), released when it
// ends. An empty number takes no lock.
class ConversionLocks {
 public:
  ConversionLocks() = default;
  ConversionLocks(const ConversionLocks&) = delete;
  ConversionLocks& operator=(const ConversionLocks&) = delete;
  ~ConversionLocks();
  bool take(int function, const QString& number);

 private:
  std::vector<std::pair<int, QString>> held_;
};

// The documents a conversion wrote as its completion text names them: a whole conversion its one document as it
// stands, a conversion of chosen lines each document followed by a line break (CR LF).
QString convertedDocumentsText(const QStringList& numbers, bool whole);

}  // namespace ganu::documents
