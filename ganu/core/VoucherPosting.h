#pragma once
#include <functional>
#include <optional>
#include <QString>
#include <QStringList>
#include <vector>

#include "ganu/core/RuntimeError.h"

// Accounting vouchers posted from documents, statements, bank entries and the depreciation run, into 傳票 and
// 傳票明細 of the shared accounting file. A voucher belongs to its source (the document's function name, ":" and
// its number) within the signed-in company (傳票.公司編號): a source has at most one voucher per company, and
// posting it again replaces it after the user agrees; two companies with the same document number never touch
// each other's vouchers.
//
// The caller gives the line set as a list of PostingLine, each naming its account by the code or the name it knows
// (the document postings know names, the depreciation posting codes), and the voucher's date as a date number. The
// debit lines come first in the voucher, each side in the order given; a side of more than eleven lines fails
// (run-time error 9) before anything is asked.
//
// A posting runs in two steps, so that its questions come before the save's run begins: Plan... reads the line
// set and asks; WriteVoucher writes inside the save's run (CommitPosting, StockPosting.h). The Post... forms do
// both for a caller that writes nothing else; their database errors are raised to the calling command.

namespace ganu {

class SaveRun;

// One line of a voucher as a posting is given it. The account is given by its code or by its name, and the other
// is looked up in the chart of accounts (a line giving both keeps both).
struct PostingLine {
  bool debit = true;
  QString accountCode;  // 科目編號
  QString accountName;  // 科目名稱
  double amount = 0;
  QString summary;

