/*
 * Holds the rules for saving, deleting and printing an entry of 銀行收支. For a save, PlanEntryVoucher
 * prepares the voucher before the run, and SettleEntryInRun then checks the stored row inside it
 * and moves the account balance through the bank ledger functions. For a delete,
 * CheckEntryDeletable has to pass before RemoveEntryVoucher takes the voucher away, in the same
 * run. Refusals are thrown as exceptions, so they leave the run's work at that point. Printing
 * reads the stored row afresh and turns it into a one-row table that the report is built on.
 */
#include "ganu/finance/banks/BankEntries.h"

#include "platform/report/Fonts.h"

#include <QDate>

#include "ganu/core/Dates.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/NamedRow.h"
#include "ganu/core/RecordHeld.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/core/VoucherPosting.h"
#include "ganu/records/RecordPrint.h"
#include "platform/db/Error.h"
#include "platform/grid/NumberFormat.h"
#include "platform/report/Report.h"
#include "platform/services/Services.h"

namespace ganu::finance::banks {

namespace {

const QString kCashAccount = QStringLiteral("現金");

}  // namespace

records::RecordParameters BankEntryParameters() {
  records::RecordParameters p;
  p.functionItem = kEntryFunctionItem;
  p.functionName = kEntryFunction;
  p.title = QStringLiteral("銀行收支管理");
  p.database = &Session::gConnStmt;
  p.headerTable = QStringLiteral("銀行收支");
  p.numbering.proposedByWindow = true;
  // The balance an entered entry moves lies in the master file; the voucher's file is added by its plan.
  p.saveFiles = {&Session::gConnMaster};
  p.emptyDeleteText = QStringLiteral("銀行收支資料庫尚內無資料!");
  p.deleteQuestion = QStringLiteral("確定要刪除銀行收支嗎?");
  p.widthTwips = 12060;
  p.heightTwips = 6480;
  return p;
}

QString entryVoucherSource(const QString& number) { return kEntryFunction + QLatin1Char(':') + number; }

// Code and name fall back separately: a register row with code 1103 and an empty name gives 1103
// with 銀行存款. The read runs on its own connection, not in a save's run, which suits
// PlanEntryVoucher, called before the run starts.
LedgerAccount EntryLedgerAccount(const QString& accountNo) {
  const db::Recordset rs = openConnection(&Session::gConnMaster)
                               .query(QStringLiteral("SELECT 科目編號, 科目名稱 FROM 往來銀行 WHERE 帳號 = ? "
                                                     "ORDER BY (內部用 <> 0) DESC, 編號 LIMIT 1"),
                                      {accountNo});
  LedgerAccount a;
  if (!rs.isEmpty()) {
    a.code = NzStr(rs.value(0, 0));
    a.name = NzStr(rs.value(0, 1));
  }
  if (a.code.isEmpty()) a.code = QStringLiteral("1102");
  if (a.name.isEmpty()) a.name = QStringLiteral("銀行存款");
  return a;
}

QString notOwnAccountText(const QString& accountNo) {
  return QStringLiteral("帳號：") + accountNo + QStringLiteral(" 不是本公司的銀行帳戶，無法入帳！");
}

// Uses the same condition as FindOwnAccount, account number and 內部用 set. The answer can be out of
// date by the time of the save, so SettleEntryInRun looks the account up again inside the run.
bool IsOwnAccount(const QString& accountNo) {
  return !openConnection(&Session::gConnMaster)
              .query(QStringLiteral("SELECT 1 FROM 往來銀行 WHERE 帳號 = ? AND 內部用 <> 0 LIMIT 1"), {accountNo})
              .isEmpty();
}

// The checks come before the move, so a refused save has changed no balance here. The move takes
// account, direction and amount from `entry`, the values being saved; a stored row that is not
// entered has no earlier move to take back. With a balance of 1000, entering a withdrawal of 300
// returns 700, which the caller has to store in the row.
std::optional<double> SettleEntryInRun(SaveRun& run, const BankRow& entry, const BankRow* asRead) {
  RequireDateNumber(entry.date);
  if (asRead) {
    // Read again inside the run because `asRead` may be old: the entered mark of the stored row
    // decides, not the one the window saw.
    const std::optional<BankRow> stored = ReadBankRow(run, entry.number);
    if (!stored) throw db::rowDeletedError();
    if (stored->entered) throw RecordHeld(enteredRowText(false), kEnteredTitle);
    // The move is by what the row holds: an account, direction or amount another workstation changed since this
    // one read the row would be kept by the edit (it writes only what it changed) while the move used the old one.
    if (entry.entered && (stored->accountNo != asRead->accountNo || stored->direction != asRead->direction ||
                          stored->amount != asRead->amount))
      throw db::rowChangedError();
  }
  // An entry saved without the tick ends here, after the checks on date and stored row but before
  // its account is looked up; an unknown account number is therefore accepted until the entry is
  // ticked.
  if (!entry.entered) return std::nullopt;
  const std::optional<OwnAccount> own = FindOwnAccount(run, entry.accountNo);
  if (!own) throw RecordHeld(notOwnAccountText(entry.accountNo), kCannotEnterTitle);
  // A new entry's number that another workstation stored meanwhile fails the row's insert, and the move with it.
  if (!asRead) return MoveOwnBalance(run, *own, signedAmount(entry.direction, entry.amount));
  // Checks the entered mark once more and looks up the account again before moving the balance. It
  // does not set the mark; the row's own update has to do that in this run, or a later save would
  // move the balance again.
  return EnterStoredBankRow(run, entry.number, entry.accountNo, entry.direction, entry.amount);
}

// SettleEntryInRun compares account, direction and amount of this row with those from ReadBankRow
// by plain inequality. The conversions here must therefore agree with the ones in BankLedger.cpp,
// or an untouched row would be reported as changed. As there, a missing rate counts as 1.
BankRow BankRowAsRead(const db::Snapshot& rows) {
  const int at = rows.position();
  const auto value = [&](const char* column) { return rows.value(at, QString::fromUtf8(column)); };
  BankRow r;
  r.number = NzStr(value("編號"));
  r.direction = NzStr(value("收付"));
  r.date = qint32(NzNum(value("日期")));
  r.accountNo = NzStr(value("帳號"));
  r.bankName = NzStr(value("銀行名"));
  r.amount = NzNum(value("金額"));
  r.balance = NzNum(value("餘額"));
  r.summary = NzStr(value("摘要"));
  r.remark = NzStr(value("備註"));
  r.voucher = NzNum(value("傳票")) != 0;
  r.document = NzStr(value("單據"));
  r.entered = NzNum(value("入帳")) != 0;
  r.currency = NzStr(value("幣別"));
  const QVariant rate = value("匯率");
  r.rate = rate.isNull() ? 1 : NzNum(rate);
  return r;
}

// A row that is no longer stored passes the first check, but its voucher is still examined. The
// voucher is found by the exact text of entryVoucherSource, the same one RemoveEntryVoucher uses,
// and only within the session's company.
void CheckEntryDeletable(SaveRun& run, const QString& number) {
  const std::optional<BankRow> stored = ReadBankRow(run, number);
  if (stored && stored->entered) throw RecordHeld(enteredRowText(true), kEnteredTitle);
  const QString source = entryVoucherSource(number);
  // IFNULL makes a Null 覆核 count like an empty one, as not reviewed; any other text there blocks
  // the delete.
  const bool reviewed =
      !run.query(QStringLiteral("SELECT 1 FROM %1 WHERE 傳票來源 = ? AND 公司編號 = ? AND IFNULL(覆核, '') <> '' LIMIT 1")
                     .arg(run.table(&Session::gConnAcct, QStringLiteral("傳票"))),
                 {source, session().gCompanyNo})
           .isEmpty();
  if (reviewed)
    throw RecordHeld(source + QStringLiteral(" 已產生會計傳票且已覆核，不能刪除！"), QStringLiteral("傳票已存在"));
}

void RemoveEntryVoucher(SaveRun& run, const QString& number) {
  RemoveSourceVouchers(run, entryVoucherSource(number), session().gCompanyNo);
}

// Both lines carry the same rounded amount, so debit and credit agree. The first argument of
// byName is the debit side: a deposit of 500 debits the bank's ledger account and credits 現金 with
// 500, and a withdrawal swaps the two flags.
VoucherPlan PlanEntryVoucher(const BankRow& entry, const std::function<QString()>& settleSource) {
  const QString ledger = EntryLedgerAccount(entry.accountNo).name;
  const bool deposit = entry.direction == kDeposit;
  const double amount = AmountAsShown(entry.amount);
  // The bank's side carries the bank name; the cash side no summary.
  const PostingLines lines{PostingLine::byName(deposit, ledger, amount, entry.bankName),
                          PostingLine::byName(!deposit, kCashAccount, amount)};
  return PlanVoucherFromDocument(settleSource, lines, QStringLiteral("轉帳"), entry.amount, QString(), entry.date);
}

// The day is taken once, so the delete and the insert agree even when midnight passes between
// them. The delete compares the first ten characters of 日期, the date without its time, and so also
// finds a row stored with another time of day. Doing both in one run keeps the old rate if the
// insert fails.
void StoreTodaysRate(const QString& currency, double rate) {
  const QDate today = platform::clock().today();
  inSaveRun(&Session::gConnOther, {}, [&](SaveRun& run) {
    const QString table = run.table(&Session::gConnOther, QStringLiteral("匯率表"));
    run.execute(QStringLiteral("DELETE FROM %1 WHERE 幣別 = ? AND substr(日期, 1, 10) = ?").arg(table),
                {currency, today.toString(QStringLiteral("yyyy-MM-dd"))});
    insertRow(run, table,
              {{QStringLiteral("日期"), today.toString(QStringLiteral("yyyy-MM-dd 00:00:00"))},
               {QStringLiteral("幣別"), currency},
               {QStringLiteral("匯率"), rate}});
  });
}

// --- Printout ----------------------------------------------------------------------------------------------------

namespace {

// The switch in entryPrintRow and the pairs in buildEntryReport address these columns by position,
// so a change of order has to be carried into both, and a change of length into kPrintedCount too.
const char* const kPrinted[] = {"編號", "日期", "收付", "金額", "餘額", "單據", "幣別",
                                "匯率", "帳號", "銀行名", "入帳", "傳票", "摘要", "備註"};
constexpr int kPrintedCount = 14;

}  // namespace

std::optional<report::Table> entryPrintRow(const QString& number) {
  QStringList columns;
  for (const char* c : kPrinted) columns << QString::fromUtf8(c);
  const db::Recordset r = openConnection(&Session::gConnStmt)
                              .query(QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) +
                                         QStringLiteral(" FROM 銀行收支 WHERE 編號 = ? LIMIT 1"),
                                     {number});
  if (r.isEmpty()) return std::nullopt;
  const QString amountFormat = QStringLiteral("#,##") + session().gPriceFmt;
  std::vector<QVariant> row;
  for (int i = 0; i < kPrintedCount; ++i) {
    const QVariant v = r.value(0, i);
    switch (i) {
      case 1:
        row.push_back(records::cardDateText(v));
        break;
      case 3:
      case 4:
        row.push_back(grid::formatNumber(NzNum(v), amountFormat));
        break;
      case 10:
        row.push_back(NzNum(v) != 0 ? QStringLiteral("是") : QStringLiteral("否"));
        break;
      case 11:
        row.push_back(NzNum(v) != 0 ? QStringLiteral("自動拋轉傳票") : QStringLiteral("否"));
        break;
      default:
        row.push_back(NzStr(v));
    }
  }
  report::Table table;
  table.columns = columns;
  table.rows.push_back(std::move(row));
  return table;
}

