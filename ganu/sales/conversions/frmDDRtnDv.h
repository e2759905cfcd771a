#pragma once
#include <array>
#include <vector>

#include "ganu/sales/conversions/GridImportDialog.h"
#include "ganu/sales/returns/DeliveryImport.h"

class QLineEdit;
class QPushButton;

namespace grid {
class FlexGrid;
}

namespace ganu::sales::conversions {

// "出貨資料轉入作業": the customer's delivery lines of a date range (the last 90 days at first), optionally of the
// notes whose number holds a text, to mark and take into the sales return's grid (property targetGrid) from its
// current row on, each naming its delivery. A click toggles a row's mark; the quantity to return, the unit and the
// price can be typed. OK refuses taking back more than a delivery delivered; ALShakeDod reads 1 after writing.
class frmDDRtnDv : public GridImportDialog {
  Q_OBJECT
  Q_PROPERTY(QString documentNo MEMBER documentNo)

 public:
  explicit frmDDRtnDv(QWidget* parent = nullptr);
  ~frmDDRtnDv() override;

  QString documentNo;  // the return being edited, whose stored lines are in its grid
  // Cmd_RestView: lays the grid out again and lists with the filters as they now stand.
  void reload();
  void takeLines();

  QLineEdit* Txt = nullptr;               // the delivery-number filter
  std::array<QLineEdit*, 2> MBox_Imp{};   // first and last date
  static constexpr size_t kFirstDate = 0, kLastDate = 1;
  std::array<QPushButton*, 2> Cmd_Date{};
  QPushButton* Cmd_RestView = nullptr;
  QPushButton* Cmd_Ok = nullptr;
  QPushButton* Cmd_Cancel = nullptr;

 protected:
  void listLines() override { reload(); }
  int listedCount() const override { return int(listed_.size()); }

 private:
  void layoutGrid();
  void pickDate(int box);

  std::vector<returns::DeliveredLine> listed_;
};

}  // namespace ganu::sales::conversions
