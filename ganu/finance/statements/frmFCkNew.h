#pragma once
#include <QWidget>
#include <array>

#include "ganu/core/Rights.h"
#include "ganu/finance/statements/StatementRun.h"

class QCheckBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;

namespace grid {
class FlexGrid;
}

namespace ganu::finance::statements {

// The statement run "新增對帳單作業" (function item 71): the customers and suppliers to bill, the period and
// statement month, the build options, and the run over the ticked parties with its progress and a stop.
class frmFCkNew : public QWidget {
  Q_OBJECT

 public:
  explicit frmFCkNew(QWidget* parent = nullptr);

  // The list columns.
  enum Col { ColTick = 0, ColName = 1, ColCode = 2, ColCloseDay = 3, ColResult = 4, ColCount = 5 };

  QTabWidget* SSTab1;
  std::array<grid::FlexGrid*, 2> lists{};  // fa (customers), fa2 (suppliers)
  std::array<QPushButton*, 2> Command2{}, Command3{};
  std::array<QLineEdit*, 2> Txt{}, Txt2{};
  std::array<QProgressBar*, 2> PrBar{};
  QCheckBox* Check2;
  QLineEdit* Text2;
  QSpinBox* UpDown2;
  std::array<QLineEdit*, 2> MBox_Imp{};
  std::array<QPushButton*, 2> Cmd_Date{};
  QLineEdit* Text1;
  QSpinBox* UpDown1;
  std::array<QRadioButton*, 3> Op91{}, Op{}, Op2{};
  QRadioButton*& renewOption{Op[0]};       // 刪除原對帳單，另產生新的對帳單
  QRadioButton*& appendOption{Op[1]};      // 直接加入原對帳單明細
  QRadioButton*& nextSerialOption{Op[2]};  // 產生遞增序號新的對帳單
  QRadioButton*& lineSumsOption{Op2[0]};       // 銷(進)退貨明細加總後重新計算
  QRadioButton*& documentTotalsOption{Op2[1]};  // 依銷(進)退貨單合計價重新計算
  QRadioButton*& documentsOwnOption{Op2[2]};    // 依原銷(進)退貨單自訂
  QCheckBox *Chk, *Chk1, *Chk2, *Chk3, *Chk4, *Chk5;
  QPushButton *Command1, *Command4, *Command5, *Command6;

  // The run button's sequence: rights, lock, checks and questions, the run, the lock given back.
  void runButton();
  // Loads both lists, with the closing-day filter when it is ticked.
  void loadLists();
  bool running() const { return running_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildForm();
  void load();
  void saveSettings();
  void loadList(int kind, int closeDay);
  void search(int kind, const QString& text, int col);
  void stepMonth(int months);
  void pickDate(int box);
  void setPeriod(const QDate& start, const QDate& end);
  void openRegister(int item, const QString& name, const QString& window);
  BuildOptions options(int kind) const;
  std::vector<RunParty> tickedParties(int kind) const;
  void run(int kind);

  WindowRights rights_;
  int itemTextMode_ = 0;
  QString noteCodeCustomers_;
  std::array<bool, 2> monthEnd_{};
  int monthArrow_ = 0;  // UpDown1's value after its last step
  bool loaded_ = false;
  bool running_ = false;
  bool stop_ = false;
};

}  // namespace ganu::finance::statements
