#pragma once
#include <QString>
#include <optional>
#include <vector>

#include "ganu/core/BomExplosion.h"
#include "ganu/core/StockPosting.h"

// The assembly and disassembly notes (組拆單, the lines in 組拆單明細, both in the trade-document file) and the
// stock they move. A note whose 狀況 is set (the box "入庫") has moved stock: assembling adds the note quantity
// to the product and takes the components out, disassembling does the reverse.
//
// What a line moves is decided by the line's own code (品號) and level (層級) as stored with it, never by its
// row or its text, so sorting the lines or a third component level cannot move the wrong stock: the product line
// (level 1) takes the note's sign; a component takes the other sign when it is a leaf of the listed tree; a
// component whose own components are listed below it (its path code 階層 begins theirs) is made and used within
// the note and moves nothing.
//
// Every save and delete is one run over the trade-document and master-data files: the stored note's stock is
// given back as it is read inside the run (so a note edited here and deleted elsewhere is given back once), the
// header and lines are written, and the new stock is posted; a failure anywhere writes nothing. An edit in
// progress moves no stock, so closing the window or cancelling an edit leaves the stock as the stored note has it.

namespace ganu {
class SaveRun;
}

namespace ganu::production {

inline constexpr int kAssemblyFunction = 43;

struct AssemblyNote {
  QString number;       // 編號
  qint32 date = 0;      // 日期
  QString productCode;  // 產品號
  QString productName;  // 產品名
  double quantity = 0;  // 組拆數量
  double finished = 0;  // 完成數量
  QString unit;         // 生產單位
  QString maker;        // 製單員
  QString department;   // 部門
  QString note;         // 備註
  bool assemble = true; // 組拆別: "組" assembles, "拆" takes apart
  bool inStock = false; // 狀況: the note moves stock
};

struct AssemblyLine {
  QString item;         // 品項
  QString code;         // 品號: the product or component the line moves
  int level = 1;        // 層級: 1 the product, 2 a direct component ...
  QString path;         // 階層: the path code of the explosion; empty for a line typed by hand
  std::optional<double> stock;  // 庫存 when the line was made; none for a code 產品 does not hold
  double quantity = 0;  // 數量
  QString unit;         // 單位
  QString note;         // 附註
};

// The lines of a note from an exploded tree (LineTree.h): item text, code, level and path of each row, its stock
// on hand now (none for a code 產品 does not hold), its extended quantity and unit.
std::vector<AssemblyLine> assemblyLinesFromTree(const std::vector<AnalysisRow>& tree);
// The stock a line leaves: the product line's stock plus its quantity when assembling (minus when taking apart),
// a component's the other way; no stock counts as 0.
double stockAfter(const AssemblyLine& line, bool assemble);

// The stock a note moves when posted with `sign` ("+" posts it, "-" gives it back), by each line's code and level.
// A note whose 狀況 is not set moves nothing.
StockPlan assemblyStockPlan(const AssemblyNote& note, const std::vector<AssemblyLine>& lines, Sign sign);
// The first line (index into `lines`) that a posting of the note would move but that names no product: no code can
// be read from its text, or 產品 holds no such code. Posting it would drop its stock without a word, so a note that
// moves stock is not stored with such a line. None when the note moves no stock. The run variant reads 產品 inside
// the caller's run (which holds the master-data file).
std::optional<size_t> lineWithoutProduct(const AssemblyNote& note, const std::vector<AssemblyLine>& lines);
std::optional<size_t> lineWithoutProduct(SaveRun& run, const AssemblyNote& note, const std::vector<AssemblyLine>& lines);
// The refusal of such a line: its line number and item text.
QString lineWithoutProductText(int lineNo, const QString& item);
inline const QString kLineWithoutProductTitle = QStringLiteral("產品不存在");

// Stores a new note (isNew) or an edited one: gives back what the stored note moved, writes header and lines,
// posts the note. 狀況 is stored as the posting's outcome: a note without lines moves nothing and is stored with
// 狀況 unset; a posted note stores 完成數量 = 組拆數量. Returns the note as stored. A new note whose number is
// taken raises the duplicate-key error; an edited note that is no longer stored raises the row-changed error; a
// posting line that names no product (lineWithoutProduct) raises a RuntimeError naming it, and nothing is written.
AssemblyNote saveAssemblyNote(AssemblyNote note, const std::vector<AssemblyLine>& lines, bool isNew);
// Gives back what the stored note moved and deletes it with its lines, in one run. A note that is no longer
// stored raises the row-changed error.
void deleteAssemblyNote(const QString& number);

// Replaces the lines of the note `number` (項次 1, 2, 3 ...) inside a caller's run over the trade-document file:
// for a window whose record base writes the header row and the stock in the same run; no lines removes them.
void writeAssemblyLines(SaveRun& run, const QString& number, const std::vector<AssemblyLine>& lines);

std::optional<AssemblyNote> readAssemblyNote(const QString& number);
std::vector<AssemblyLine> readAssemblyLines(const QString& number);
QStringList assemblyNoteNumbers();

}  // namespace ganu::production
