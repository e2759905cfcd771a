#pragma once
#include <QDialog>
#include <array>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;

namespace ganu {
struct SettingChange;
struct WorkParameterChange;
}

namespace ganu::admin::settings {

// One list editor of the settings window: the list, its entry box and its "+" and "-" buttons.
struct ListEditor {
  QListWidget* list = nullptr;
  QLineEdit* entry = nullptr;
  QPushButton* add = nullptr;
  QPushButton* remove = nullptr;
  void addEntry();
  void removeEntry();
  QString joined() const;
  void fill(const QString& value);
};

// The system settings window "系統資料設定": the catalogued options on tab pages, the payroll parameters (table
// Reg, the ones the payroll run reads), the schema upgrades and the clear-data dialog. 套用 saves and stays, 確定
// saves and closes, 取消 closes; every save reloads the system parameters.
class frmSET : public QDialog {
  Q_OBJECT

 public:
  explicit frmSET(QWidget* parent = nullptr);

  QTabWidget* SSTab1;
  // 基本設定1
  QCheckBox* Check10;
  std::array<QRadioButton*, 3> Op7{};
  std::array<QRadioButton*, 2> Option1{};
  QCheckBox* Check13;
  std::array<QLineEdit*, 4> DouTxt{};
  std::array<std::array<QToolButton*, 2>, 4> UpDown1{};
  QLineEdit* Text5;
  QLineEdit* Text2;
  ListEditor currencies;  // List3, Text4, Command6, Command5
  ListEditor payments;    // List1, Text3, Command2, Command1
  std::array<QLineEdit*, 4> DouTxt2{};  // indexes 2 (銷項) and 3 (進項)
  std::array<std::array<QToolButton*, 2>, 4> UpDown2{};
  QCheckBox* Check9;
  QCheckBox* Check6;
  QLineEdit* Text6;
  // 基本設定2
  QLineEdit* TxtLogo;
  QPushButton* CmdLogo;
  std::array<QRadioButton*, 2> Op6{};
  std::array<QLineEdit*, 4> Txt5{};
  QLabel* Label19_2;
  std::array<QCheckBox*, 5> Chk{};  // Chk1 .. Chk5
  QLineEdit* Text9;
  std::array<QRadioButton*, 2> Op8{};
  QLineEdit* Txt_DB1;
  QCheckBox* Check14;
  // 操作設定
  QCheckBox* Check12;
  QComboBox* Combo1;
  std::array<QRadioButton*, 3> Op92{};
  std::array<QRadioButton*, 3> Op91{};
  QPushButton* Command4;
  QCheckBox* Check1;
  QLineEdit* Txt_PicNa;
  QPushButton* Command3;
  QLineEdit* Txt_Pic1;
  QLineEdit* Txt_Pic2;
  QComboBox* Cmb_Num;
  std::array<QCheckBox*, 3> Chk_Num{};  // 1 月, 2 日
  QLineEdit* Text1_0;
  std::array<QToolButton*, 2> UpDown3{};
  QLabel* Label9_1;
  // 交易單據
  QCheckBox* Check4;
  QCheckBox* Check2;
  std::array<QCheckBox*, 6> Check5{};
  QCheckBox* Check3;
  QCheckBox* Check7;
  QCheckBox* Check8;
  QLineEdit* Txt4;
  std::array<QToolButton*, 2> UpDown4{};
  ListEditor printHeadings;  // List2, Text7, Command8, Command7
  ListEditor notePhrases;    // List4, Text10, Command14, Command15
  ListEditor otherPhrases;   // List5, Text11, Command17, Command16
  QCheckBox* Check11;
  QLineEdit* TxtUp1;
  QLineEdit* TxtUp2;
  // 會計設定
  std::array<QRadioButton*, 3> Op5{};
  QLineEdit* Text8;
  // 薪資考核
  std::array<QLineEdit*, 6> Txt_Sa{};
  std::array<QComboBox*, 2> Cmb_Sa{};
  std::array<QLineEdit*, 6> Txt_Sa2{};
  std::array<std::array<QToolButton*, 2>, 6> UpDown_Sa2{};
  std::array<QRadioButton*, 2> Op3{};
  // 預設
  std::vector<QPushButton*> upgradeButtons;

  QPushButton* CmdOK;
  QPushButton* CmdCan;
  QPushButton* CmdKs;

  // Fills every control from the store and table Reg.
  void load();
  // The check, then the save of every key and of the payroll parameters, together or not at all; false when the
  // check refused or anything failed.
  bool save();
  int maxSerialWidth() const { return maxSerial_; }
  void numberExample();
  void LoadSaSet();
  // The payroll parameters as the rows of table Reg they edit.
  std::vector<WorkParameterChange> payrollRows() const;
  void runUpgrade(const QString& button);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Every key of the window as the settings store is to hold it, boxes normalised first.
  std::vector<SettingChange> settingsToStore();
  void buildBasic1();
  void buildBasic2();
  void buildOperation();
  void buildDocuments();
  void buildAccounting();
  void buildPayroll();
  void buildUpgrades();
  void stepSerial(int step);
  void chooseLogo();
  void choosePictureFolder();

  bool loaded_ = false;
  int maxSerial_ = 5;
};

}  // namespace ganu::admin::settings
