#pragma once
#include <QDialog>
#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;

namespace ganu::companies {

// The company settings dialog "公司管理參數設定": how company codes are made (typed, or generated with digits
// and a prefix that together fit five characters), the short-name length, the job-title and industry phrases,
// the helper-input switch, the shared address switch Mail2 and the dialling code of the company's country. OK
// saves and closes, 套用 saves and stays, 取消 and the close box close without saving; OK and 套用 save nothing
// when the code would not fit.
class frmCompSET : public QDialog {
  Q_OBJECT

 public:
  explicit frmCompSET(QWidget* parent = nullptr);

  QTabWidget* SSTab1;
  std::array<QRadioButton*, 2> Option1{};
  std::array<QLineEdit*, 5> Text1{};  // 0 digits, 1 prefix, 2 dialling code, 4 short-name length (3 unused)
  std::array<QLabel*, 5> Label1{};
  std::array<QToolButton*, 2> UpDown1{};  // up, down of the digits
  std::array<QToolButton*, 2> UpDown3{};  // up, down of the short-name length
  QCheckBox* Check1;
  QCheckBox* Check3;
  QListWidget* List1;  // job titles
  QLineEdit* Text2;
  QPushButton* Command1;  // + job title
  QPushButton* Command2;  // - job title
  QListWidget* List2;  // industries
  QLineEdit* Text3;
  QPushButton* Command4;  // + industry
  QPushButton* Command3;  // - industry
  QPushButton* CmdOK;
  QPushButton* CmdCan;
  QPushButton* CmdKs;

  // The length check, then the save; false (with the length message) when the code would not fit.
  bool apply();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void loadSettings();
  bool saveSettings();
  void numberingChosen();
};

// A spinner step of a number box: up while below `high`, down while above `low`; the text a plain number.

}  // namespace ganu::companies
