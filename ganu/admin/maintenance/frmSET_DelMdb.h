#pragma once
#include <QDialog>
#include <array>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace ganu::admin::maintenance {

// "清除資料庫資料": empties the ticked files of a database folder by their rules, after a question that names
// the folder's company and the files, each file in one run; the log lists every table met.
class frmSET_DelMdb : public QDialog {
  Q_OBJECT

 public:
  explicit frmSET_DelMdb(QWidget* parent = nullptr);

  void CmdOK_Click();

  QLineEdit* Txt = nullptr;
  QPushButton* Command3 = nullptr;
  std::array<QCheckBox*, 9> Check1{};
  QPlainTextEdit* Text1 = nullptr;
  QPushButton* CmdOK = nullptr;
  QPushButton* CmdCan = nullptr;
};

}  // namespace ganu::admin::maintenance
