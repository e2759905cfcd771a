#pragma once
#include <QDialog>
#include <QString>
#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace grid {
class FlexGrid;
}

namespace ganu::finance::invoices {

// The invoice-number stock "發票號碼設定 / 選取". Set-up mode (the invoice window's settings): ranges of numbers
// are added, every number is listed with the invoice that issued it, and the Delete key deletes an unissued one.
// Pick mode (YnGet "True" in): the unissued numbers are listed, lowest first, "選     取" hands the current one back
// in YnGet, and ticked numbers can be deleted in bulk, by a user with the settings right of the invoice window
// only. No issued number is ever deleted.
class frmAcPyNSet : public QDialog {
  Q_OBJECT

 public:
  // "True" opens the pick mode; after the window closes, the picked number ("" when none).
  explicit frmAcPyNSet(const QString& ynGet, QWidget* parent = nullptr);

  QString YnGet;
  bool pickMode() const { return pick_; }

  QGroupBox* Frame2;
  QLineEdit* Txt;   // the letters of a range; the search text of the list
  QLineEdit* Txt1;  // first serial
  QLineEdit* Txt2;  // last serial
  QPushButton* Command1;  // "新  增" / "刪  除"
  QPushButton* Command2;  // "選     取"
  QPushButton* CmdAllSel;
  QPushButton* CmdCanSel;
  QComboBox* Combo1;      // rows listed
  QPushButton* Cmd_RestView;
  QPushButton* Cmd_Quit;
  grid::FlexGrid* fa;

  // Lays the list out for the mode and fills it from the database.
  void LoadInvoiceNumberList();
  void AddInvoiceNumberRange();
  void DeleteTickedInvoiceNumbers();
  // The Delete key on the current row.
  void DeleteCurrentNumber();
  void pickCurrent();

 protected:
  void done(int result) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Pick mode adds and deletes nothing without the invoice window's settings right.
  bool mayChangeStock() const;
  bool pick_ = false;
};

// Opens the stock in pick mode; the picked number, nothing when closed without a pick.
std::optional<QString> pickInvoiceNumber(QWidget* parent);

}  // namespace ganu::finance::invoices
