#pragma once
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "ganu/core/DocTables.h"
#include "ganu/core/LineSource.h"
#include "ganu/core/VoucherPosting.h"

// The stock engine. Stock is the column 庫存 of a product row (產品) and of a specification variant (產品規格, the
// pair 編號 and 規格); a document changes these figures in place when it is saved and changes them back, by the
// same quantities, when it is edited, deleted or replaced. Its stock mode Ts says what moves: 0 its lines, 1 the
// components of its lines (exploded by the shortage analysis), 2 both. The component quantities a posting moved
// are recorded per document in the table named after its header table with 明細組件 appended (出貨單明細組件:
// 編號 document number, 階層 path code, 品號 component, 數量 quantity moved, 項次 1, 2, 3 ...), in the file of the
// header table, so that every reversal reads what was moved instead of exploding a bill of materials that may
// have changed since.
//
// Line kinds: the tax line (code "SalesTax") and a line without a code never move. A specification line moves
// the variant named after the last specification mark gSpecMark and is never exploded; every other line is a
// product line. Which lines are specification lines depends on the document (LineStockTarget): the documents
// that move their lines one by one (sales returns, purchase returns, outsourced receipts) follow the mark alone;
// every other document follows it only while specification stock gTradStSpe is 1.
//
// The routines only compute: each gives a StockPlan, the moves and component rows it would write. A plan is
// written by its write() inside a SaveRun together with everything else the save writes, so that the document,
// its stock, its component rows and its voucher are stored all together or not at all. A document window keeps
// the give-back of the document it edits (PostGridStock with the opposite sign at edit start) as a plan in
// memory and writes it with the save; cancelling the edit writes nothing.

namespace ganu {

class SaveRun;

// "+" adds to stock (documents that bring stock in), "-" takes from it.
enum class Sign { Plus, Minus };
inline Sign opposite(Sign s) { return s == Sign::Plus ? Sign::Minus : Sign::Plus; }
inline double signedQuantity(Sign s, double quantity) { return s == Sign::Plus ? quantity : -quantity; }

// A line that can move stock: its code is neither empty nor "SalesTax". The conversions offer only such lines.
bool IsStockCode(const QString& code);
bool IsStockLine(const DocLine& line);
// The name holds the specification mark (an empty mark marks nothing).
bool HasSpecMark(const QString& name);
// A specification line of the posting: HasSpecMark and gTradStSpe is 1.
bool IsSpecLine(const QString& name);
// The specification of a line name: the text after the last specification mark; the name itself without one.
QString GetSpecFromItemName(const QString& name);
// A line name for a product and one of its specifications: the name, the mark and the specification; the name
// alone when the specification is empty (a mark with nothing after it would name a variant that is not there).
QString ItemNameWithSpec(const QString& name, const QString& spec);

// What one line moves: a product's 庫存, or a variant's (the pair 編號, 規格).
struct StockTarget {
  QString code;
  QString spec;  // the variant's specification; only for a variant
  bool variant = false;
};
// Whether the documents of `table` move their lines one by one by the mark alone (銷退單, 進退單, 委入單),
// whatever gTradStSpe says.
bool FollowsMarkAlone(const QString& table);
// The one rule of what a line of a document of `table` moves: nothing for "SalesTax" or an empty code; the
// variant for a specification line of that document (the mark, and gTradStSpe 1 unless FollowsMarkAlone); else
// the product. Every posting, reversal and conversion decides by it, so that what a document moved is what its
// edit, delete or replacement gives back.
std::optional<StockTarget> LineStockTarget(const QString& table, const QString& code, const QString& name);
// The stock on hand a line shows (its 庫存 column): that of its target, 0 when it has none or none is stored.
// Read on the master-data file, or inside `run` (which holds it) so that the run's own moves count.
double LineStock(const QString& table, const QString& code, const QString& name);
double LineStock(SaveRun& run, const QString& table, const QString& code, const QString& name);

struct StockMove {
  QString code;
  QString spec;          // the variant's specification; only for a variant
  bool variant = false;
  double quantity = 0;   // added to stock; negative takes stock out
  bool defective = false;  // moves the product's defective quantity 不堪品量 instead of its stock
  friend bool operator==(const StockMove&, const StockMove&) = default;
};

// A component row of a document's T明細組件.
struct ComponentRow {
  QString path;      // 階層
  QString code;      // 品號
  double quantity;   // 數量, the quantity moved
};

class StockPlan {
 public:
  void moveProduct(const QString& code, double quantity);
  void moveVariant(const QString& code, const QString& spec, double quantity);
  void move(const StockTarget& target, double quantity);
  // The defective quantity 不堪品量 of a product row (defective goods are counted apart from the stock).
  void moveDefective(const QString& code, double quantity);
  // Replaces the document's recorded component rows by `rows` (numbered 項次 1, 2, 3 ...); none removes them.
  void replaceComponents(const QString& docTable, const QString& documentNo, std::vector<ComponentRow> rows);
  // The plan's moves and replacements followed by those of `other`.
  void append(const StockPlan& other);

