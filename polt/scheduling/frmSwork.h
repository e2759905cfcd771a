#pragma once
#include <QDialog>
#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace polt::scheduling {

// The flow-and-amount dialog "加工流程及金額設定" of one job: the eight process boxes and the amount. OK writes what
// changed (the flow into the job and its queue row, the amount into the job) in one transaction; a failure is
// shown, writes nothing and keeps the dialog open.
class frmSwork : public QDialog {
  Q_OBJECT

 public:
  frmSwork(qint32 SworkSNum, const QString& SworkMark, qint32 SworkAmount, const QString& SworkPNa,
           QWidget* parent = nullptr);
  qint32 SworkSNum;
  QString SworkMark;
  qint32 SworkAmount;

  QLabel* Label1;
  std::array<QCheckBox*, 8> Check1;
  QLineEdit* Text1;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;

  void cmdOK_Click();
};

}  // namespace polt::scheduling
