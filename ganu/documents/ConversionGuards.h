#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "ganu/core/DocTables.h"

// What a conversion checks and holds before it replaces documents of another function: the target function's
// rights, whether an earlier target may still be replaced, and the edit locks it keeps while it writes.

namespace ganu {
class SaveRun;
}

namespace ganu::documents {

// The add right of the target function `functionItem` (`functionName`), and its delete right as well when earlier
// targets are replaced; each refusal is shown with the rights texts.
bool mayWriteTargets(int functionItem, const QString& functionName, bool replacing);

// Whether the stored target `number` of `table` (in `file`) may be replaced (or, with `deleting` off, changed): a
// reviewed voucher or a statement stamp refuses it with CheckDocEditable's texts for a delete (or an edit). A target
// that is not stored counts as unstamped.
bool targetReplaceable(ConnectionMember file, const QString& table, const QString& number, bool deleting = true);

// What stands under the number a source's link gives as the target an earlier conversion made of it.
enum class EarlierTarget {
  Gone,     // no document has the number: nothing to replace
  Own,      // the stored document still names the source in its link column: the conversion's to replace
  Foreign,  // the number belongs to a document that does not name the source: the earlier target was deleted and
            // its number drawn again, so the source's link is stale and this document is none of the conversion's
};
// The document `number` of `table` (in `file`), told by its link column `linkColumn`: Own when that holds one of
// `sourceLinks` (the texts with which the conversion names the source there), compared without regard to case.
// Read inside the run that replaces the target, so that the answer holds for what the run writes.
EarlierTarget earlierTarget(SaveRun& run, ConnectionMember file, const QString& table, const QString& linkColumn,
                            const QString& number, const QStringList& sourceLinks);
// The same on the file's own connection, before a run: which target the questions name.
EarlierTarget earlierTarget(ConnectionMember file, const QString& table, const QString& linkColumn,
                            const QString& number, const QStringList& sourceLinks);
// Both for a source that tells its own links itself: Own when `namesSource` accepts the stored link.
using LinkTest = std::function<bool(const QString& link)>;
EarlierTarget earlierTarget(SaveRun& run, ConnectionMember file, const QString& table, const QString& linkColumn,
                            const QString& number, const LinkTest& namesSource);
EarlierTarget earlierTarget(ConnectionMember file, const QString& table, const QString& linkColumn,
                            const QString& number, const LinkTest& namesSource);

// Inside the delete's run of a conversion's target: the sources whose link column `linkColumn` of `table` (in
// `file`) names the target by `link` (the source's mark followed by the target's number, compared without regard
// to case) lose that link, so that a later document drawing the number is never taken for their target.
void unlinkSources(SaveRun& run, ConnectionMember file, const QString& table, const QString& linkColumn,
                   const QString& link);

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
