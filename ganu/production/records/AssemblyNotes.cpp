/*
 * Stores, reads and deletes assembly and disassembly notes and keeps the product stock in step
 * with them. Saving and deleting run in one save run over the trade and master databases: the
 * stored note's posting is taken back, the rows are changed, and on saving the new posting is
 * added. Which lines move stock is decided in one place, postingLines, used by both the product
 * check and the stock plan, so the two cannot disagree. Lines come either from an analysis tree or
 * from the stored rows.
 */
#include "ganu/production/records/AssemblyNotes.h"

#include <QStringList>

#include "ganu/core/NamedRow.h"
#include "ganu/core/RuntimeError.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/production/records/LineTree.h"
#include "ganu/core/NamedRow.h"
#include "platform/db/Error.h"

namespace ganu::production {

namespace {

// noteFrom reads these columns by position, from 編號 at 0 to 狀況 at 11, so a column added or moved
// here must be changed there too.
const QString kHeaderColumns =
    QStringLiteral("編號, 日期, 產品號, 產品名, 組拆數量, 完成數量, 生產單位, 製單員, 部門, 備註, 組拆別, 狀況");
// Read by position in linesFrom, from 品項 at 0 to 附註 at 7.
const QString kLineColumns = QStringLiteral("品項, 品號, 層級, 階層, 庫存, 數量, 單位, 附註");

AssemblyNote noteFrom(const db::Recordset& rows, int r) {
  const auto text = [&](int c) { return rows.value(r, c).toString(); };
  AssemblyNote n;
  n.number = text(0);
  n.date = qint32(rows.value(r, 1).toLongLong());
  n.productCode = text(2);
  n.productName = text(3);
  n.quantity = rows.value(r, 4).toDouble();
  n.finished = rows.value(r, 5).toDouble();
  n.unit = text(6);
  n.maker = text(7);
  n.department = text(8);
  n.note = text(9);
  // Only this exact text reads as assembling; any other, an empty one included, reads as taking
  // apart.
  n.assemble = text(10) == QStringLiteral("組");
  n.inStock = rows.value(r, 11).toLongLong() != 0;
  return n;
}

std::vector<AssemblyLine> linesFrom(const db::Recordset& rows) {
  std::vector<AssemblyLine> lines;
  for (int i = 0; i < rows.rowCount(); ++i) {
    AssemblyLine l;
    l.item = rows.value(i, 0).toString();
    l.code = rows.value(i, 1).toString();
    l.level = int(rows.value(i, 2).toLongLong());
    l.path = rows.value(i, 3).toString();
    // A null stays unset, which keeps "stock not known" apart from a stock of 0;
    // writeAssemblyLines writes it back as null.
    if (!rows.value(i, 4).isNull()) l.stock = rows.value(i, 4).toDouble();
    l.quantity = rows.value(i, 5).toDouble();
    l.unit = rows.value(i, 6).toString();
    l.note = rows.value(i, 7).toString();
    // A line stored without its code and level (typed by hand) is read by its text.
    if (l.code.isEmpty()) l.code = codeFromItemText(l.item);
    // A null level reads as 0, below the product line's level 1, and so counts as missing.
    if (l.level < 1) l.level = levelFromItemText(l.item);
    lines.push_back(std::move(l));
  }
  return lines;
}

// Within a run the table names come from run.table, as the run spans two databases. The plain
// reads at the end open the trade connection alone and use the bare names.
QString noteHeadersTable(SaveRun& run) { return run.table(&Session::gConnTrade, QStringLiteral("組拆單")); }
QString noteLinesTable(SaveRun& run) { return run.table(&Session::gConnTrade, QStringLiteral("組拆單明細")); }

// The stored note and its lines as the run reads them; none when the note is not stored.
std::optional<std::pair<AssemblyNote, std::vector<AssemblyLine>>> storedNote(SaveRun& run, const QString& number) {
  const db::Recordset header =
      run.query(QStringLiteral("SELECT ") + kHeaderColumns + QStringLiteral(" FROM ") + noteHeadersTable(run) +
                    QStringLiteral(" WHERE 編號 = ?"),
                {number});
  if (header.rowCount() == 0) return std::nullopt;
  // The rowid settles the order of lines that share a line number, so they come back in the same
  // order each time.
  const db::Recordset lines =
      run.query(QStringLiteral("SELECT ") + kLineColumns + QStringLiteral(" FROM ") + noteLinesTable(run) +
                    QStringLiteral(" WHERE 編號 = ? ORDER BY 項次, rowid"),
                {number});
  return std::make_pair(noteFrom(header, 0), linesFrom(lines));
}

// Raised when the note to change or delete is no longer stored. The RowChanged kind lets a caller
// tell this from other database errors.
db::Error vanished(const QString& number) {
  return db::Error(db::ErrRowChanged, QStringLiteral("組拆單 ") + number + QStringLiteral(" 已被其他使用者刪除"),
                   db::ErrorKind::RowChanged);
}

// The direction of the product line: assembling adds the product, taking apart removes it.
// Components take the opposite sign wherever this is used.
Sign noteSign(bool assemble) { return assemble ? Sign::Plus : Sign::Minus; }

}  // namespace

std::vector<AssemblyLine> assemblyLinesFromTree(const std::vector<AnalysisRow>& tree) {
  db::Statement stock = openConnection(&Session::gConnMaster).prepare(QStringLiteral("SELECT 庫存 FROM 產品 WHERE 編號 = ?"));
  std::vector<AssemblyLine> lines;
  for (const AnalysisRow& row : tree) {
    AssemblyLine line;
    line.item = itemText(row.level, row.code, row.name);
    line.code = row.code;
    line.level = row.level;
    line.path = row.path;
    // The statement is prepared once and reused, so it must be reset from the previous row before
    // the next code is bound.
    stock.reset();
    stock.bind(1, row.code);
    // A code with no product row leaves the stock unset instead of 0.
    if (stock.step()) line.stock = stock.value(0).toDouble();
    line.quantity = row.a4;
    line.unit = row.unit;
    lines.push_back(std::move(line));
  }
  return lines;
}

// The stock shown as the line's result, worked out from the stock kept in the line without a
// query. When assembling, a component with stock 10 and quantity 4 gives 6, and a product line
// with stock 10 and quantity 2 gives 12; taking apart gives 14 and 8. An unset stock counts as 0.
double stockAfter(const AssemblyLine& line, bool assemble) {
  const Sign sign = line.level <= 1 ? noteSign(assemble) : opposite(noteSign(assemble));
  return line.stock.value_or(0) + signedQuantity(sign, line.quantity);
}

namespace {

// The lines a posting moves, by index: the product line (level 1) and every component that is a leaf of the
// listed tree; a component whose own components are listed below it (its path code begins theirs) is made and used
// within the note. Lines without an item text are no lines.
std::vector<size_t> postingLines(const std::vector<AssemblyLine>& lines) {
  const auto madeWithin = [&](const AssemblyLine& line) {
    // Every text starts with the empty one, so without this test a line without a path would pass
    // for the parent of any deeper line that has one.
    if (line.path.isEmpty()) return false;
    // Path and level must both agree. With the path "01" at level 2, a line "0102" at level 3
    // makes it a parent, while "012" at level 2 does not, though it begins the same. The whole
    // list is searched, so the order of the lines does not matter.
    for (const AssemblyLine& other : lines)
      if (other.path.size() > line.path.size() && other.path.startsWith(line.path) && other.level > line.level) return true;
    return false;
  };
  std::vector<size_t> posted;
  for (size_t i = 0; i < lines.size(); ++i) {
    const AssemblyLine& line = lines[i];
    if (line.item.isEmpty()) continue;
    if (line.level <= 1 || !madeWithin(line)) posted.push_back(i);
  }
  return posted;
}

bool movesStock(const AssemblyNote& note, const std::vector<AssemblyLine>& lines) {
  return note.inStock && !postingLines(lines).empty();
}

// The lookup is passed in, so the check on the open connection and the one inside a save run
// follow the same rule. The result is an index into the full list, blank lines included; an empty
// code fails without a query.
template <class IsProduct>
std::optional<size_t> firstLineWithoutProduct(const AssemblyNote& note, const std::vector<AssemblyLine>& lines,
                                              IsProduct isProduct) {
  if (!movesStock(note, lines)) return std::nullopt;
  for (size_t i : postingLines(lines))
    if (lines[i].code.isEmpty() || !isProduct(lines[i].code)) return i;
  return std::nullopt;
}

}  // namespace

// Only collects the movements; the caller writes them. For an assembling note with product
// quantity 3 and component quantity 6, Plus gives +3 and -6, and Minus gives -3 and +6. A note not
// marked as in stock gives an empty plan, so taking it back changes nothing.
StockPlan assemblyStockPlan(const AssemblyNote& note, const std::vector<AssemblyLine>& lines, Sign sign) {
  StockPlan plan;
  if (!note.inStock) return plan;
  // "+" posts the note in its own direction; "-" gives it back.
  const Sign product = sign == Sign::Plus ? noteSign(note.assemble) : opposite(noteSign(note.assemble));
  for (size_t i : postingLines(lines)) {
    const AssemblyLine& line = lines[i];
    // In a new posting the product check has already refused such a line. A stored note being
    // taken back is not checked, and the line is passed over.
    if (line.code.isEmpty()) continue;
    plan.moveProduct(line.code, signedQuantity(line.level <= 1 ? product : opposite(product), line.quantity));
  }
  return plan;
}

std::optional<size_t> lineWithoutProduct(const AssemblyNote& note, const std::vector<AssemblyLine>& lines) {
  db::Statement product =
      openConnection(&Session::gConnMaster).prepare(QStringLiteral("SELECT 1 FROM 產品 WHERE 編號 = ?"));
  return firstLineWithoutProduct(note, lines, [&](const QString& code) {
    product.reset();
    product.bind(1, code);
    return product.step();
  });
}

// The same check on the product table as the run reads it, so a product removed since an earlier
// check is still noticed before stock is moved.
std::optional<size_t> lineWithoutProduct(SaveRun& run, const AssemblyNote& note, const std::vector<AssemblyLine>& lines) {
  db::Statement product = run.prepare(QStringLiteral("SELECT 1 FROM ") + run.table(&Session::gConnMaster, QStringLiteral("產品")) +
                                      QStringLiteral(" WHERE 編號 = ?"));
  return firstLineWithoutProduct(note, lines, [&](const QString& code) {
    product.reset();
    product.bind(1, code);
    return product.step();
  });
}

QString lineWithoutProductText(int lineNo, const QString& item) {
  return QStringLiteral("第 ") + QString::number(lineNo) + QStringLiteral(" 行 ") + item +
         QStringLiteral(" 查無此產品，無法增減庫存，請修正後再存檔！");
}

// The note is taken by value and returned as stored: its stock mark may have been cleared and its
// finished quantity set, so the caller should go on with the returned copy.
AssemblyNote saveAssemblyNote(AssemblyNote note, const std::vector<AssemblyLine>& lines, bool isNew) {
  bool anyLine = false;
  for (const AssemblyLine& l : lines) anyLine = anyLine || !l.item.isEmpty();
  // A note without lines moves nothing, so it is not stored as one that did.
  if (!anyLine) note.inStock = false;
  if (note.inStock) note.finished = note.quantity;
  // Both databases belong to the run because the note lies in one and the product stock in the
  // other.
  inSaveRun(&Session::gConnTrade, {&Session::gConnMaster}, [&](SaveRun& run) {
    StockPlan plan;
    if (isNew) {
      // A new note is inserted with its number alone; the update below fills in the rest for new
      // and existing notes alike, so the columns are listed once.
      insertRow(run, noteHeadersTable(run), {{QStringLiteral("編號"), note.number}});
    } else {
      const auto stored = storedNote(run, note.number);
      if (!stored) throw vanished(note.number);
      // The posting to give back is worked out from the stored rows, not from the edited note, as
      // only they tell what was moved before. This must be read before the rows are overwritten.
      plan.append(assemblyStockPlan(stored->first, stored->second, Sign::Minus));
    }
    updateRow(run, noteHeadersTable(run),
              {{QStringLiteral("日期"), note.date},
               {QStringLiteral("產品號"), note.productCode},
               {QStringLiteral("產品名"), note.productName},
               {QStringLiteral("組拆數量"), note.quantity},
               {QStringLiteral("完成數量"), note.finished},
               {QStringLiteral("生產單位"), note.unit},
               {QStringLiteral("製單員"), note.maker},
               {QStringLiteral("部門"), note.department},
               {QStringLiteral("備註"), note.note},
               {QStringLiteral("組拆別"), note.assemble ? QStringLiteral("組") : QStringLiteral("拆")},
               {QStringLiteral("狀況"), note.inStock ? 1 : 0}},
              QStringLiteral("編號"), note.number);
    writeAssemblyLines(run, note.number, lines);
    // The header and lines are already written at this point, so a refused line relies on the
    // exception ending the run. The index counts from 0, hence the 1 added for the message.
    if (const std::optional<size_t> bad = lineWithoutProduct(run, note, lines))
      throw RuntimeError(5, lineWithoutProductText(int(*bad) + 1, lines[*bad].item));
    // Old and new movements go out in one plan: a stored product quantity of 3 changed to 4 gives
    // -3 and +4, a change of 1 in all.
    plan.append(assemblyStockPlan(note, lines, Sign::Plus));
    plan.write(run);
  });
  return note;
}

void deleteAssemblyNote(const QString& number) {
  inSaveRun(&Session::gConnTrade, {&Session::gConnMaster}, [&](SaveRun& run) {
    // The lines are read before anything is deleted, since the stock to give back is derived from
    // them.
    const auto stored = storedNote(run, number);
    if (!stored) throw vanished(number);
    assemblyStockPlan(stored->first, stored->second, Sign::Minus).write(run);
    run.execute(QStringLiteral("DELETE FROM ") + noteLinesTable(run) + QStringLiteral(" WHERE 編號 = ?"), {number});
    run.execute(QStringLiteral("DELETE FROM ") + noteHeadersTable(run) + QStringLiteral(" WHERE 編號 = ?"), {number});
  });
}

// Replaces all lines of the note rather than matching old ones to new. Blank lines are dropped and
// the rest numbered without gaps: an item, a blank and another item are stored as 1 and 2.
void writeAssemblyLines(SaveRun& run, const QString& number, const std::vector<AssemblyLine>& lines) {
  run.execute(QStringLiteral("DELETE FROM ") + noteLinesTable(run) + QStringLiteral(" WHERE 編號 = ?"), {number});
  const QString table = noteLinesTable(run);
  int lineNo = 0;
  for (const AssemblyLine& l : lines) {
    if (l.item.isEmpty()) continue;
    insertRow(run, table,
              {{QStringLiteral("編號"), number},
               {QStringLiteral("項次"), ++lineNo},
               {QStringLiteral("品項"), l.item},
               {QStringLiteral("品號"), l.code},
               {QStringLiteral("層級"), l.level},
               {QStringLiteral("階層"), l.path},
               {QStringLiteral("庫存"), l.stock ? QVariant(*l.stock) : QVariant()},
               {QStringLiteral("數量"), l.quantity},
               {QStringLiteral("單位"), l.unit},
               {QStringLiteral("附註"), l.note}});
  }
}

std::optional<AssemblyNote> readAssemblyNote(const QString& number) {
  const db::Recordset rows = openConnection(&Session::gConnTrade)
                                 .query(QStringLiteral("SELECT ") + kHeaderColumns + QStringLiteral(" FROM 組拆單 WHERE 編號 = ?"),
                                        {number});
  if (rows.rowCount() == 0) return std::nullopt;
  return noteFrom(rows, 0);
}

// An unknown number and a note without lines both give an empty list; readAssemblyNote tells the
// two apart.
std::vector<AssemblyLine> readAssemblyLines(const QString& number) {
  return linesFrom(openConnection(&Session::gConnTrade)
                       .query(QStringLiteral("SELECT ") + kLineColumns +
                                  QStringLiteral(" FROM 組拆單明細 WHERE 編號 = ? ORDER BY 項次, rowid"),
                              {number}));
}

QStringList assemblyNoteNumbers() {
  const db::Recordset rows = openConnection(&Session::gConnTrade).query(QStringLiteral("SELECT 編號 FROM 組拆單 ORDER BY 編號"));
  QStringList numbers;
  for (int i = 0; i < rows.rowCount(); ++i) numbers << rows.value(i, 0).toString();
  return numbers;
}

}  // namespace ganu::production
