#pragma once
#include <QDialog>
#include <QString>
#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace ganu::finance::banks {

// "新增銀行名稱": adds one bank (first page) or one branch of the bank BankNu (second page, shown first). OK adds
// from the page shown; a refused code keeps everything typed and the dialog open. BankNa comes in as the bank's
// short name for the branch page's heading and goes out as "AD" when a row was added, else "".
class frmBankNaNew : public QDialog {
  Q_OBJECT

 public:
  frmBankNaNew(QString bankNu, QString bankNa, QWidget* parent = nullptr);

  QString BankNu;
  QString BankNa;

  QTabWidget* SSTab1;
  std::array<QLineEdit*, 3> Txt1{};  // bank code, short name, name
  QCheckBox* Chk1;
  QLabel* Lab;
  std::array<QLineEdit*, 4> Txt2{};  // branch code, short name, branch name, telephone
  QCheckBox* Chk2;
  QPushButton* Cmd_Ok;
  QPushButton* Cmd_Cancel;

  // OK: adds from the page shown; closes the dialog when the row was added.
  void add();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // The typing starts in the code box of the page shown.
  void showEvent(QShowEvent* event) override;
};

}  // namespace ganu::finance::banks