  const std::vector<StockMove>& moves() const { return moves_; }
  // The sum of the plan's moves of a product's own stock (codes compare as 產品 compares them).
  double pendingProductStock(const QString& code) const;
  // The files write() needs: the master-data file, and the file of each document whose components it records.
  std::vector<ConnectionMember> files() const;
  // Writes every move (one in-place update of 庫存, or 不堪品量 for a defective move, each; a code or variant that
  // does not exist changes nothing)
  // and every replacement of component rows.
  void write(SaveRun& run) const;

 private:
  struct Replacement {
    QString docTable;
    QString documentNo;
    std::vector<ComponentRow> rows;
  };
  std::vector<StockMove> moves_;
  std::vector<Replacement> replacements_;
};

// Moves one line of a document that moves its lines one by one: nothing for "SalesTax" or an empty code; a name
// with the specification mark moves the variant (whatever gTradStSpe says); otherwise the product. Callers
// convert units before.
void UpdateStock(StockPlan& plan, Sign sign, double quantity, const QString& code, const QString& name);

// Moves one line of a document of `table` as its posting and its reversal (PostGridStock, RepostStoredDocStock)
// move it, by LineStockTarget, without unit conversion. For conversions that write lines of a document another
// window later reverses.
void PostLineStock(StockPlan& plan, Sign sign, double quantity, const QString& table, const QString& code,
                   const QString& name);

// The posting of a save, right after AnalyzeStockShortage ran on the same lines with the same Ts: the
// specification lines' variants, and from 產品分析 the lines (Ts 0), the components (Ts 1) or both (Ts 2); the
// document's component rows are replaced by the components moved. Line quantities of a goods receipt (進貨單)
// or a purchase return (進退單) are converted to base units by GetUnitFactor when gImpUnitCs is 1 (a factor of 0 converts nothing); recorded
// component quantities never are. An analysis whose lines are not the document's lines (another explosion ran
// in between) raises RuntimeError 5, so that nothing is posted that the reversal could not undo.
StockPlan PostDocStockFromAnalysis(const LineSource& lines, Sign sign, const QString& table, int Ts,
                                   const QString& documentNo);

// The lines (by LineStockTarget: a specification line's variant always, another line's product for Ts 0 and 2,
// with the goods-receipt conversion) and, for Ts 1 and 2, the document's recorded component rows, which stay as
// they are. Reverses a posting with the opposite sign (edit start, delete).
StockPlan PostGridStock(const LineSource& lines, Sign sign, const QString& table, int Ts,
                        const QString& documentNo);

// A stored document, read by its number: nothing when it does not exist or does not move stock (狀況; 帶料 of
// 委出單; 狀況 of 委入單, whose mode is 0); its stored lines (a goods receipt's product lines in base units under the same rule as
// its posting, so that the conversions undo what the receipt moved; other quantities as stored) and, for modes 1
// and 2, its recorded components. Errors are raised to the caller's run, which then fails whole.
StockPlan RepostStoredDocStock(const QString& documentNo, Sign sign, const QString& table);

// A stored line of a document as its posting reads it.
struct StoredDocLine {
  QString code;  // 品號
  QString name;  // 品名
  double quantity = 0;  // 數量
  QString unit;  // 單位
};
// The same posting from the document's lines as the caller knows them stored, in line order (read inside its run, or
// found stored as it read them there): its flags and its recorded components are read as stored.
StockPlan RepostStoredDocStock(const QString& documentNo, Sign sign, const QString& table,
                               const std::vector<StoredDocLine>& lines);

// Everything one save of a document writes, prepared before the run: every question has been asked.
struct Posting {
  QString documentTable;                          // the run starts on its file; empty: the master-data file
  std::function<void(SaveRun&)> writeDocument;    // the document's own rows (may be empty)
  std::vector<ConnectionMember> documentFiles;    // further files writeDocument writes
  StockPlan stock;
  std::optional<VoucherPlan> voucher;
};

// Writes a posting in one run: the document's rows, the stock plan, the voucher. True when committed. On any
// failure everything is rolled back and the error is shown as "number description" titled "錯誤". Called while
// a run is open (from a window's save), the posting joins that run and a failure is raised to its owner instead.
// `voucherNo` receives the number of the voucher written ("" when none).
bool CommitPosting(const Posting& posting, QString* voucherNo = nullptr);

}  // namespace ganu
