#pragma once
#include <QDialog>
#include <vector>

class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace grid {
class FlexGrid;
}

namespace polt::queue {


// "出貨單選取": the delivery notes of the delivery screen's list, to tick; OK with a deliverer's code stamps every
// job of the ticked notes with the moment and the code, all notes in one transaction, and shows both on the list.
class frmDVR_Sel : public QDialog {
  Q_OBJECT

 public:
  // `list`: the delivery screen's grid, which the dialog reads and paints; `woUser`: the worker ids, each followed
  // by ",".
  frmDVR_Sel(grid::FlexGrid* list, const QString& woUser, QWidget* parent = nullptr);
  // Puts FirstWord2 into the code box and lists the notes of the owner's grid.
  void Form_Load();
  void ListviewShow();
  void CmdOk_Click();

  QString FirstWord2;
  int GridRows = 0;
  std::vector<int> RowItem;  // per owner grid row: the list row of its note, -1 for none

  QLineEdit* Text1;
  QTreeWidget* ListView1;
  QPushButton* CmdOk;
  QPushButton* CmdCancel;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void codeChanged(const QString& code);
  void itemTicked(QTreeWidgetItem* item);
  bool knownCode(const QString& code) const;
  void refuseCode(const QString& code);
  grid::FlexGrid* list_;
  QString woUser_;
};

}  // namespace polt::queue
