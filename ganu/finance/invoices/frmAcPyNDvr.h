#pragma once
#include <QDialog>
#include <QString>
#include <array>
#include <vector>

#include "ganu/finance/invoices/DeliveryInvoicing.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace grid {
class FlexGrid;
}

namespace ganu::finance::invoices {

// The deliveries of the invoice's buyer "出貨資料": the delivery lines of a period (of one product when one is
// given) with what was delivered, invoiced (已開) and not invoiced (未開), and on request the product's yearly
// purchased, invoiced and remaining quantities. While the invoice is being added or edited, a click marks or
// unmarks a line ("●", at most the lines one invoice form lists) and OK hands the marked lines back.
class frmAcPyNDvr : public QDialog {
  Q_OBJECT

 public:
  frmAcPyNDvr(const QString& customer, const QString& editMode, QWidget* parent = nullptr);

  // The grid's columns: the mark ("●" on a chosen line, "*" on a summary row), then the delivery line's.
  enum Column {
    kMark = 0, kDate, kDeliveryNo, kCode, kName, kQuantity, kUnit, kPrice, kAmount, kInvoiceNo, kInvoiceDate,
    kColumnCount
  };

  QString pCusDvrNa;  // the buyer's customer code
  QString pEditMode;  // the invoice window's mode text; "" lists only
  double pALPyAm = 0;  // the amount of the lines OK handed back
  // The lines OK handed back, in the order listed.
  std::vector<DeliveryLine> chosenLines;

  std::array<QLineEdit*, 2> MBox_Imp{};  // the period
  std::array<QPushButton*, 2> Cmd_Date{};
  QLineEdit* Txt;  // product code
  QPushButton* Cmd_AcPyn;
  QLabel* Lab;     // the picked product's name
  QCheckBox* Chk;  // "查詢品項時，顯示年度數量"
  QPushButton* Cmd_RestView;
  grid::FlexGrid* fa;
  QLabel* Lab3;    // the chosen amount
  QPushButton* Cmd_Ok;
  QPushButton* Cmd_Cancel;

  // Lists the lines of the period (the marks start empty).
  void LoadCustomerDeliveryLines();
  // A click on grid row `row`: marks or unmarks it.
  void chooseLine(int row);
  int chosenCount() const { return chosenCount_; }
  int lineLimit() const { return lineLimit_; }
  const DeliveryListing& listing() const { return listing_; }

 protected:
  void done(int result) override;

 private:
  void layoutGrid();
  void showChoice();
  DeliveryListing listing_;
  int chosenCount_ = 0;
  double chosenAmount_ = 0;
  int lineLimit_ = 10;
  int firstSummaryRow_ = 0;
};

}  // namespace ganu::finance::invoices
