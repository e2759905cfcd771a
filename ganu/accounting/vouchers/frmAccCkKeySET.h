#pragma once
#include <QDialog>
#include <array>

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace ganu::vouchers {

// The voucher entry settings "傳票登錄設定": renumber-on-save (AccSet / CkNum) and the account picker of the line
// grid (AccSet / CInputKg). OK stores and closes, Apply stores and stays, Cancel closes without storing.
class frmAccCkKeySET : public QDialog {
  Q_OBJECT

 public:
  explicit frmAccCkKeySET(QWidget* parent = nullptr);

  std::array<QGroupBox*, 2> Frame1{};
  QCheckBox* Check1;
  std::array<QRadioButton*, 2> Op{};
  QPushButton* CmdOK;
  QPushButton* CmdCan;
  QPushButton* CmdKs;

  bool store();
};

}  // namespace ganu::vouchers
