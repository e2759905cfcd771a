#pragma once
#include <QDialog>
#include <functional>

class QPushButton;
class QRadioButton;

namespace ganu::admin::settings {

// "輸出/匯入系統設定檔": writes the user's options to a settings file the user chooses, reads one back (checked
// whole before anything is stored), and deletes all options after asking.
class frmSetIO : public QDialog {
  Q_OBJECT

 public:
  explicit frmSetIO(QWidget* parent = nullptr);

  QRadioButton* Op0;  // export
  QRadioButton* Op1;  // import
  QPushButton* Cmd_Ok;
  QPushButton* Cmd_Cancel;
  QPushButton* Command1;  // 刪除

  // Asks for the file to write (forExport) or read; an empty text when the user cancels. The file dialog unless
  // a test puts its own chooser here.
  std::function<QString(QWidget* parent, bool forExport)> chooseFile;

  void run();
  bool exportSettings();
  bool importSettings();
  bool deleteSettings();
};

}  // namespace ganu::admin::settings
