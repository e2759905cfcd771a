#pragma once
#include <QString>
#include <memory>
#include <vector>

#include "ganu/core/LineSource.h"

// The shortage analysis of a document's lines before it is saved, and the question it asks through the shortage
// dialog.

namespace ganu {

class StockPlan;

// The shortage dialog "產品分析 - ...", which lives with the delivery notes above the common services. It lists
// the rows of 產品分析 and, opened from a save, returns the user's decision. The members keep their values from
// one opening to the next, as the dialog's own members do.
class ShortageDialog {
 public:
  virtual ~ShortageDialog() = default;
  // The document kind letter ("出", "進", "訂", "委"); "訂" shows and hands over the manufacturing-order texts.
  virtual void setKind(const QString& kindLetter) = 0;
  // The stock-mode text shown after "產品分析 - " in the caption (StockModeText).
  virtual void setStockModeText(const QString& text) = 0;
  // Shows the dialog modally over the first `rowCount` rows of 產品分析. `ksMode` 1: opened from a save (OK and
  // "強制出貨(&D)" offered); 0: analysis only ("不足量轉單" offered). Returns 0 for cancel or the close box, 1 for
  // OK, 2 for "強制出貨(&D)".
  virtual int showModal(int ksMode, int rowCount) = 0;
};

// The registered dialog; null when none is registered (a question that would show it gets the answer 0).
std::shared_ptr<ShortageDialog> shortageDialog();
// Registers the dialog; returns the one registered before.
std::shared_ptr<ShortageDialog> setShortageDialog(std::shared_ptr<ShortageDialog> dialog);

class ShortageDialogScope {
 public:
  explicit ShortageDialogScope(std::shared_ptr<ShortageDialog> d) : previous_(setShortageDialog(std::move(d))) {}
  ~ShortageDialogScope() { setShortageDialog(std::move(previous_)); }
  ShortageDialogScope(const ShortageDialogScope&) = delete;
  ShortageDialogScope& operator=(const ShortageDialogScope&) = delete;

 private:
  std::shared_ptr<ShortageDialog> previous_;
};

// The text of a stock mode (Ts): 0 "僅增減交易產品，不增減組成件", 1 "不增減交易產品，僅增減組成件",
// 2 "交易產品與組成件同時增減"; "" for any other value.
QString StockModeText(int stockMode);

// Analyses a document's lines and writes the result into 產品分析, as the stock posting of the save that follows
// will post it.
//
// Lines taken: a code that is neither empty nor "SalesTax", and not a specification line (gTradStSpe 1 and the
// specification mark in the name; the posting moves those itself). A line gives a root row: A3 its stock, A4
// its quantity, A5 its shortage (stock modes 0 and 2: minus its new stock when that is below 0; mode 1: 0), A8
// the product's class, A10 its unit, A11 its order text for kind "訂". With stock mode 1 or 2 and gPrtLevel 2 or
// more the roots are exploded: a component row carries its stock (產品, plus `pending`: stock the document's
// edit took back but has not written yet), the required quantity (parent's required quantity x 組成量) and the
// shortage (required - stock when the stock is below it; 0 for kind "進"). A product the document takes out more
// than once (on several lines, or on a line and among components) is short by what the whole document needs of
// it: each later use shows, in order of the dialog's list, the stock left after the earlier ones and the shortage
// of that use, so the shortages of its rows add up to the product's whole shortage. Quantities are taken in the line's unit, as the line source gives them: the
// outsourcing windows hand their lines over with GridColumns::outsourcing() (quantity from their quantity column,
// no stock or new-stock column), wrapped in StoredStockLines, which gives each line the stock stored for it.
//
// `messageMode`: 0 never shows the dialog, 1 shows it when something is short, 2 always. Result: 2 when nothing
// is short or no line was taken (then 產品分析 is emptied and no dialog shown); otherwise 0 when something is short
// and no dialog is shown; with the dialog, its answer (0 stop, 1 save without moving stock, 2 save and move).
// `ksMode` goes to the dialog. A database error, a level count outside 1 to 9 or a stock mode outside 0 to 2 is
// shown as "number description" titled "錯誤" and gives 0.
// `shortFound`, when given, tells a shortage apart from a failure when no dialog answered (message mode 0).
// The lines of a window whose grid shows no stock (the outsourcing windows): each line carries the stock stored
// now for its product (產品.庫存, plus what `pending` gives back) or its specification variant (產品規格.庫存), and the
// stock left after its quantity, so that the analysis judges the lines against the stock they draw on. Read once,
// when made.
class StoredStockLines : public LineSource {
 public:
  explicit StoredStockLines(const LineSource& lines, const StockPlan* pending = nullptr);
  int lineCount() const override { return int(lines_.size()); }
  DocLine line(int index) const override { return lines_.at(size_t(index)); }

 private:
  std::vector<DocLine> lines_;
};

int AnalyzeStockShortage(const LineSource& lines, int messageMode, int stockMode, int ksMode,
                         const QString& kindLetter, const StockPlan* pending = nullptr, bool* shortFound = nullptr);

}  // namespace ganu
