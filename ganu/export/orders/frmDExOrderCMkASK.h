#pragma once
#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;

namespace ganu::exporting::orders {

// "製造單號": the number of a new manufacturing order typed by hand. OK refuses an empty box ("請輸入製造單號！") and
// a number a manufacturing order has ("您所輸入的製造單號：" + number + " 已存在，請重新輸入！"); otherwise pNewMkNum
// is the text as typed. Cancel leaves it empty.
class frmDExOrderCMkASK : public QDialog {
  Q_OBJECT

 public:
  explicit frmDExOrderCMkASK(QWidget* parent = nullptr);
  ~frmDExOrderCMkASK() override;

  QLineEdit* Text1 = nullptr;
  QPushButton* Cmd_Ok = nullptr;
  QPushButton* Cmd_Cancel = nullptr;
  QString pNewMkNum;

  void ok();
};

}  // namespace ganu::exporting::orders