  // A line whose account is known by its name (the document postings), or by its code (the depreciation posting).
  static PostingLine byName(bool debit, const QString& name, double amount, const QString& summary = {}) {
    return {debit, QString(), name, amount, summary};
  }
  static PostingLine byCode(bool debit, const QString& code, double amount, const QString& summary = {}) {
    return {debit, code, QString(), amount, summary};
  }
};
using PostingLines = std::vector<PostingLine>;

// An amount as the users see it (numberText's fifteen significant digits: 0.1 + 0.2 is 0.3), so that a line
// carrying a sum of boxes posts what the boxes showed.
double AmountAsShown(double amount);

// A line of a planned voucher, its account with both the code and the name the chart of accounts gives.
struct VoucherLine {
  bool debit = true;
  QString accountCode;
  QString accountName;
  QString summary;
  double amount = 0;
};

struct VoucherPlan {
  int result = 0;      // 1: written, or the existing voucher kept; 0: declined at the confirmation
  bool write = false;  // a voucher is to be written, replacing the source's vouchers of the company
  QString source;
  QString voucherType;
  QString department;
  QString companyNo;
  QString userName;
  double total = 0;
  qint32 date = 0;
  std::vector<VoucherLine> lines;  // the debit lines, then the credit lines
};

// One line of a voucher as 傳票明細 stores it.
struct VoucherEntry {
  int item = 0;         // 項次
  QString accountCode;  // 科目編號
  QString accountName;  // 科目名稱 (a copy of the chart's name when the line was written)
  QString summary;      // 摘要欄
  QString side;         // 借貸欄: "借" or "貸"
  double amount = 0;    // 金額
};

// What the voucher writer stores of a voucher: the header columns a posting fills and the lines. Review mark,
// attachment count and note are the voucher window's own.
struct VoucherRecord {
  QString number;      // 編號
  qint32 date = 0;     // 日期
  QString type;        // 傳票別
  QString clerk;       // 登錄
  QString source;      // 傳票來源
  QString department;  // 部門
  QString companyNo;   // 公司編號
  std::vector<VoucherEntry> lines;
};

// The sums of a voucher's lines by side, as the lines hold them, and the line number of the first line whose side
// is neither "借" nor "貸" (0: none). The voucher balances when both sums, each rounded to the accounting decimals
// (gAcctFmt) through the one rounding routine, are equal.
struct VoucherBalance {
  double debit = 0;
  double credit = 0;
  int sidelessItem = 0;
  bool balanced() const;
};
VoucherBalance BalanceOf(const std::vector<VoucherEntry>& lines);
// The decimals of the accounting amount format gAcctFmt ("0.00": 2).
int AccountingDecimals();
// The refusals of a voucher that does not balance: "借貸不平衡請檢查！", and the one of a line without a side.
QString UnbalancedVoucherText();
QString SidelessLineText(int item);
// The notice of a document posting whose account names the chart of accounts lacks (their lines are written with
// an empty code): "會計科目中沒有下列科目，傳票明細的科目編號將為空白：" and the names, one a line.
QString NotInChartText(const QStringList& names);
// The same notice of the depreciation posting, whose lines name their accounts by code (such lines are written
// with an empty name): "會計科目中沒有下列科目，傳票明細的科目名稱將為空白：" and the codes, one a line.
QString CodesNotInChartText(const QStringList& codes);

// Whether the source has a voucher of the signed-in company, as stored now.
bool SourceHasVoucher(const QString& source);
// The notices of a document whose voucher box is ticked while vouchers are switched off (gAutoCm 2, "不拋轉"):
// no voucher is written, "傳票拋轉設定為「不拋轉」，單據不拋轉傳票！"; and, for a document that has a voucher already,
// that the voucher keeps what it was posted with: "<source> 已有傳票存在，傳票拋轉設定為「不拋轉」，傳票未隨單據更新，請至傳票登錄修正！".
QString VouchersOffText();
QString VoucherNotFollowingText(const QString& source);
// What a ticked voucher box does while vouchers are switched off: nothing is written. A document whose voucher
// exists (under `source`, or under `storedSource`, its source before a renumbering) keeps it, its box stays
// ticked, and the user learns that the voucher no longer follows the document: the plan of a kept voucher (result
// 1, nothing to write). Otherwise the user is told, once a window (`told`), that nothing is posted: no plan.
std::optional<VoucherPlan> VoucherWhilePostingOff(const QString& source, const QString& storedSource, bool& told);

// Inside the run (which holds the accounting file), after the voucher is written; every writer of vouchers settles
// here (the voucher window, and StoreVoucher for every posting). A voucher stored without a date fails the run
// with the date refusal (RequireDateNumber), as it would lie in no book's period. The stored lines of voucher
// `number` are summed by side; a line without a side, or sums unequal as rounded, fail the run (RuntimeError 5
// with the refusal's text);
// otherwise the header's 借方合計 and 貸方合計 become the two sums, unrounded. A voucher is thus stored balanced, and its totals are the sums
// of its stored lines, whatever a window's total boxes held.
void SettleVoucherTotals(SaveRun& run, const QString& number);

// The one writer of a whole voucher, inside the run: the header row and its lines, written by column name, then
// its totals settled from the stored lines (SettleVoucherTotals).
void StoreVoucher(SaveRun& run, const VoucherRecord& voucher);

// The next voucher number under `prefix` (ROC yyyMMdd), read inside the run so that two workstations never
// draw the same one: the greatest stored number of the prefix + 1 in four digits, "0001" for the first.
QString NextVoucherNoInRun(SaveRun& run, const QString& prefix);

// The document posting. A `date` that names no day (0: no date) is refused first, before any question, with the
// date refusal (RequireDateNumber: RecordHeld), as the voucher's write would refuse it. Then it
// asks "請問是否拋轉以下傳票" (title "拋轉傳票") when gAutoCm is 1 (No: result 0, nothing to
// write), then, when the source already has a voucher, "<source> 已有傳票存在，請問是否重新拋轉？" (title "傳票已存在";
// No: result 1, the voucher is kept). Account codes are looked up by name (empty when not in 科目清單); a voucher
// to be written with such lines is announced with NotInChartText (title "拋轉傳票"). `date` is the voucher's date
// number.
VoucherPlan PlanVoucherFromDocument(const QString& source, const PostingLines& lines, const QString& voucherType,
                                    double total, const QString& department, qint32 date);
// The same with the source settled after the confirmation, just before the existing voucher is looked for: a new
// document whose proposed number another workstation may have stored while the user answered draws its number
// there. A voucher found under the settled number has it settled again, until it stays: another workstation may
// have stored its document and voucher under it between the settling and the look. So the question names this
// document's number and no other's. A declined confirmation settles the source once.
VoucherPlan PlanVoucherFromDocument(const std::function<QString()>& settleSource, const PostingLines& lines,
                                    const QString& voucherType, double total, const QString& department, qint32 date);
// The depreciation posting: no confirmation; the lines give account codes, whose names are looked up. A voucher
// to be written with codes the chart lacks is announced with CodesNotInChartText (title "拋轉傳票"); a run that
// posts many passes `told`, the codes announced so far, so that it tells each code once.
VoucherPlan PlanDepreciationVoucher(const QString& source, const PostingLines& lines, const QString& voucherType,
                                    double total, const QString& department, qint32 date, QStringList* told = nullptr);

// Writes a planned voucher inside the run (which must hold the accounting file): removes the vouchers of the
// source and company with their lines, draws the next number under today's ROC yyyMMdd (4-digit serial, read
// inside the run so that two workstations never draw the same one) and stores the voucher through StoreVoucher:
// the header, the lines numbered 1, 2, 3 ... over the debit lines, then the credit lines, and the totals as the
// sums of the stored lines; a line set that does not balance fails the run ("借貸不平衡請檢查！"). Returns the
// voucher number, or "" when the plan writes nothing. A reviewed voucher of the source and company fails the run
// (RuntimeError 5, "<source> 已產生會計傳票且已覆核，不能修改！"): it is never replaced.
QString WriteVoucher(SaveRun& run, const VoucherPlan& plan);

// Removes the source's unreviewed vouchers of the company with their lines, inside the run (which must hold the
// accounting file): a deleted document takes its voucher along. A reviewed voucher stays (CheckDocEditable refuses
// the delete of its document first; one reviewed since then is still never removed).
void RemoveSourceVouchers(SaveRun& run, const QString& source, const QString& companyNo);

// Whether the source has a reviewed voucher of the company, read inside the run (which holds the accounting file).
bool SourceVoucherReviewed(SaveRun& run, const QString& source, const QString& companyNo);

// Inside the run of a document whose number changed: the source's vouchers of the company move to the new source
// text. A reviewed voucher fails the run (RuntimeError 5, as WriteVoucher): its document may not change.
void MoveSourceVouchers(SaveRun& run, const QString& from, const QString& to, const QString& companyNo);

// Plan and write in one run of their own: result 1 or 0 as the plan's.
int PostVoucherFromDocument(const QString& source, const PostingLines& lines, const QString& voucherType,
                            double total, const QString& department, qint32 date);
// The new voucher number, or "" when the user kept the existing voucher.
QString PostDepreciationVoucher(const QString& source, const PostingLines& lines, const QString& voucherType,
                                double total, const QString& department, qint32 date);

// Whether the command of a toolbar button may change a document: Edit ("mButton2") and Delete ("mButton3") are
// refused when the source's voucher of this company has been reviewed ("<source> 已產生會計傳票且已覆核，不能修改！",
// title "傳票已存在"), or else when the statement stamp is not exactly "未入帳" ("<source> 已產生對帳單，不能刪除！",
// title "對帳單已存在"). Any other button is allowed without reading the database.
bool CheckDocEditable(const QString& buttonKey, const QString& source, const QString& statementStamp);

}  // namespace ganu
