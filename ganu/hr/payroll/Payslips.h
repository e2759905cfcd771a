#pragma once
#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace ganu {
class SaveRun;
}

// The payslip records of the payroll file: the pay runs (薪資主檔), the payslip headers (薪資單) and their lines
// (薪資單明細), where line i carries the i-th earning and the i-th deduction side by side.
//
// Run number: the ROC year in three digits, the month in two and the run of the month in two ("1130501"). Payslip
// number: the run number, "-" and the employee's code. The first five characters are the month prefix.

namespace ganu::payroll {

QString runNumber(int rocYear, int month, int run);
QString payslipNumber(const QString& runNumber, const QString& employee);

// One earning or one deduction: the item's name and its amount.
struct PayAmount {
  QString item;
  double amount = 0;
};

// A payslip header with its two lists, named by the columns of 薪資單.
struct Payslip {
  QString number;        // 編號
  QString name;          // 姓名
  qint32 date = 0;       // 日期
  QString kinds;         // 類別
  double seniority = 0;  // 年資
  double workDays = 0;   // 上班天數
  std::optional<double> leaveDays;  // 特休假: empty until set in the payslip window
  QString remark;        // 備註
  bool editedByHand = false;  // 人工修改
  std::vector<PayAmount> earnings;
  std::vector<PayAmount> deductions;

  // The totals as the lines give them: 應領合計, 應扣合計 and 實領金額.
  double earned() const;
  double deducted() const;
  double net() const { return earned() - deducted(); }
};

// The side-by-side lines of two lists: as many as the longer list, the shorter one's places blank.
struct PayslipLine {
  PayAmount earning;
  PayAmount deduction;
};
std::vector<PayslipLine> sideBySide(const std::vector<PayAmount>& earnings, const std::vector<PayAmount>& deductions);

// Inside the run (which holds the payroll file): the payslip stored under its number with its lines, replacing
// what was stored under it.
void writePayslip(SaveRun& run, const Payslip& slip);

// The same for many payslips in one run, each statement prepared once.
class PayslipWriter {
 public:
  explicit PayslipWriter(SaveRun& run);
  ~PayslipWriter();
  PayslipWriter(const PayslipWriter&) = delete;
  PayslipWriter& operator=(const PayslipWriter&) = delete;
  void write(const Payslip& slip);
  // Whether the stored payslip of the number is marked as edited by hand, as stored now.
  bool storedAsEdited(const QString& number);

 private:
  struct Statements;
  std::unique_ptr<Statements> s_;
};
// Inside the run: the payslip's lines replaced by the two lists.
void replacePayslipLines(SaveRun& run, const QString& number, const std::vector<PayAmount>& earnings,
                         const std::vector<PayAmount>& deductions);
// The stored payslip with its lines; nothing when no payslip has the number.
std::optional<Payslip> readPayslip(const QString& number);

// The pay run's days, as its first run stored them.
struct PayRun {
  QString number;
  int calendarDays = 0;  // 本旬天數
  int workDays = 0;      // 上班天數
  int startDay = 1;      // 開始日
  int endDay = 31;       // 結束日
};
// Inside the run: the pay run's row unless one is stored under its number (a later run keeps the first's days).
void writePayRunOnce(SaveRun& run, const PayRun& payRun);

}  // namespace ganu::payroll
