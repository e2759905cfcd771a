#pragma once
#include <QDialog>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace ganu::admin::maintenance {

// "刪除資料庫": empties the chosen database files of a folder by each file's rule, after a question that names
// the folder's company and the files, each file in one run; the log lists every table emptied.
class frmDelAllMdb : public QDialog {
  Q_OBJECT

 public:
  explicit frmDelAllMdb(QWidget* parent = nullptr);

  // Refills List1 from the folder in Text1.
  void fillFiles();
  void Command5_Click();

  QLineEdit* Text1 = nullptr;
  QPushButton* Command1 = nullptr;
  QListWidget* List1 = nullptr;
  QPushButton* Command2 = nullptr;
  QPushButton* Command3 = nullptr;
  QPushButton* Command5 = nullptr;
  QPushButton* Command4 = nullptr;
  QListWidget* List2 = nullptr;
};

}  // namespace ganu::admin::maintenance
