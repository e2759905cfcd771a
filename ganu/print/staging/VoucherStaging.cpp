/*
 * Turns stored vouchers and payslips into rows of ready-made text for printing. Both staging
 * functions read the chosen records and their detail lines into memory first, format dates and
 * amounts on the way, and then write everything through one PrintTables inside a single save run
 * on the temporary connection. The maps they fill are keyed by column number, so the numbers used
 * here must agree with the layout that prints them. Vouchers take one of two line layouts, while
 * payslips have one. Each function ends by reporting the count of records and returning it.
 */
#include <algorithm>

#include "ganu/core/Dates.h"
#include "ganu/core/DocTables.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/print/options/PrintOptions.h"
#include "ganu/print/staging/PrintTables.h"
#include "ganu/print/staging/Stagings.h"
#include "platform/grid/NumberFormat.h"
#include "platform/text/Numbers.h"
#include "platform/text/RocDates.h"

namespace ganu::print::staging {

namespace {

// An amount in a pattern; a null amount stays empty.
QString amountText(const QVariant& amount, const QString& pattern) {
  // Null and zero differ: a zero goes through the pattern like other numbers, while a null skips
  // it.
  return amount.isNull() ? QString() : grid::formatNumber(text::readNumber(amount), pattern);
}

// The amount is already formatted text here. The debit flag decides which column or which side of
// the page it lands on.
struct VoucherLine {
  QString account, accountName, summary, amount;
  bool debit = false;
};

struct Voucher {
  QString number;
  PrintTables::Columns header;
  std::vector<VoucherLine> lines;
};

// Builds columns 1 to 12 of the header. The date is a number in yyyymmdd form: 20240305 gives ROC
// year 113, month "03" and day "05". A date of 0 leaves columns 1 to 3 out of the map.
PrintTables::Columns voucherHeader(const db::Recordset& rs, int row, const QString& pattern) {
  PrintTables::Columns a;
  const qint64 date = text::clampToInt<qint64>(text::readNumber(rs.value(row, QStringLiteral("日期"))));
  if (date != 0) {
    const QString digits = QString::number(date);
    a[1] = QString::number(text::rocYear(digits.left(4).toInt()));
    a[2] = digits.mid(4, 2);
    a[3] = digits.right(2);
  }
  // The order of these names fixes their columns, 4 to 8. A name added here also needs the loop
  // bound raised and the columns from 9 on moved.
  const char* plain[] = {"傳票別", "登錄", "覆核", "單據", "傳票來源"};
  for (int i = 0; i < 5; ++i) a[4 + i] = textOf(rs.value(row, QString::fromUtf8(plain[i])));
  a[9] = amountText(rs.value(row, QStringLiteral("借方合計")), pattern);
  a[10] = amountText(rs.value(row, QStringLiteral("貸方合計")), pattern);
  a[11] = textOf(rs.value(row, QStringLiteral("部門")));
  a[12] = textOf(rs.value(row, QStringLiteral("備註")));
  return a;
}

// Writes one row for each voucher line, with a debit amount in column 4 and a credit amount in
// column 5. The counter belongs to the caller and runs on from voucher to voucher.
void writeParallel(PrintTables& out, const Voucher& v, const VoucherOptions& o, qint64& lineNumber) {
  for (const VoucherLine& line : v.lines)
    out.line(v.number, ++lineNumber,
             {{1, line.account},
              {2, line.account + QStringLiteral(" ") + line.accountName},
              {3, line.summary},
              {line.debit ? 4 : 5, line.amount}});
  if (!o.fillPage) return;
  // Pads with blank rows up to totalRows: 3 lines with a total of 8 give 5 blanks. A voucher that
  // already has 8 or more gets none and is not cut. Blank rows use up line numbers too.
  for (int n = int(v.lines.size()); n < o.totalRows; ++n) out.line(v.number, ++lineNumber, {});
}

// Debit and credit lines side by side: debit line k in B01..B04 beside credit line k in B05..B08.
void writeSplit(PrintTables& out, const Voucher& v, qint64& lineNumber) {
  // These pointers refer into v.lines, which stays unchanged for the whole call. Each side keeps
  // the order the lines were read in.
  std::vector<const VoucherLine*> debit, credit;
  for (const VoucherLine& line : v.lines) (line.debit ? debit : credit).push_back(&line);
  // The longer side sets the number of rows: 3 debits and 1 credit make 3 rows, the last two with
  // columns 1 to 4 only.
  const size_t rows = std::max(debit.size(), credit.size());
  for (size_t k = 0; k < rows; ++k) {
    PrintTables::Columns b;
    // The second value of each pair is the side's first column, so a credit line fills 5, 6, 7 and
    // 8.
    for (const auto& [side, first] : {std::pair{&debit, 1}, std::pair{&credit, 5}}) {
      if (k >= side->size()) continue;
      const VoucherLine& line = *(*side)[k];
      b[first] = line.account;
      b[first + 1] = line.accountName;
      b[first + 2] = line.summary;
      b[first + 3] = line.amount;
    }
    out.line(v.number, ++lineNumber, b);
  }
}

}  // namespace

// Loads the vouchers of the chosen range with their lines, then stages them. The result counts
// vouchers, not printed rows; when none match, the save run still takes place and 0 is reported.
int stageVoucherPrint(const VoucherOptions& o) {
  db::Connection& acct = openConnection(&Session::gConnAcct);
  const QString select = QStringLiteral("SELECT * FROM 傳票 WHERE ");
  db::Recordset rs;
  switch (o.range) {
    case VoucherOptions::Shown:
      rs = acct.query(select + QStringLiteral("編號 = ?"), {o.shownNumber});
      break;
    case VoucherOptions::Numbers:
      // BETWEEN includes both ends, here and in the date range below.
      rs = acct.query(select + QStringLiteral("編號 BETWEEN ? AND ? ORDER BY 編號"), {o.fromNumber, o.toNumber});
      break;
    case VoucherOptions::Dates:
      rs = acct.query(select + QStringLiteral("日期 BETWEEN ? AND ? ORDER BY 日期, 編號"),
                      {DateStrToLong(o.fromDate), DateStrToLong(o.toDate)});
      break;
  }
  // Amounts print as the books show them, in the accounting format.
  const QString pattern = QStringLiteral("#,##") + session().gAcctFmt;
  // Prepared once and bound again for each voucher. The rowid settles the order of lines with an
  // equal 項次, which also decides which debit and credit writeSplit puts side by side.
  db::Statement lines = acct.prepare(QStringLiteral(
      "SELECT 科目編號, 科目名稱, 摘要欄, 借貸欄, 金額 FROM 傳票明細 WHERE 編號 = ? ORDER BY 項次, rowid"));
  std::vector<Voucher> vouchers;
  for (int i = 0; i < rs.rowCount(); ++i) {
    Voucher v{textOf(rs.value(i, QStringLiteral("編號"))), voucherHeader(rs, i, pattern), {}};
    lines.bind(1, v.number);
    while (lines.step())
      v.lines.push_back({textOf(lines.value(0)), textOf(lines.value(1)), textOf(lines.value(2)),
                         amountText(lines.value(4), pattern), textOf(lines.value(3)) == QStringLiteral("借")});
    // Ends this voucher's reading so that the next pass can bind another number to the same
    // statement.
    lines.reset();
    vouchers.push_back(std::move(v));
  }

  // All reading is finished by now, so the save run covers nothing but the writes to the print
  // tables.
  inSaveRun(&Session::gConnTemp, {}, [&](SaveRun& run) {
    PrintTables out(run);
    qint64 lineNumber = 0;  // over the whole run, past 32,767 as well
    for (const Voucher& v : vouchers) {
      out.header(v.number, v.header);
      if (o.parallel) writeParallel(out, v, o, lineNumber);
      else writeSplit(out, v, lineNumber);
    }
  });
  informStaged(QStringLiteral("傳票格式轉換完成，共 "), rs.rowCount(), QStringLiteral("傳票資料整理"));
  return rs.rowCount();
}

// Takes the employee number from what follows the first hyphen: "11305-0012" looks up "0012". A
// number without a hyphen returns a null string and runs no query.
QString employeeBankAccount(const QString& payslipNumber) {
  const qsizetype hyphen = payslipNumber.indexOf(u'-');
  if (hyphen < 0) return {};
  return textOf(openConnection(&Session::gConnMaster)
                    .scalar(QStringLiteral("SELECT 銀行帳號 FROM 員工 WHERE 編號 = ?"), {payslipNumber.mid(hyphen + 1)}));
}

// Works in the same two phases as stageVoucherPrint, but adds the bank account from the master
// connection, with one lookup for each payslip.
int stagePayslipPrint(const PayslipOptions& o) {
  db::Connection& payroll = openConnection(&Session::gConnPayroll);
  const QString select = QStringLiteral("SELECT * FROM 薪資單 WHERE ");
  db::Recordset rs;
  switch (o.range) {
    case PayslipOptions::Shown:
      rs = payroll.query(select + QStringLiteral("編號 = ?"), {o.shownNumber});
      break;
    case PayslipOptions::Numbers:
      rs = payroll.query(select + QStringLiteral("編號 BETWEEN ? AND ? ORDER BY 編號"), {o.fromNumber, o.toNumber});
      break;
    case PayslipOptions::Month:
      // Compares the start of the payslip number with the period key, cut to five characters. ?1
      // is bound once and used twice. Being a plain comparison, it gives % and _ no special
      // meaning, unlike LIKE.
      rs = payroll.query(select + QStringLiteral("substr(編號, 1, length(?1)) = ?1 ORDER BY 編號"),
                         {periodKey(o.year, o.month).left(5)});
      break;
  }
  // Payslip amounts show thousands separators and no decimals, whatever accounting format the
  // session holds.
  const QString whole = QStringLiteral("#,##0");
  db::Statement lines = payroll.prepare(QStringLiteral(
      "SELECT 應領項目, 應領金額, 應扣項目, 應扣金額 FROM 薪資單明細 WHERE 編號 = ? ORDER BY 項次, rowid"));
  struct Payslip {
    QString number;
    PrintTables::Columns header;
    std::vector<PrintTables::Columns> lines;
  };
  std::vector<Payslip> payslips;
  for (int i = 0; i < rs.rowCount(); ++i) {
    Payslip p;
    p.number = textOf(rs.value(i, QStringLiteral("編號")));
    const QVariant date = rs.value(i, QStringLiteral("日期"));
    // The number itself supplies the period: "11305-0012" puts "113" in column 1 and "05" in
    // column 2. A null date leaves column 9 empty.
    p.header = {{1, p.number.left(3)},
                {2, p.number.mid(3, 2)},
                {3, textOf(rs.value(i, QStringLiteral("姓名")))},
                {4, employeeBankAccount(p.number)},
                {5, amountText(rs.value(i, QStringLiteral("應領合計")), whole)},
                {6, amountText(rs.value(i, QStringLiteral("應扣合計")), whole)},
                {7, amountText(rs.value(i, QStringLiteral("實領金額")), whole)},
                {8, textOf(rs.value(i, QStringLiteral("備註")))},
                {9, date.isNull() ? QString() : text::numberText(text::readNumber(date))}};
    lines.bind(1, p.number);
    while (lines.step())
      p.lines.push_back({{1, textOf(lines.value(0))},
                         {2, amountText(lines.value(1), whole)},
                         {3, textOf(lines.value(2))},
                         {4, amountText(lines.value(3), whole)}});
    lines.reset();
    payslips.push_back(std::move(p));
  }

  inSaveRun(&Session::gConnTemp, {}, [&](SaveRun& run) {
    PrintTables out(run);
    for (const Payslip& p : payslips) {
      out.header(p.number, p.header);
      // Starts again for each payslip, so its lines count from 1, unlike the voucher lines, which
      // are numbered through the run.
      qint64 lineNumber = 0;
      for (const PrintTables::Columns& line : p.lines) out.line(p.number, ++lineNumber, line);
    }
  });
  informStaged(QStringLiteral("薪資單格式轉換完成，共 "), rs.rowCount(), QStringLiteral("薪資單資料整理"));
  return rs.rowCount();
}

}  // namespace ganu::print::staging
