#pragma once
#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

namespace polt::scheduling {

// The delete confirmation "確認刪除": OK gives DelYN 1, or 2 with the box "刪除已轉製程的流水號" ticked (its state is
// remembered in the setting DELS); cancelling or closing gives 0.
class frmDel : public QDialog {
  Q_OBJECT

 public:
  explicit frmDel(const QString& MsgTxt, QWidget* parent = nullptr);
  quint8 DelYN = 0;
  QLabel* Label1;
  QCheckBox* Check1;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;
};

}  // namespace polt::scheduling
