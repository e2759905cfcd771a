/*
 * Converts a stored outsourced receipt into delivery notes, either whole into one note or by
 * chosen lines into a new note and existing ones. noteHistoryOf takes a snapshot of the receipt's
 * links before the user chooses; ConvertReceiptToDeliveryNotes reads them again inside the save
 * run and goes on only if they are equal. Run then writes the notes and the receipt's links in
 * that same run. Those links, "出貨" and a note number, are what a later conversion reads to find
 * the earlier note.
 */
#include "ganu/purchase/outsourcing/ReceiptToNotes.h"

#include <algorithm>

#include "ganu/core/InputFilters.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/core/StockPosting.h"
#include "ganu/documents/LinkMarks.h"
#include "ganu/documents/MergeOrNewDialog.h"
#include "ganu/purchase/outsourcing/ReceiptConversion.h"
#include "ganu/purchase/outsourcing/ReceiptLinks.h"
#include "ganu/records/DocumentTotals.h"
#include "ganu/sales/delivery/DeliveryWriting.h"
#include "ganu/sales/delivery/ImportedLineTexts.h"
#include "platform/text/CodeKey.h"
#include "platform/text/Numbers.h"

namespace ganu::purchase::outsourcing {

namespace {

const QString kReceipts = QStringLiteral("委入單");
const QString kReceiptLines = QStringLiteral("委入單明細");

// %1 takes the table name, which a run supplies in its own form; the receipt number is bound to
// the placeholder.
const QString kHistoryHeaderSql = QStringLiteral("SELECT 批轉來源 FROM %1 WHERE 編號 = ?");
// The fixed order lets two readings of unchanged lines give the same sequence, so that they can be
// compared.
const QString kHistoryLinesSql = QStringLiteral("SELECT 品號, 單號 FROM %1 WHERE 編號 = ? ORDER BY 項次, rowid");

// Serves both readings, with a plain connection before the choice and with the run during it, so
// the two snapshots are built alike. A receipt not found leaves the source empty.
template <class Query>
NoteHistory historyFrom(Query&& query, const QString& header, const QString& lines) {
  NoteHistory h;
  const db::Recordset source = query(kHistoryHeaderSql.arg(header));
  if (!source.isEmpty()) h.source = NzStr(source.value(0, 0));
  const db::Recordset marks = query(kHistoryLinesSql.arg(lines));
  for (const auto& r : marks.rows()) h.lines.emplace_back(NzStr(r[0]), NzStr(r[1]));
  return h;
}

// A stored receipt line as the conversion takes it.
struct StoredLine {
  QVariant rowid;
  QString code, name, spec, process, unit, note;
  double price = 0;
};

// Carries out one conversion: the constructor loads the receipt, then convert() is called once, as
// written_ collects its result. The run and the choice are held by reference and must outlive the
// object.
class Run {
 public:
  Run(SaveRun& run, const QString& receiptNo, const NoteRunChoice& choice)
      : run_(run), number_(receiptNo), choice_(choice) {
    receipts_ = run.table(&Session::gConnSubTrade, kReceipts);
    receiptLines_ = run.table(&Session::gConnSubTrade, kReceiptLines);
    header_ = run.query(QStringLiteral("SELECT * FROM ") + receipts_ + QStringLiteral(" WHERE 編號 = ?"), {receiptNo});
    // A receipt deleted in the meantime stops here, before any note is touched.
    if (header_.isEmpty()) throw RuntimeError(3021, kReceipts + QLatin1Char(' ') + receiptNo + QStringLiteral(" 已不存在"));
    const db::Recordset lines = run.query(
        QStringLiteral("SELECT rowid, 品號, 品名, IFNULL(規格, ''), IFNULL(加工種類, ''), 單位, 明細備註, 單價, 項次 FROM ") +
            receiptLines_ + QStringLiteral(" WHERE 編號 = ?"),
        {receiptNo});
    // The values fill StoredLine by position, so the SELECT, this list and the struct's fields
    // must keep the same order. The line number is the key by which a choice finds its line.
    for (const auto& r : lines.rows())
      lines_[text::clampToInt<int>(NzNum(r[8]))] = {r[0],         NzStr(r[1]), NzStr(r[2]), NzStr(r[3]),
                                                    NzStr(r[4]), NzStr(r[5]), NzStr(r[6]), NzNum(r[7])};
  }

  QStringList convert() {
    const QString source = NzStr(value("批轉來源"));
    QString earlier = earlierWholeNote(source);
    // The link can outlast its note. Cleared, it makes a whole conversion write a new note instead
    // of adding to one that is gone.
    if (!earlier.isEmpty() && !noteStored(earlier)) earlier.clear();
    // Removal comes first, so the lines built afterwards read their stock from the run as the
    // removal left it. A whole conversion needs no clearing of the link, since convertWhole writes
    // a new one.
    if (choice_.removeEarlier && !earlier.isEmpty()) {
      sales::delivery::RemoveStoredNote(run_, earlier);
      earlier.clear();
      // A selective conversion leaves no link naming the deleted note.
      if (!choice_.whole) setSource(QString());
    }
    if (choice_.whole) convertWhole(earlier);
    else convertChosen();
    return written_;
  }

