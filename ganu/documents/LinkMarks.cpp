/*
 * Edits the comma-joined lists of link marks and finds the source line a removed document line had
 * taken from. The overloads taking a single mark build its two forms with prefixedForms and pass
 * on to the MarkForms versions, where isMarkOf is the one test that cutting, renaming and
 * searching share. markedCandidates turns search rows into candidates; the choose functions pass
 * these through the session's exchange buffer to a replaceable chooser and match its answer back
 * to a candidate.
 */
#include "ganu/documents/LinkMarks.h"

#include "ganu/core/InputFilters.h"
#include "ganu/core/PickBuffer.h"
#include "ganu/core/Session.h"
#include "ganu/core/WindowRegistry.h"
#include "platform/db/Connection.h"
#include "platform/text/CodeKey.h"
#include "platform/text/Numbers.h"

namespace ganu::documents {

namespace {

const QChar kComma = QLatin1Char(',');
constexpr int kMostCandidates = 99;  // slots 1 to 99 of the exchange buffer

// Built on first use and returned by reference, so that setLineChooser replaces the very object
// lineChooser copies. The default ignores what the dialog run returns, as the answer travels in
// the exchange buffer.
LineChooser& chooserInUse() {
  static LineChooser chooser = [](const QString& dialogName, const QString& kind) {
    runDialogByName(dialogName, {{"sInKg", kind}});
  };
  return chooser;
}

}  // namespace

QString appendMark(const QString& list, const QString& mark, const QString& number, bool full) {
  return appendMark(list, prefixedForms(mark), number, full);
}

bool isMarkOf(const QString& entry, const QString& mark, const QString& number) {
  return isMarkOf(entry, prefixedForms(mark), number);
}

QString cutMark(const QString& list, const QString& mark, const QString& number) {
  return cutMark(list, prefixedForms(mark), number);
}

QString cutOneMark(const QString& list, const QString& mark, const QString& number) {
  return cutOneMark(list, prefixedForms(mark), number);
}

bool holdsMarkOf(const QString& list, const QString& mark, const QString& number) {
  return holdsMarkOf(list, prefixedForms(mark), number);
}

QString appendMark(const QString& list, const MarkForms& forms, const QString& number, bool full) {
  QStringList entries = list.isEmpty() ? QStringList() : list.split(kComma, Qt::SkipEmptyParts);
  // Every document's partial marks turn full, not just those of `number`: "分銷A1,銷B2" with a full
  // mark for A3 becomes "銷A1,銷B2,銷A3". A number already listed is added again, one entry for each
  // taking.
  if (full)
    for (QString& e : entries)
      if (e.startsWith(forms.partial)) e = forms.full + e.mid(forms.partial.size());
  entries << (full ? forms.full : forms.partial) + number;
  return entries.join(kComma);
}

bool isMarkOf(const QString& entry, const MarkForms& forms, const QString& number) {
  // The longer partial form first: "委入分A1" is a partial mark of A1, not a full mark of "分A1".
  for (const QString& form : {forms.partial, forms.full})
    if (entry.startsWith(form)) return text::codesEqual(entry.mid(form.size()), number);
  return false;
}

QString cutMark(const QString& list, const MarkForms& forms, const QString& number) {
  QStringList kept;
  for (const QString& entry : list.split(kComma))
    if (!entry.isEmpty() && !isMarkOf(entry, forms, number)) kept << entry;
  return kept.join(kComma);
}

QString cutOneMark(const QString& list, const MarkForms& forms, const QString& number) {
  QStringList kept;
  bool cut = false;
  for (const QString& entry : list.split(kComma)) {
    if (entry.isEmpty()) continue;
    // Only the oldest entry goes: cutting A1 from "銷A1,銷B2,分銷A1" leaves "銷B2,分銷A1", where cutMark
    // would leave "銷B2".
    if (!cut && isMarkOf(entry, forms, number)) {
      cut = true;
      continue;
    }
    kept << entry;
  }
  return kept.join(kComma);
}

bool holdsMarkOf(const QString& list, const MarkForms& forms, const QString& number) {
  for (const QString& entry : list.split(kComma))
    if (isMarkOf(entry, forms, number)) return true;
  return false;
}

QString renameMark(const QString& list, const QString& mark, const QString& from, const QString& to) {
  return renameMark(list, prefixedForms(mark), from, to);
}

QString renameMark(const QString& list, const MarkForms& forms, const QString& from, const QString& to) {
  QStringList entries = list.split(kComma);
  for (QString& entry : entries)
    if (isMarkOf(entry, forms, from)) entry = entry.left(entry.size() - from.size()) + to;
  return entries.join(kComma);
}

std::vector<SourceCandidate> markedCandidates(const db::Recordset& rows, int listColumn, int documentColumn,
                                              int lineColumn, const QString& mark, const QString& number,
                                              double quantity) {
  return markedCandidates(rows, listColumn, documentColumn, lineColumn, prefixedForms(mark), number, quantity);
}

std::vector<SourceCandidate> markedCandidates(
    const db::Recordset& rows, int listColumn, int documentColumn, int lineColumn, const MarkForms& forms,
    const QString& number, double quantity,
    const std::function<bool(const SourceCandidate&, const QString& list)>& keep) {
  std::vector<SourceCandidate> out;
  for (const auto& row : rows.rows()) {
    const QString list = NzStr(row[size_t(listColumn)]);
    if (!holdsMarkOf(list, forms, number)) continue;
    SourceCandidate c;
    // Columns behind the list move down one block: with the list in column 2, column 3 becomes
    // block 2.
    for (size_t i = 0; i < row.size(); ++i)
      if (int(i) != listColumn) c.blocks << NzStr(row[i]);
    // The quantity is the caller's and the same for every candidate; it is not read from the row.
    c.line = {NzStr(row[size_t(documentColumn)]),
              text::clampToInt<int>(text::readNumber(row[size_t(lineColumn)])), quantity};
    if (keep && !keep(c, list)) continue;
    out.push_back(std::move(c));
  }
  // Counted after both filters, so rows passed over do not use up slots. 99 candidates pass; 100
  // raise the error instead of being cut short.
  if (out.size() > size_t(kMostCandidates)) throw PickBuffer::outOfRange();
  return out;
}

LineChooser lineChooser() { return chooserInUse(); }

LineChooser setLineChooser(LineChooser chooser) {
  LineChooser previous = std::move(chooserInUse());
  chooserInUse() = std::move(chooser);
  return previous;
}

SourceLine chooseSourceLine(const QString& dialogName, const QString& kind,
                            const std::vector<std::pair<int, QString>>& removed,
                            const std::vector<SourceCandidate>& candidates) {
  // `candidates` must not be empty: the argument of value_or is evaluated even when the chooser's
  // answer matched.
  return chooseSourceLineOrDecline(dialogName, kind, removed, candidates).value_or(candidates.front().line);
}

std::optional<SourceLine> chooseSourceLineOrDecline(const QString& dialogName, const QString& kind,
                                                    const std::vector<std::pair<int, QString>>& removed,
                                                    const std::vector<SourceCandidate>& candidates) {
  if (candidates.size() == 1) return candidates.front().line;
  Session& s = session();
  PickBuffer& buf = s.gPickBuf;
  // Slot 0 carries the question in and the answer out, so whatever its blocks 0 and 1 hold once
  // the chooser returns is read as the answer.
  for (const auto& [block, text] : removed) buf.at(0, block) = text;
  for (size_t r = 0; r < candidates.size(); ++r)
    for (int b = 0; b < candidates[r].blocks.size(); ++b) buf.at(int(r) + 1, b) = candidates[r].blocks[b];
  s.gPickCnt = qint16(candidates.size());
  lineChooser()(dialogName, kind);
  const QString document = buf.at(0, 0);
  const int lineNo = text::clampToInt<int>(text::readNumber(buf.at(0, 1)));
  // The answer is matched by document and line number, not by slot; if two candidates share both,
  // the first is taken.
  for (const SourceCandidate& c : candidates)
    if (text::codesEqual(c.line.document, document) && c.line.lineNo == lineNo) return c.line;
  return std::nullopt;
}

}  // namespace ganu::documents
