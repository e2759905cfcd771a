#pragma once
#include <QDialog>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace grid {
class FlexGrid;
}

namespace polt::queue {

// "生管製令編輯_出貨單號輸入": the queue editor's rows from LastRec on, to tick; OK gives the ticked jobs the typed
// delivery-note number in one transaction and sets the "出貨單:" line of their status cells.
class frmMRP_Work_Dvr : public QDialog {
  Q_OBJECT

 public:
  // `gDvrSNums`: the job keys of grid rows LastRec to the last, in grid order.
  frmMRP_Work_Dvr(grid::FlexGrid* queue, int LastRec, const QString& DvrPNa, const std::vector<qint32>& gDvrSNums,
                  QWidget* parent = nullptr);
  QLabel* Label2;
  QTreeWidget* ListView1;
  QLineEdit* Text1;
  QPushButton* CmdOk;
  QPushButton* CmdCancel;
  void CmdOk_Click();
  // The default number: "A", the ROC year and the two-digit month of today.
  QString DvrNoDefault;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  grid::FlexGrid* queue_;
  int lastRec_;
};

}  // namespace polt::queue
