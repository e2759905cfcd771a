#pragma once
#include <QDialog>
#include <functional>

#include "ganu/admin/maintenance/Conversion.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace ganu::admin::maintenance {

// "Orlune V3.0 資料轉V3.88程式": converts the previous version's data, the second delivery format, reads the
// slip text file and merges product pairs; every run names what failed.
class frmCMdb : public QDialog {
  Q_OBJECT

 public:
  explicit frmCMdb(QWidget* parent = nullptr);

  void Command1_Click();
  void Command5_Click();
  void Command3_Click();
  void Command6_Click();
  void Command4_Click();

  // The file dialogs, replaceable in tests: the old file to open and the slip text file; "" when cancelled.
  std::function<QString()> chooseOldFile;
  std::function<QString()> chooseSlipFile;
  // How an old file is opened: mdbtools' reader unless a test gives rows of its own.
  std::function<std::unique_ptr<OldDatabase>(const QString& path)> openOld = openAccessDatabase;

  QLineEdit* Txt = nullptr;
  QLineEdit* Txt2 = nullptr;
  QPushButton* Command4 = nullptr;
  QPushButton* Command1 = nullptr;
  QPushButton* Command5 = nullptr;
  QPushButton* Command3 = nullptr;
  QPushButton* Command6 = nullptr;
  QPushButton* Command2 = nullptr;
  QListWidget* List1 = nullptr;
  QListWidget* List2 = nullptr;
  QLabel* Label1 = nullptr;
  QProgressBar* PBar = nullptr;

 private:
  // Opens the file of Txt (after the empty-box check); null after a failure, which is shown.
  std::unique_ptr<OldDatabase> openFile(bool withPassword);
  void showProgress(const QString& caption, int value, int maximum);
  void finish(const ConversionReport& report);
};

}  // namespace ganu::admin::maintenance
