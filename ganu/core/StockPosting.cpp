/*
 * Turns document lines into lists of stock changes held in memory, and later writes such a list in
 * one save run. Lines pass through the target rule, which picks a product, a variant or nothing;
 * the posting and reversal routines then give the quantity its sign and, for some tables, its base
 * unit, and collect the result in a StockPlan. A posting takes its components from the analysis
 * rows, so the analysis must have run just before it, while reversals read the component rows
 * recorded by an earlier posting. CommitPosting finally writes document, stock and voucher in that
 * order. Session options are read at the moment a routine runs.
 */
#include "ganu/core/StockPosting.h"

#include <QHash>

#include "ganu/core/BomExplosion.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/Lookups.h"
#include "ganu/core/NamedRow.h"
#include "ganu/core/RuntimeError.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "platform/text/CodeKey.h"
#include "platform/text/Numbers.h"

namespace ganu {

namespace {

const QString kSalesTax = QStringLiteral("SalesTax");

// Codes compare as the NOCASE columns compare them: ASCII letters without regard to case.
bool sameCode(const QString& a, const QString& b) {
  // Only A to Z are folded below, one UTF-16 unit to one, so codes of different length can never
  // match. "ab-1" equals "AB-1", while letters outside ASCII must be identical.
  if (a.size() != b.size()) return false;
  for (qsizetype i = 0; i < a.size(); ++i) {
    char16_t x = a[i].unicode(), y = b[i].unicode();
    if (x >= u'A' && x <= u'Z') x += 32;
    if (y >= u'A' && y <= u'Z') y += 32;
    if (x != y) return false;
  }
  return true;
}

QString componentTable(const QString& docTable) { return docTable + QStringLiteral("明細組件"); }

// Callers run this before they build a plan, so a mode outside 0 to 2 raises an error instead of
// falling through the comparisons with Ts that follow.
void requireStockMode(int Ts) {
  if (Ts < 0 || Ts > 2) throw RuntimeError(5, QStringLiteral("程序呼叫或引數不正確"));
}

// Goods receipts and purchase returns convert their line quantities to base units when the unit option is on.
bool convertsUnits(const QString& table) {
  return (table == QStringLiteral("進貨單") || table == QStringLiteral("進退單")) && session().gImpUnitCs == 1;
}

double inBaseUnits(const QString& code, const QString& unit, double quantity) {
  // With a factor of 12, a quantity of 3 becomes 36. A factor of 0 leaves it at 3, since
  // multiplying would wipe out the move.
  const double factor = GetUnitFactor(code, unit);
  return factor != 0 ? quantity * factor : quantity;
}

// The moves with one move per row of 產品 or 產品規格 (in the order of each row's first move), its quantity the
// sum of that row's moves: a document whose components share products updates each product once.
std::vector<StockMove> mergedMoves(const std::vector<StockMove>& moves) {
  std::vector<StockMove> merged;
  merged.reserve(moves.size());
  // Maps a key to a position in `merged`, which keeps the order of first appearance that the hash
  // itself would lose.
  QHash<QString, size_t> index;
  for (const StockMove& m : moves) {
    const QString code = text::codeKey(m.code);
    // The leading letter keeps apart the three figures one code can have: variant stock, defective
    // quantity and product stock. The zero character between code and specification stops pairs
    // such as "A" with "BC" and "AB" with "C" from giving the same key.
    const QString key = m.variant     ? QString(QStringLiteral("v") + code + QChar(0) + text::codeKey(m.spec))
                        : m.defective ? QString(QStringLiteral("d") + code)
                                      : QString(QStringLiteral("p") + code);
    const auto found = index.constFind(key);
    if (found != index.constEnd()) {
      // Moves of -2 and -3 on one product end as a single -5. The merged entry keeps the code as
      // the first move spelled it.
      merged[*found].quantity += m.quantity;
    } else {
      index.insert(key, merged.size());
      merged.push_back(m);
    }
  }
  return merged;
}

}  // namespace

bool IsStockCode(const QString& code) { return !code.isEmpty() && code != kSalesTax; }

bool IsStockLine(const DocLine& line) { return IsStockCode(line.code); }

bool HasSpecMark(const QString& name) {
  const QString& mark = session().gSpecMark;
  // The test for an empty mark is needed because every string contains the empty string, which
  // would turn every line into a specification line.
  return !mark.isEmpty() && name.contains(mark);
}

bool IsSpecLine(const QString& name) { return session().gTradStSpe == 1 && HasSpecMark(name); }

QString GetSpecFromItemName(const QString& name) {
  const QString& mark = session().gSpecMark;
  if (!HasSpecMark(name)) return name;
  // The search runs from the end, so with the mark "#" the name "Cup#red#L" gives "L". A name that
  // ends in the mark gives an empty specification.
  return name.mid(name.lastIndexOf(mark) + mark.size());
}

QString ItemNameWithSpec(const QString& name, const QString& spec) {
  return spec.isEmpty() ? name : QString(name + session().gSpecMark + spec);
}

bool FollowsMarkAlone(const QString& table) {
  return table == QStringLiteral("銷退單") || table == QStringLiteral("進退單") || table == QStringLiteral("委入單");
}

namespace {

// The shared decision behind every target. `markAlone` true ignores gTradStSpe; false lets a
// marked name name a variant only while that option is 1, and otherwise the line falls back to the
// product under the same code.
std::optional<StockTarget> targetOf(const QString& code, const QString& name, bool markAlone) {
  if (!IsStockCode(code)) return std::nullopt;
  if (markAlone ? HasSpecMark(name) : IsSpecLine(name)) return StockTarget{code, GetSpecFromItemName(name), true};
  return StockTarget{code, QString(), false};
}

// Both LineStock overloads share this lookup. They differ only in the table names and in `query`,
// which reads either on the master connection or inside the open run.
template <class Query>
double stockOf(const std::optional<StockTarget>& target, const QString& products, const QString& variants,
               Query&& query) {
  if (!target) return 0;
  if (target->variant)
    return NzNum(query(QStringLiteral("SELECT 庫存 FROM ") + variants + QStringLiteral(" WHERE 編號 = ? AND 規格 = ? LIMIT 1"),
                       db::Params{target->code, target->spec}));
  return NzNum(query(QStringLiteral("SELECT 庫存 FROM ") + products + QStringLiteral(" WHERE 編號 = ? LIMIT 1"),
                     db::Params{target->code}));
}

}  // namespace

std::optional<StockTarget> LineStockTarget(const QString& table, const QString& code, const QString& name) {
  return targetOf(code, name, FollowsMarkAlone(table));
}

double LineStock(const QString& table, const QString& code, const QString& name) {
  db::Connection& master = openConnection(&Session::gConnMaster);
  return stockOf(LineStockTarget(table, code, name), QStringLiteral("產品"), QStringLiteral("產品規格"),
                 [&](const QString& sql, const db::Params& params) { return master.scalar(sql, params); });
}

double LineStock(SaveRun& run, const QString& table, const QString& code, const QString& name) {
  return stockOf(LineStockTarget(table, code, name), run.table(&Session::gConnMaster, QStringLiteral("產品")),
                 run.table(&Session::gConnMaster, QStringLiteral("產品規格")),
                 [&](const QString& sql, const db::Params& params) { return run.scalar(sql, params); });
}

// ---- StockPlan ----

void StockPlan::moveProduct(const QString& code, double quantity) { moves_.push_back({code, {}, false, quantity}); }

void StockPlan::moveVariant(const QString& code, const QString& spec, double quantity) {
  moves_.push_back({code, spec, true, quantity});
}

void StockPlan::move(const StockTarget& target, double quantity) {
  if (target.variant)
    moveVariant(target.code, target.spec, quantity);
  else
    moveProduct(target.code, quantity);
}

void StockPlan::moveDefective(const QString& code, double quantity) {
  moves_.push_back({code, {}, false, quantity, true});
}

void StockPlan::replaceComponents(const QString& docTable, const QString& documentNo, std::vector<ComponentRow> rows) {
  replacements_.push_back({docTable, documentNo, std::move(rows)});
}

void StockPlan::append(const StockPlan& other) {
  moves_.insert(moves_.end(), other.moves_.begin(), other.moves_.end());
  replacements_.insert(replacements_.end(), other.replacements_.begin(), other.replacements_.end());
}

double StockPlan::pendingProductStock(const QString& code) const {
  double sum = 0;
  // Variant and defective moves are left out because they change other figures than the product's
  // own 庫存. With product moves of +5 and -2 and a defective move of +4 on one code, the sum is 3.
  for (const StockMove& m : moves_)
    if (!m.variant && !m.defective && sameCode(m.code, code)) sum += m.quantity;
  return sum;
}

std::vector<ConnectionMember> StockPlan::files() const {
  std::vector<ConnectionMember> files;
  // A plan without moves does not ask for the master-data file, matching write(), which touches
  // the product tables only when there are moves.
  if (!moves_.empty()) addFile(files, &Session::gConnMaster);
  for (const Replacement& r : replacements_) addFile(files, docTableConnection(r.docTable));
  return files;
}

void StockPlan::write(SaveRun& run) const {
  if (!moves_.empty()) {
    const QString products = run.table(&Session::gConnMaster, QStringLiteral("產品"));
    const QString variants = run.table(&Session::gConnMaster, QStringLiteral("產品規格"));
    // The new figure is computed in SQL from the stored one, so the plan holds differences and
    // never absolute stock. IFNULL is needed because NULL plus a number stays NULL, and the move
    // would be lost.
    db::Statement product = run.prepare(QStringLiteral("UPDATE ") + products +
                                        QStringLiteral(" SET 庫存 = IFNULL(庫存, 0) + ? WHERE 編號 = ?"));
    db::Statement variant = run.prepare(QStringLiteral("UPDATE ") + variants +
                                        QStringLiteral(" SET 庫存 = IFNULL(庫存, 0) + ? WHERE 編號 = ? AND 規格 = ?"));
    db::Statement defective = run.prepare(QStringLiteral("UPDATE ") + products +
                                          QStringLiteral(" SET 不堪品量 = IFNULL(不堪品量, 0) + ? WHERE 編號 = ?"));
    // The three statements are prepared once and bound again for each merged move.
    for (const StockMove& m : mergedMoves(moves_)) {
      db::Statement& update = m.variant ? variant : m.defective ? defective : product;
      update.bind(1, m.quantity);
      update.bind(2, m.code);
      // Only the variant statement has a third parameter.
      if (m.variant) update.bind(3, m.spec);
      update.run();
    }
  }
  for (const Replacement& r : replacements_) {
    const QString table = run.table(docTableConnection(r.docTable), componentTable(r.docTable));
    // The old rows go first, so an empty replacement simply leaves the document without component
    // rows. If a plan replaces the same document twice, the later replacement wins.
    run.execute(QStringLiteral("DELETE FROM ") + table + QStringLiteral(" WHERE 編號 = ?"), {r.documentNo});
    if (r.rows.empty()) continue;
    std::vector<NamedValues> rows;
    rows.reserve(r.rows.size());
    int item = 0;
    for (const ComponentRow& c : r.rows)
      rows.push_back({{QStringLiteral("編號"), r.documentNo},
                      {QStringLiteral("階層"), c.path},
                      {QStringLiteral("品號"), c.code},
                      {QStringLiteral("數量"), c.quantity},
                      {QStringLiteral("項次"), ++item}});
    insertRows(run, table, rows);
  }
}

// ---- Routines ----

void UpdateStock(StockPlan& plan, Sign sign, double quantity, const QString& code, const QString& name) {
  // Passing true makes the mark alone decide, so this routine needs no table name. A line without
  // a target adds nothing to the plan.
  if (const std::optional<StockTarget> target = targetOf(code, name, true))
    plan.move(*target, signedQuantity(sign, quantity));
}

void PostLineStock(StockPlan& plan, Sign sign, double quantity, const QString& table, const QString& code,
                   const QString& name) {
  if (const std::optional<StockTarget> target = LineStockTarget(table, code, name))
    plan.move(*target, signedQuantity(sign, quantity));
}

StockPlan PostDocStockFromAnalysis(const LineSource& lines, Sign sign, const QString& table, int Ts,
                                   const QString& documentNo) {
  requireStockMode(Ts);
  StockPlan plan;
  // The lines the analysis took, to be matched by its roots.
  std::vector<DocLine> taken;
  for (int i = 0; i < lines.lineCount(); ++i) {
    const DocLine line = lines.line(i);
    if (!IsStockLine(line)) continue;
    // Specification lines are moved here for every Ts and kept out of `taken`, because the
    // analysis gives them no root row.
    if (IsSpecLine(line.name))
      plan.moveVariant(line.code, GetSpecFromItemName(line.name), signedQuantity(sign, line.quantity));
    else
      taken.push_back(line);
  }

  const std::vector<AnalysisRow> rows = bom::readAnalysis();
  size_t root = 0;
  for (const AnalysisRow& row : rows) {
    if (row.level != 1) continue;
    // Roots and taken lines must agree one by one in order, code and exact quantity. For lines A 2
    // and B 3 the roots must read A 2, B 3. The size test comes first so that a surplus root is
    // refused before `taken` is indexed.
    if (root >= taken.size() || row.code != taken[root].code || row.a4 != taken[root].quantity)
      throw RuntimeError(5, QStringLiteral("產品分析不是本單據的分析結果"));
    ++root;
  }
  // Catches the opposite case, an analysis with fewer roots than the document has lines.
  if (root != taken.size()) throw RuntimeError(5, QStringLiteral("產品分析不是本單據的分析結果"));

  const bool convert = convertsUnits(table);
  std::vector<ComponentRow> recorded;
  for (const AnalysisRow& row : rows) {
    const bool isLine = row.level == 1;
    // Level 1 rows are the lines and deeper rows their components, so mode 0 skips the components,
    // mode 1 skips the lines and mode 2 keeps both.
    if ((Ts == 0 && !isLine) || (Ts == 1 && isLine)) continue;
    const double quantity = isLine && convert ? inBaseUnits(row.code, row.unit, row.a4) : row.a4;
    plan.moveProduct(row.code, signedQuantity(sign, quantity));
    // The quantity is recorded without the sign. A posting with Minus and a component quantity of
    // 6 moves -6 and records 6, and a later reversal with Plus adds the 6 back.
    if (!isLine) recorded.push_back({row.path, row.code, row.a4});
  }
  // Done in mode 0 as well, where `recorded` is empty, so that component rows left from an earlier
  // save in another mode are removed.
  plan.replaceComponents(table, documentNo, std::move(recorded));
  return plan;
}

StockPlan PostGridStock(const LineSource& lines, Sign sign, const QString& table, int Ts,
                        const QString& documentNo) {
  requireStockMode(Ts);
  StockPlan plan;
  const bool convert = convertsUnits(table);
  for (int i = 0; i < lines.lineCount(); ++i) {
    const DocLine line = lines.line(i);
    const std::optional<StockTarget> target = LineStockTarget(table, line.code, line.name);
    if (!target) continue;
    if (target->variant) {
      // A variant moves in every mode and in the line's own quantity; only product lines are
      // converted to base units.
      plan.move(*target, signedQuantity(sign, line.quantity));
    } else if (Ts != 1) {
      const double quantity = convert ? inBaseUnits(line.code, line.unit, line.quantity) : line.quantity;
      plan.moveProduct(line.code, signedQuantity(sign, quantity));
    }
  }
  // The rows are read now, when the plan is made, so this must run before a new posting replaces
  // the document's component rows.
  if (Ts != 0) {
    const db::Recordset components = docTableDb(table).query(
        QStringLiteral("SELECT 品號, 數量 FROM ") + db::quoteId(componentTable(table)) +
            QStringLiteral(" WHERE 編號 = ? ORDER BY 項次"),
        {documentNo});
    for (const auto& c : components.rows()) plan.moveProduct(NzStr(c[0]), signedQuantity(sign, NzNum(c[1])));
  }
  return plan;
}

namespace {

// The stored document's posting: its lines (`lines`, given; or, unset, read as stored) and its recorded components,
// as its flags say.
StockPlan repostStored(const QString& documentNo, Sign sign, const QString& table,
                       const std::vector<StoredDocLine>* given) {
  StockPlan plan;
  db::Connection& db = docTableDb(table);
  // What says that the stored document moved stock, and its stock mode: an outsourced delivery moves the
  // material sent with the job (帶料) in its own mode; an outsourced receipt what its window posted (狀況), products
  // only, as a purchase return its lines; every other document its 狀況 in its mode.
  QString flags = QStringLiteral("狀況, Ts");
  if (table == QStringLiteral("委出單")) flags = QStringLiteral("帶料, Ts");
  else if (table == QStringLiteral("委入單") || table == QStringLiteral("進退單")) flags = QStringLiteral("狀況, 0");
  const db::Recordset header = db.query(
      QStringLiteral("SELECT ") + flags +
          QStringLiteral(" FROM ") + db::quoteId(table) + QStringLiteral(" WHERE 編號 = ? LIMIT 1"),
      {documentNo});
  // A document that is not stored and one whose flag is 0 both give the empty plan, so callers
  // need not check first.
  if (header.isEmpty() || NzNum(header.value(0, 0)) == 0) return plan;
  const int mode = text::clampToInt<int>(NzNum(header.value(0, 1)));

  // Goods receipts and returns take their stored lines in base units as their posting and their delete do; other documents
  // take the stored quantities as they are.
  const bool convert = convertsUnits(table);
  // Declared outside the block because `given` points to it in the loop further down.
  std::vector<StoredDocLine> read;
  if (!given) {
    const db::Recordset lines =
        db.query(QStringLiteral("SELECT 品號, 品名, 數量") + (convert ? QStringLiteral(", 單位") : QString()) +
                     QStringLiteral(" FROM ") + db::quoteId(table + QStringLiteral("明細")) +
                     QStringLiteral(" WHERE 編號 = ? ORDER BY 項次"),
                 {documentNo});
    // The unit is the fourth column and is selected only when converting, so l[3] may be read only
    // under the same condition.
    for (const auto& l : lines.rows())
      read.push_back({NzStr(l[0]), NzStr(l[1]), NzNum(l[2]), convert ? NzStr(l[3]) : QString()});
    given = &read;
  }
  for (const StoredDocLine& l : *given) {
    const std::optional<StockTarget> target = LineStockTarget(table, l.code, l.name);
    if (!target) continue;
    if (target->variant)
      plan.move(*target, signedQuantity(sign, l.quantity));
    else if (mode == 0 || mode == 2)
      plan.moveProduct(l.code, signedQuantity(sign, convert ? inBaseUnits(l.code, l.unit, l.quantity) : l.quantity));
  }
  // Where the header query selected a constant 0 as mode, this part is never reached. A stored
  // mode outside 0 to 2 raises no error here: it moves the variants alone.
  if (mode == 1 || mode == 2) {
    const db::Recordset components = db.query(QStringLiteral("SELECT 品號, 數量 FROM ") +
                                                   db::quoteId(componentTable(table)) +
                                                   QStringLiteral(" WHERE 編號 = ? ORDER BY 項次"),
                                               {documentNo});
    for (const auto& c : components.rows()) plan.moveProduct(NzStr(c[0]), signedQuantity(sign, NzNum(c[1])));
  }
  return plan;
}

}  // namespace

StockPlan RepostStoredDocStock(const QString& documentNo, Sign sign, const QString& table) {
  return repostStored(documentNo, sign, table, nullptr);
}

StockPlan RepostStoredDocStock(const QString& documentNo, Sign sign, const QString& table,
                               const std::vector<StoredDocLine>& lines) {
  return repostStored(documentNo, sign, table, &lines);
}

bool CommitPosting(const Posting& posting, QString* voucherNo) {
  // Cleared at the start and set only after the run has returned, so a failed posting leaves the
  // caller with an empty number.
  if (voucherNo) voucherNo->clear();
  return runShowingErrors([&] {
    const ConnectionMember home =
        posting.documentTable.isEmpty() ? &Session::gConnMaster : docTableConnection(posting.documentTable);
    // The run is given its files up front: those the document names, those the stock plan needs
    // and, when the voucher is to be written, the accounting file. A new kind of write in the run
    // below needs its file added here too.
    std::vector<ConnectionMember> others = posting.documentFiles;
    for (ConnectionMember f : posting.stock.files()) addFile(others, f);
    if (posting.voucher && posting.voucher->write) addFile(others, &Session::gConnAcct);
    const QString number = inSaveRun(home, others, [&](SaveRun& run) {
      if (posting.writeDocument) posting.writeDocument(run);
      posting.stock.write(run);
      return posting.voucher ? WriteVoucher(run, *posting.voucher) : QString();
    });
    if (voucherNo) *voucherNo = number;
  });
}

}  // namespace ganu
