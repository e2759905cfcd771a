/*
 * Stores and reads the payroll file's pay runs, payslip headers and payslip lines. Writing goes
 * through a SaveRun, which supplies table names and prepared statements, while reading opens the
 * payroll connection directly. Two parallel lists in memory become paired rows in the line table
 * and are split again on reading. PayslipWriter and replacePayslipLines share one insert routine
 * and one column list, so both store lines in the same shape. Totals are derived from the lists
 * and stored with the header, but not read back.
 */
#include "ganu/hr/payroll/Payslips.h"

#include <algorithm>

#include "ganu/core/DocTables.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/NamedRow.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "platform/db/Connection.h"
#include "platform/db/Statement.h"
#include "platform/text/Numbers.h"

namespace ganu::payroll {

namespace {

ConnectionMember payroll() { return &Session::gConnPayroll; }

double sum(const std::vector<PayAmount>& list) {
  double total = 0;
  for (const PayAmount& a : list) total += a.amount;
  return total;
}

}  // namespace

// Zero padding keeps the parts at fixed places, so year 99, month 5, run 2 gives "0990502" and
// numbers sort as text in time order. The widths are minimums: a longer part is not cut and would
// shift what follows.
QString runNumber(int rocYear, int month, int run) {
  return QStringLiteral("%1%2%3")
      .arg(rocYear, 3, 10, QLatin1Char('0'))
      .arg(month, 2, 10, QLatin1Char('0'))
      .arg(run, 2, 10, QLatin1Char('0'));
}

QString payslipNumber(const QString& runNumber, const QString& employee) { return runNumber + u'-' + employee; }

double Payslip::earned() const { return sum(earnings); }
double Payslip::deducted() const { return sum(deductions); }

// Sizing by the longer list keeps both loops within bounds. With three earnings and one deduction
// there are three lines, the last two holding a default deduction: empty item, amount 0.
std::vector<PayslipLine> sideBySide(const std::vector<PayAmount>& earnings, const std::vector<PayAmount>& deductions) {
  std::vector<PayslipLine> lines(std::max(earnings.size(), deductions.size()));
  for (size_t i = 0; i < earnings.size(); ++i) lines[i].earning = earnings[i];
  for (size_t i = 0; i < deductions.size(); ++i) lines[i].deduction = deductions[i];
  return lines;
}

namespace {

// Runs one prepared insert per line, resetting it after each so that it can be bound again. The
// pre-increment numbers the lines from 1, and readers sort by that number to get the lists back in
// order. A blank place is stored as an empty item with amount 0, not as null.
void insertLines(db::Statement& insert, const QString& number, const std::vector<PayAmount>& earnings,
                 const std::vector<PayAmount>& deductions) {
  int i = 0;
  for (const PayslipLine& line : sideBySide(earnings, deductions)) {
    insert.bind(1, number);
    insert.bind(2, line.earning.item);
    insert.bind(3, line.earning.amount);
    insert.bind(4, line.deduction.item);
    insert.bind(5, line.deduction.amount);
    insert.bind(6, ++i);
    insert.run();
    insert.reset();
  }
}

// The column order has to match the bind positions 1 to 6 in insertLines.
const QString kLineColumns = QStringLiteral(" (編號, 應領項目, 應領金額, 應扣項目, 應扣金額, 項次) VALUES (?, ?, ?, ?, ?, ?)");

}  // namespace

// Only the line table is touched; the header's stored totals are left to the caller. Deleting
// first means that two empty lists leave the payslip without lines.
void replacePayslipLines(SaveRun& run, const QString& number, const std::vector<PayAmount>& earnings,
                         const std::vector<PayAmount>& deductions) {
  const QString table = run.table(payroll(), QStringLiteral("薪資單明細"));
  run.execute(QStringLiteral("DELETE FROM ") + table + QStringLiteral(" WHERE 編號 = ?"), {number});
  db::Statement insert = run.prepare(QStringLiteral("INSERT INTO ") + table + kLineColumns);
  insertLines(insert, number, earnings, deductions);
}

// The constructor fills this by position, so the order of the members must follow the order of the
// prepare calls there.
struct PayslipWriter::Statements {
  db::Statement edited, deleteHeader, deleteLines, insertHeader, insertLines;
};

PayslipWriter::PayslipWriter(SaveRun& run) {
  const QString header = run.table(payroll(), QStringLiteral("薪資單"));
  const QString lines = run.table(payroll(), QStringLiteral("薪資單明細"));
  s_.reset(new Statements{
      run.prepare(QStringLiteral("SELECT 人工修改 FROM ") + header + QStringLiteral(" WHERE 編號 = ?")),
      run.prepare(QStringLiteral("DELETE FROM ") + header + QStringLiteral(" WHERE 編號 = ?")),
      run.prepare(QStringLiteral("DELETE FROM ") + lines + QStringLiteral(" WHERE 編號 = ?")),
      run.prepare(QStringLiteral("INSERT INTO ") + header +
                  QStringLiteral(" (編號, 姓名, 日期, 類別, 年資, 上班天數, 特休假, 應領合計, 應扣合計, 實領金額, 備註, 人工修改) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")),
      run.prepare(QStringLiteral("INSERT INTO ") + lines + kLineColumns)});
}

// Defined here because Statements is incomplete in the header, and unique_ptr needs the full type
// to delete it.
PayslipWriter::~PayslipWriter() = default;

// A number with no stored row makes step return false, which counts as not edited. The value is
// read before the reset, and the reset leaves the statement ready for the next number.
bool PayslipWriter::storedAsEdited(const QString& number) {
  s_->edited.bind(1, number);
  const bool edited = s_->edited.step() && NzNum(s_->edited.value(0)) != 0;
  s_->edited.reset();
  return edited;
}

// Both deletes come before the inserts, so writing a number again replaces the payslip rather than
// adding a second one. For a new number they simply remove nothing.
void PayslipWriter::write(const Payslip& slip) {
  for (db::Statement* st : {&s_->deleteHeader, &s_->deleteLines}) {
    st->bind(1, slip.number);
    st->run();
    st->reset();
  }
  db::Statement& h = s_->insertHeader;
  h.bind(1, slip.number);
  h.bind(2, slip.name);
  h.bind(3, qint64(slip.date));
  h.bind(4, slip.kinds);
  h.bind(5, slip.seniority);
  h.bind(6, slip.workDays);
  // Null keeps "not set" apart from a leave of 0 days; readPayslip turns it back into an empty
  // optional.
  if (slip.leaveDays)
    h.bind(7, *slip.leaveDays);
  else
    h.bindNull(7);
  h.bind(8, slip.earned());
  h.bind(9, slip.deducted());
  h.bind(10, slip.net());
  if (slip.remark.isEmpty())
    h.bindNull(11);
  else
    h.bind(11, slip.remark);
  h.bind(12, slip.editedByHand ? 1 : 0);
  h.run();
  h.reset();
  insertLines(s_->insertLines, slip.number, slip.earnings, slip.deductions);
}

void writePayslip(SaveRun& run, const Payslip& slip) { PayslipWriter(run).write(slip); }

// Lines are sorted by 項次, with rowid settling ties. A place with an empty item name is skipped,
// which removes the padding sideBySide added: three lines with one named deduction give back one
// deduction.
std::optional<Payslip> readPayslip(const QString& number) {
  db::Connection& c = openConnection(payroll());
  const db::Recordset h = c.query(QStringLiteral("SELECT * FROM 薪資單 WHERE 編號 = ?"), {number});
  if (h.isEmpty()) return std::nullopt;
  Payslip p;
  p.number = NzStr(h.value(0, QStringLiteral("編號")));
  p.name = NzStr(h.value(0, QStringLiteral("姓名")));
  p.date = qint32(NzNum(h.value(0, QStringLiteral("日期"))));
  p.kinds = NzStr(h.value(0, QStringLiteral("類別")));
  p.seniority = NzNum(h.value(0, QStringLiteral("年資")));
  p.workDays = NzNum(h.value(0, QStringLiteral("上班天數")));
  const QVariant leave = h.value(0, QStringLiteral("特休假"));
  if (!leave.isNull()) p.leaveDays = NzNum(leave);
  p.remark = NzStr(h.value(0, QStringLiteral("備註")));
  p.editedByHand = NzNum(h.value(0, QStringLiteral("人工修改"))) != 0;
  const db::Recordset l = c.query(
      QStringLiteral("SELECT 應領項目, 應領金額, 應扣項目, 應扣金額 FROM 薪資單明細 WHERE 編號 = ? ORDER BY 項次, rowid"),
      {number});
  for (int i = 0; i < l.rowCount(); ++i) {
    if (!NzStr(l.value(i, 0)).isEmpty()) p.earnings.push_back({NzStr(l.value(i, 0)), NzNum(l.value(i, 1))});
    if (!NzStr(l.value(i, 2)).isEmpty()) p.deductions.push_back({NzStr(l.value(i, 2)), NzNum(l.value(i, 3))});
  }
  return p;
}

// An existing row ends the call before anything is written, even if its days differ from the ones
// passed.
void writePayRunOnce(SaveRun& run, const PayRun& payRun) {
  const QString table = run.table(payroll(), QStringLiteral("薪資主檔"));
  if (!run.query(QStringLiteral("SELECT 1 FROM ") + table + QStringLiteral(" WHERE 編號 = ?"), {payRun.number}).isEmpty())
    return;
  insertRow(run, table,
            {{QStringLiteral("編號"), payRun.number},
             {QStringLiteral("本旬天數"), payRun.calendarDays},
             {QStringLiteral("上班天數"), payRun.workDays},
             {QStringLiteral("開始日"), payRun.startDay},
             {QStringLiteral("結束日"), payRun.endDay}});
}

}  // namespace ganu::payroll