 private:
  QVariant value(const char* column) const { return header_.value(0, QString::fromUtf8(column)); }

  bool noteStored(const QString& note) {
    return !run_.query(QStringLiteral("SELECT 1 FROM ") + run_.table(&Session::gConnTrade, sales::delivery::kNoteTable) +
                           QStringLiteral(" WHERE 編號 = ?"),
                       {note})
                .isEmpty();
  }

  void touched(const QString& note) {
    if (!text::holdsCode(written_, note)) written_ << note;
  }

  void setSource(const QString& source) {
    run_.execute(QStringLiteral("UPDATE ") + receipts_ + QStringLiteral(" SET 批轉來源 = ? WHERE 編號 = ?"),
                 {source.isEmpty() ? QVariant() : QVariant(source), number_});
  }

  // The choice was made before the run, so its line may be missing by now. Throwing ends the
  // conversion instead of writing a note line with empty fields.
  const StoredLine& stored(const NoteLineChoice& c) const {
    const auto it = lines_.find(c.lineNo);
    if (it == lines_.end())
      throw RuntimeError(3021, kReceiptLines + QLatin1Char(' ') + QString::number(c.lineNo) + QStringLiteral(" 已不存在"));
    return it->second;
  }

  // The note's line of a receipt line: its name and remark by the two checks, the amount as the note's window
  // computes it, and the stock its line moves as it stands in the run before the line takes its quantity out.
  sales::delivery::NoteLine noteLine(const NoteLineChoice& c) const {
    const StoredLine& l = stored(c);
    const sales::delivery::ItemTexts texts =
        sales::delivery::importedItemTexts(l.name, l.spec, l.process, l.note, choice_.processInName, choice_.remarkAsName);
    sales::delivery::NoteLine n;
    n.code = l.code;
    n.name = texts.name;
    n.unit = l.unit;
    // Stock is looked up by code and name, so the name must already be the final one from the two
    // checks.
    n.stock = LineStock(run_, sales::delivery::kNoteTable, n.code, n.name);
    n.quantity = c.quantity;
    n.price = l.price;
    // The amount is formatted with the price format and read back, so the stored number is the one
    // that format gives.
    n.amount = text::readNumber(records::lineAmount(c.quantity, l.price, session().gPriceFmt));
    n.note = texts.remark;
    return n;
  }

  // The new note's header: the customer chosen, the rest from the receipt.
  sales::delivery::NoteContent newNote() const {
    sales::delivery::NoteContent note;
    // Has to come before the customer fields, as it assigns the whole header and would overwrite
    // them.
    note.header = sales::delivery::headerTakenFrom(header_);
    note.header.customerCode = choice_.customerCode;
    note.header.customerName = choice_.customerName;
    note.takeStock = choice_.takeStock;
    return note;
  }

  // `earlier` is filled only when that note is still stored and was not just removed; the lines
  // are then added to it instead of to a new note.
  void convertWhole(const QString& earlier) {
    QString note = earlier;
    if (note.isEmpty()) {
      note = sales::delivery::NextNoteNumber();
      sales::delivery::NoteContent content = newNote();
      for (const NoteLineChoice& c : choice_.lines) content.lines.push_back(noteLine(c));
      sales::delivery::WriteNote(run_, note, content);
    } else {
      for (const NoteLineChoice& c : choice_.lines) sales::delivery::AddToStoredNote(run_, note, noteLine(c), true);
      // Once after all lines, as each of them changes the totals.
      sales::delivery::RewriteNoteTotals(run_, note);
    }
    touched(note);
    // For note N7 the receipt gets "出貨N7", from which earlierWholeNote reads N7 again.
    setSource(kNoteMark + note);
  }

  // Lines to merge go straight into their target notes, the others are gathered for one new note.
  // The links go on the receipt's lines, not on its header.
  void convertChosen() {
    QString fresh;
    sales::delivery::NoteContent content = newNote();
    QStringList changed;
    for (const NoteLineChoice& c : choice_.lines) {
      QString note;
      if (!c.merge) {
        // Drawn at the first line that needs it and shared by the rest; a conversion that only
        // merges draws no number.
        if (fresh.isEmpty()) fresh = sales::delivery::NextNoteNumber();
        content.lines.push_back(noteLine(c));
        note = fresh;
      } else {
        // With N5 proposed, target N5 is a top-up and the line's mark stays; target N8 sets the
        // mark to "出貨N8".
        const bool topUp = text::codesEqual(c.target, c.proposed);
        sales::delivery::AddToStoredNote(run_, c.target, noteLine(c), topUp);
        if (!text::holdsCode(changed, c.target)) changed << c.target;
        // A quantity added to the note the line went into before leaves its mark as it is.
        note = topUp ? QString() : c.target;
      }
      touched(c.merge ? c.target : fresh);
      if (!note.isEmpty())
        run_.execute(QStringLiteral("UPDATE ") + receiptLines_ + QStringLiteral(" SET 單號 = ? WHERE rowid = ?"),
                     {QString(kNoteMark + note), stored(c).rowid});
    }
    // Written only now that all its lines are gathered. The marks set in the loop already name it,
    // which holds because both are written in the same run.
    if (!fresh.isEmpty()) sales::delivery::WriteNote(run_, fresh, content);
    for (const QString& note : changed) sales::delivery::RewriteNoteTotals(run_, note);
  }

