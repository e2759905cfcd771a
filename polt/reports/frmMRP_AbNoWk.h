#pragma once
#include <QWidget>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/db/Connection.h"
#include "polt/reports/Abnormality.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolBar;

namespace polt::shell {
class frmDate;
}

namespace polt::reports {

class frmMRP_AbNoWkg;
class frmMRP_AbNoWkP;
class frmMRP_AbNoWkS;
class frmTxt;
class frmUser_Sel;

// "製品異常處理單": writes, browses, finds, closes and prints the product abnormality reports. Opened plain, with a
// job to prefill new reports (EditMd1 to EditMd4), or for the reports of one product only (InputSql, read-only).
class frmMRP_AbNoWk : public QWidget {
  Q_OBJECT

 public:
  explicit frmMRP_AbNoWk(QWidget* parent = nullptr);
  ~frmMRP_AbNoWk() override;

  // Job prefill of New: customer, order and issue number, product number, product name.
  QString EditMd1, EditMd2, EditMd3, EditMd4;
  // The product whose reports alone are shown (read-only); empty: every report.
  QString InputSql;
  // "新增" while adding, "修改" while editing, empty while browsing.
  QString FormMode;

  QToolBar* Toolbar1;
  std::map<QString, QAction*> buttons;  // by key: mButton1 .. mButton13
  QLabel* stbPanel[4];
  QGroupBox* Frame1;
  QTabWidget* SSTab1;
  std::array<QWidget*, 25> Txt_Abs{};   // line boxes, several-line boxes for 7, 9, 11, 12 and 20
  std::array<QCheckBox*, 28> Chk_Abs{};
  std::array<QLineEdit*, 5> MBox_Imp{};
  std::array<QPushButton*, 5> Cmd_Date{};
  std::array<QPushButton*, 3> Cmd_User{};
  std::array<QLineEdit*, 4> Txt{};
  std::array<QLabel*, 4> Image1{};
  std::array<QPushButton*, 4> CmdFile{};
  QLabel* Label1_17;
  QPushButton* Command1;
  QPushButton* Command2;
  QPushButton* Command3;

  // Loads the reports (all, or the product's of InputSql) and shows the last one (the first of a product).
  void Form_Load();
  void RunCommand(const QString& key);
  void RefreshState();
  void ShowRecord();
  void ClearForm();
  QString boxText(int index) const;
  void setBoxText(int index, const QString& text);
  int position() const { return pos_; }
  int rowCount() const { return int(rows_.size()); }

  void Command2_Click();  // 取回製品資料
  void Command3_Click();  // 結案
  void CmdFile_Click(int i);
  void Cmd_Date_Click(int i);
  void Cmd_User_Click(int i);
  void AddPhrase(int box);
  void openPhrases(int box);

  // Modal dialogs and the picture chooser; tests put scripted ones in their place.
  static std::function<void(QDialog&)> showDialog;
  static std::function<QString(QWidget* owner)> choosePicture;
  // The customer search in picker mode (customer name, product text); the button stays off without one.
  static std::function<std::optional<std::pair<QString, QString>>(QWidget* owner)> searchCustomer;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildControls();
  AbnormalityReport formValues() const;
  void New();
  void Save();
  void Cancel();
  void Delete();
  void Find(const QString& number);
  void Print();
  // Shows the report at `row` as stored now, a move going on past those deleted elsewhere in its direction
  // (`toward`: -1 back, 1 on).
  void moveTo(int row, int toward);
  // Shows the report at `row` as it is stored now. One another workstation deleted leaves the set and gives way to
  // the report before it (`toward` -1: the next one when it was the first) or after it (`toward` 1: the one before
  // when it was the last), shown as stored too; the form is emptied when none is left. Throws when a read fails,
  // the form and the position left as they were.
  void showStoredAt(int row, int toward = -1);
  // After a write that failed, its failure said: the current report as stored, or as the window read it when it
  // cannot be read.
  void showStoredAfterFailure();
  void focusBox(QWidget* box);
  std::optional<double> typedNumber(int box) const;
  bool checkTypedValues();
  void showPicture(int i, const QString& path);
  // The window's connection, opened when first needed (again after an opening that could not open it).
  db::Connection& connection();

  std::unique_ptr<db::Connection> connection_;
  std::vector<AbnormalityReport> rows_;
  int pos_ = -1;
};

}  // namespace polt::reports
