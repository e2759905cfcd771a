#pragma once
#include <QDialog>
#include <functional>
#include <vector>

#include "polt/reports/Abnormality.h"

class QLineEdit;
class QPushButton;
namespace grid {
class FlexGrid;
}

namespace polt::reports {

// "辭庫片語": the phrase library, listed by number and filtered by number and phrase; the grid's changes (edited,
// added in the empty last line, removed with Delete) reach the table with "存    檔". Opened from an abnormality
// report's long text box (mHav not 0) it also inserts the current phrase there.
class frmTxt : public QDialog {
  Q_OBJECT

 public:
  explicit frmTxt(quint8 mHav, QWidget* parent = nullptr);

  grid::FlexGrid* DataGrid1;
  QLineEdit* Text1[2];
  QPushButton* Command3;
  QPushButton* Command1;
  QPushButton* Command2;
  quint8 mHav = 0;
  // Puts a phrase (with its line break) into the box the library was opened from, at its caret.
  std::function<void(const QString&)> insertPhrase;

  void Command3_Click();  // 取      回
  void Command1_Click();  // 存    檔
  void refill();

 private:
  std::vector<Phrase> listed_;
};

}  // namespace polt::reports
