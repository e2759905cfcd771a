#pragma once
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace grid {
class FlexGrid;
}

namespace polt::scheduling {

// The delivery-number dialog "出貨單號輸入": the scheduling grid's rows from LastRec on, to tick; OK gives the ticked
// jobs the typed number in one transaction and rewrites their delivery cells.
class frmMRP_Dvr : public QDialog {
  Q_OBJECT

 public:
  frmMRP_Dvr(grid::FlexGrid* jobs, int LastRec, const QString& DvrPNa, QWidget* parent = nullptr);
  QLabel* Label1;
  QTreeWidget* ListView1;
  QLineEdit* Text1;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;
  void cmdOK_Click();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  grid::FlexGrid* jobs_;
  int lastRec_;
  QString proposed_;
};

}  // namespace polt::scheduling
