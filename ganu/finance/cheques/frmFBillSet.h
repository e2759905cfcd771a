#pragma once
#include <QDialog>
#include <QString>

#include "ganu/finance/cheques/ChequeNumbers.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace grid {
class FlexGrid;
}

namespace ganu::finance::cheques {

// The cheque-number stock "票據登錄設定 / 選取" (票號), modal: management (add ranges, delete free numbers, see
// which cheque uses a number) or pick (one free number, handed back in YnGet; "" when none was chosen).
class frmFBillSet : public QDialog {
  Q_OBJECT
  Q_PROPERTY(QString YnGet MEMBER YnGet)

 public:
  explicit frmFBillSet(bool pick, QWidget* parent = nullptr);

  // The list's columns: the fixed column, the number, then (managing only) the cheque that uses it.
  enum StockCol { NFixed, NNumber, NIssueDate, NDueDate, NAmount, NPartner, StockCols, PickCols = NNumber + 1 };

  QString YnGet;
  bool pickMode() const { return pick_; }

  QLineEdit* Txt;   // 票號字母
  QLineEdit* Txt1;  // first serial
  QLineEdit* Txt2;  // last serial
  QPushButton* Command1;  // 新增
  QComboBox* Combo1;      // 顯示筆數
  grid::FlexGrid* fa;
  QPushButton* Command2;  // 選取
  QPushButton* Cmd_RestView;
  QPushButton* Cmd_Quit;

  // Loads the list with the rows-shown value and the letters.
  void loadList();
  void addRange();
  void pickSelected();
  void deleteSelected();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void done(int result) override;

 private:
  bool pick_;
  bool picked_ = false;
};

}  // namespace ganu::finance::cheques