// The print mode changes only the paper here; width and positions are the same for both sizes. The
// report takes its values from `row`, whose columns must be in the order of kPrinted.
report::Report buildEntryReport(const report::Table& row) {
  const Session& s = session();
  report::Report r;
  r.Name = QStringLiteral("RptFBkPR");
  r.ReportWidth = 10212;
  r.PaperSize = s.gPrintMode > 1 ? report::Paper::A4 : report::Paper::HalfLetter;
  r.TopMargin = s.gTopMargin;
  r.LeftMargin = s.gLeftMargin;
  r.BottomMargin = s.gBottomMargin;

  report::Section& header = r.reportHeader();
  header.Height = 480;
  header.addLabel(QStringLiteral("Label1"), s.gCompanyName, 0, 0, 3600, 360, {QStringLiteral("標楷體"), 15.75, true});
  header.addLabel(QStringLiteral("Label2"), QStringLiteral("銀行收支報表"), 3600, 0, 3000, 360,
                  {QStringLiteral("標楷體"), 14.25, true}, report::Align::Center);
  header.addLabel(QStringLiteral("Label3"), QStringLiteral("列印日期："), 6900, 60, 1400, 300, {QStringLiteral("標楷體"), 12, true});
  header.addLabel(QStringLiteral("Label4"), FormatDispDateB(platform::clock().today()), 8300, 60, 1900, 300,
                  {QStringLiteral("新細明體"), 12});
  header.addLine(QStringLiteral("Line1"), 0, 420, r.ReportWidth, 0);
  header.addLine(QStringLiteral("Line2"), 0, 460, r.ReportWidth, 0);

  // Seven rows of two caption and value pairs.
  struct Pair {
    int column;  // index into the printed columns
    int y;
    int width;
  };
  // Even positions stand on the left and odd ones on the right, so the card reads row by row in
  // the order of kPrinted. The y values of a left pair and its right neighbour must match for them
  // to share a line.
  const Pair left[] = {{0, 45, 3510}, {2, 375, 2160}, {4, 720, 2160}, {6, 1080, 3465}, {8, 1410, 2160}, {10, 1755, 3465}, {12, 2055, 3555}};
  const Pair right[] = {{1, 45, 2160}, {3, 375, 2160}, {5, 720, 3885}, {7, 1080, 3555}, {9, 1410, 2160}, {11, 1755, 3555}, {13, 2055, 3555}};
  report::Section& detail = r.detail();
  detail.Height = 2400;
  const report::FontSpec caption{QStringLiteral("新細明體"), 12, true};
  const report::FontSpec value{QStringLiteral("新細明體"), 12};
  const auto place = [&](const Pair& p, int captionX, int valueX) {
    const QString column = row.columns.value(p.column);
    // A caption prints whole on its one line ("銀行名 :"): one too wide for its box is set a little smaller.
    const QString text = column + QStringLiteral(" :");
    // Goes down from 12 through 11.25, 10.5 and 9.75 to 9 and stops there, even if the text is
    // still wider than the 945 of the box.
    report::FontSpec font = caption;
    while (font.Size > 9 && report::textWidth(text, font) > 945) font.Size -= 0.75;
    // The header holds Label1 to Label4, so position 0 becomes Label5. The caption box ends where
    // the value box starts: 105 + 945 = 1050 on the left, 5160 + 945 = 6105 on the right.
    report::Control& label = detail.addLabel(QStringLiteral("Label%1").arg(p.column + 5), text, captionX, p.y, 945, 240, font);
    label.WordWrap = false;
    report::Control& box =
        detail.addTextBox(QStringLiteral("Text%1").arg(p.column + 1), column, valueX, p.y, p.width, 240, value);
    // 傳票, 摘要 and 備註 grow with their text.
    box.CanGrow = p.column >= 11;
  };
  for (const Pair& p : left) place(p, 105, 1050);
  for (const Pair& p : right) place(p, 5160, 6105);
  r.setDataSource(row);
  return r;
}

// Prints what is stored under the number, so changes not yet saved in a window do not appear.
bool printBankEntry(const QString& number, QWidget* parent) {
  const std::optional<report::Table> row = entryPrintRow(number);
  if (!row) return false;
  report::Report rpt = buildEntryReport(*row);
  records::outputReport(rpt, kEntryFunction + QStringLiteral(" 列印"), parent);
  return true;
}

}  // namespace ganu::finance::banks
