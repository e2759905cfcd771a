#pragma once
#include <QString>
#include <functional>
#include <vector>

#include "ganu/documents/LineImportDialog.h"

namespace grid {
class FlexGrid;
}

namespace ganu::sales::conversions {

// What the line imports share (open order lines into a delivery note, delivery lines into a sales return): the
// caller's grid (property targetGrid) written from its current row on, a row appended whenever the last one is
// written; the customer (property customer, set last) whose lines are listed; a click toggling a row's mark with
// the count in the caption; ALShakeDod 1 after lines were written.
class GridImportDialog : public documents::LineImportDialog {
  Q_OBJECT
  Q_PROPERTY(int ALShakeDod MEMBER ALShakeDod)
  Q_PROPERTY(QObject* targetGrid READ targetGrid WRITE setTargetGrid)
  Q_PROPERTY(QString customer READ customer WRITE setCustomer)

 public:
  GridImportDialog(const QString& countCaption, documents::ColumnWidthSetting widths, QWidget* parent);
  ~GridImportDialog() override;

  int ALShakeDod = 0;
  QObject* targetGrid() const;
  void setTargetGrid(QObject* grid);
  QString customer() const { return customer_; }
  // Lists the customer's lines: before the dialog is on screen as its opening read, afterwards as a list read again.
  void setCustomer(const QString& code);
  // A click on a listed row: toggles its mark.
  void toggleRow(int row);


 protected:
  virtual void listLines() = 0;
  // Runs the reading of the lines: at the opening (setCustomer) as the opening read, whose failure the opening
  // reports before the dialog does not open; afterwards (a list read again) with its failure shown (runShowingErrors).
  // False when it failed.
  bool readLines(const std::function<void()>& read);
  virtual int listedCount() const = 0;
  void showCount(int count);
  grid::FlexGrid* target() const { return target_; }

  // The list's clicks and edits: a click toggles a row's mark; columns `editFrom` to `editTo` may be typed in, the
  // quantity and the price read as every number cell reads them, and after an edit the quantity is rewritten with
  // its amount (price × quantity).
  void wireList(int editFrom, int editTo, int quantityCol, int priceCol, int amountCol);
  // After the columns are laid out: the document number and date merge, the stock column hides when no stock is
  // shown, and the list takes typing.
  void finishLayout(int stockCol);
  // After the lines are listed: the count in the caption, the marks red, the cells the user may type blue.
  void finishListing(int count, int editFrom, int editTo);

  // The marked rows, top to bottom; none: the refusal shown.
  std::vector<int> markedPicks() const;
  // The caller's row the writing starts at (row 1 when its header row is current).
  int firstTargetRow();
  // Whether a row of the caller's grid stays as it is when `count` rows are written from `first`.
  static bool keptRow(int row, int first, int count) { return row < first || row >= first + count; }
  // Writes each pick with `write(targetRow, pick)` from `first` on, then closes with ALShakeDod 1.
  void writeAndClose(int first, const std::vector<int>& picks, const std::function<void(int, int)>& write);
  // After the lines were written, before the dialog closes: the dialog's own answers to its caller.
  virtual void linesWritten() {}

 private:
  QString countCaption_;
  grid::FlexGrid* target_ = nullptr;
  QString customer_;
};

}  // namespace ganu::sales::conversions
