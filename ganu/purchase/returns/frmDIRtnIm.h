#pragma once
#include <array>
#include <vector>

#include "ganu/documents/LineImportDialog.h"
#include "ganu/purchase/returns/ReceiptLineImport.h"

class QLineEdit;
class QPushButton;
class QToolButton;

namespace ganu::purchase::returns {

// "進貨單轉入作業": the lines of the return's supplier's goods receipts within a period (by default the last 90
// days) and, with a filter, of the receipts whose number holds it. A click marks or unmarks a line ("●"); the
// quantity to return, the unit and the unit price can be typed, the amount following them. OK writes the marked
// lines into the return's grid (property targetGrid) from its current row on and sets ALShakeDod to 1; the
// supplier is the property customer. The receipts are only read.
class frmDIRtnIm : public documents::LineImportDialog {
  Q_OBJECT
  Q_PROPERTY(int ALShakeDod MEMBER ALShakeDod)
  Q_PROPERTY(QObject* targetGrid READ targetGrid WRITE setTargetGrid)
  Q_PROPERTY(QString customer MEMBER supplier_)

 public:
  explicit frmDIRtnIm(QWidget* parent = nullptr);
  ~frmDIRtnIm() override;

  // List columns.
  static constexpr int kMark = 0, kReceipt = 1, kDate = 2, kCode = 3, kName = 4, kStock = 5, kReceived = 6,
                       kQuantity = 7, kUnit = 8, kPrice = 9, kAmount = 10, kLink = 11, kLineNo = 12;

  int ALShakeDod = 0;
  QObject* targetGrid() const;
  void setTargetGrid(QObject* grid);

  std::array<QLineEdit*, 2> MBox_Imp{};  // period from, to
  std::array<QToolButton*, 2> Cmd_Date{};
  QLineEdit* Txt = nullptr;  // receipt-number filter
  QPushButton* Cmd_RestView = nullptr;
  QPushButton* Cmd_Ok = nullptr;
  QPushButton* Cmd_Cancel = nullptr;

  void LayOutReceiptLineGrid();
  void LoadReceiptLines();
  // A click on a listed line: its mark changes and the caption counts the marked lines.
  void toggleLine(int row);
  void pickDate(int index);
  void confirm();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void lineEdited(int row);
  std::vector<PurchaseReturnLine> markedLines() const;
  grid::FlexGrid* target_ = nullptr;
  QString supplier_;
  bool listed_ = false;
};

}  // namespace ganu::purchase::returns