  SaveRun& run_;
  QString number_;
  const NoteRunChoice& choice_;
  QString receipts_, receiptLines_;
  db::Recordset header_;
  std::map<int, StoredLine> lines_;  // by 項次
  QStringList written_;
};

}  // namespace

// A whole conversion goes into a single note, so answers given per line do not apply to it.
void applyMergeAnswers(NoteRunChoice& choice, const PickBuffer& answers) {
  if (!choice.whole) documents::applyMergeAnswers(choice.lines, answers);
}

NoteHistory noteHistoryOf(const QString& receiptNo) {
  db::Connection& c = openConnection(&Session::gConnSubTrade);
  return historyFrom([&](const QString& sql) { return c.query(sql, {receiptNo}); }, kReceipts, kReceiptLines);
}

// "出貨N7" gives N7; a source of another kind, such as "委D12", gives an empty string, meaning no
// earlier note.
QString earlierWholeNote(const QString& source) {
  return source.startsWith(kNoteMark) ? source.mid(kNoteMark.size()).trimmed() : QString();
}

// Pairs each note with whether it will be removed. For chosen lines with earlier note N1 to be
// removed and two lines merging into N2, the result is (N1, true), (N2, false): a note is listed
// once. An earlier note that is kept counts only if the conversion is whole or a line merges into
// it.
std::vector<std::pair<QString, bool>> notesChangedBy(const NoteRunChoice& choice, const QString& earlier) {
  std::vector<std::pair<QString, bool>> changed;
  if (!earlier.isEmpty() && (choice.removeEarlier || choice.whole)) changed.emplace_back(earlier, choice.removeEarlier);
  if (choice.whole) return changed;
  for (const NoteLineChoice& l : choice.lines)
    if (l.merge && std::none_of(changed.begin(), changed.end(), [&](const auto& c) { return c.first == l.target; }))
      changed.emplace_back(l.target, false);
  return changed;
}

QStringList suggestedCustomers(const QString& receiptNo) {
  db::Connection& c = openConnection(&Session::gConnAddDoc);
  const QString link = kWorkOrderMark.full + receiptNo;
  QStringList names;
  const auto add = [&](const QVariant& name) {
    if (!names.contains(NzStr(name))) names << NzStr(name);
  };
  // Work orders converted whole come first, so their customers lead the suggestions.
  const db::Recordset whole = c.query(QStringLiteral("SELECT 廠商名稱 FROM 託工單 WHERE 批轉單號 = ?"), {link});
  for (const auto& r : whole.rows()) add(r[0]);
  // The work orders with a line this receipt took: the line's marks name it among others.
  const db::Recordset taken = c.query(
      QStringLiteral("SELECT 託工單.廠商名稱, 託工單明細.單號1 FROM 託工單 INNER JOIN 託工單明細 ON 託工單.編號 = 託工單明細.編號 "
                     "WHERE instr(託工單明細.單號1, ?) > 0 ORDER BY 託工單.編號, 託工單明細.項次"),
      {receiptNo});
  // The search by instr also finds "委入R12" when asked for R1; holdsMarkOf drops such rows.
  for (const auto& r : taken.rows())
    if (documents::holdsMarkOf(NzStr(r[1]), kWorkOrderMark, receiptNo)) add(r[0]);
  return names;
}

QStringList ConvertReceiptToDeliveryNotes(const QString& receiptNo, const NoteRunChoice& choice, const NoteHistory& seen) {
  std::vector<ConnectionMember> files = sales::delivery::noteFiles();
  // The receipt's own file joins those the notes need, so notes and links are written in one run.
  files.push_back(&Session::gConnSubTrade);
  return inSaveRun(&Session::gConnTrade, files, [&](SaveRun& run) {
    // Read again under the run's write lock: a second press, or another workstation, converts only once.
    const NoteHistory now =
        historyFrom([&](const QString& sql) { return run.query(sql, {receiptNo}); },
                    run.table(&Session::gConnSubTrade, kReceipts), run.table(&Session::gConnSubTrade, kReceiptLines));
    // `seen` must be the snapshot the choices were based on. If its source was empty and now reads
    // "出貨N7", the receipt was converted in between, and this throws before anything is written.
    if (!(now == seen)) throw ConvertedMeanwhile();
    return Run(run, receiptNo, choice).convert();
  });
}

}  // namespace ganu::purchase::outsourcing
