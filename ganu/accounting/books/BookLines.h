#pragma once
#include <QString>
#include <functional>
#include <unordered_map>
#include <vector>

// The one reading of the vouchers that every book and statement is computed from: a single pass over the voucher
// lines of a period (傳票 joined with 傳票明細), either handed out line by line in voucher date, voucher number and
// item order (the listings), or summed per account and date range on the way (the balances). Every stored voucher
// counts, whatever its type or review mark. A line is a debit when its side is exactly "借" and a credit
// otherwise, in every book alike: the voucher writer stores no line without a side, so "otherwise" means "貸".

namespace ganu {
class RunProgress;
}

namespace ganu::books {

// Amounts as the books show them: "#,##" followed by gAcctFmt, and the fixed "#,##0.00" of the journal and the
// cash book's balance. Shown() is an amount rounded to the accounting decimals, as it shows.
QString AmountText(double value);
QString FixedText(double value);
double Shown(double value);

// One voucher line with its voucher's date, number and type.
struct BookLine {
  qint32 date = 0;
  QString number;
  QString type;
  int item = 0;
  QString code;
  QString name;
  QString summary;
  bool debit = false;  // its side is exactly "借"
  double amount = 0;
};

// Which lines a listing takes: the period (voucher dates, both ends included) and, where not empty, one account
// code, one voucher type, a text the summary contains, or only the vouchers that have a line on an account (all
// of their lines then).
struct LineFilter {
  qint32 from = 0;
  qint32 to = 0;
  QString account;
  QString type;
  QString summary;
  QString voucherOn;
  bool brief = false;  // the lines' voucher type, account code and name are not read (left empty)
};
// Hands out the lines in voucher date, voucher number and item order. The progress window's stop ends the pass
// (RunStopped). The lines of one account are read through the account's lines, or through the period's vouchers
// where these cost less to read (a short period of an account on most vouchers), so that the pass costs what the
// smaller of the two holds.
void ForEachLine(const LineFilter& filter, const std::function<void(const BookLine&)>& take,
                 RunProgress* progress = nullptr);

// A range of voucher dates, both ends included.
struct DateRange {
  qint32 from = 0;
  qint32 to = 0;
  bool holds(qint32 date) const { return date >= from && date <= to; }
};

struct SideSums {
  double debit = 0;
  double credit = 0;
  void add(const SideSums& o) {
    debit += o.debit;
    credit += o.credit;
  }
};

// The lines of one account code: the names its lines carry (in order of the names) and its sums per date range.
// Lines without a code are summed per name: such an entry has an empty code and their one name.
struct AccountMoves {
  QString code;
  std::vector<QString> names;
  std::vector<SideSums> sums;  // one per range of the query
};

struct MoveQuery {
  std::vector<DateRange> ranges;  // a line counts in every range that holds its date
  QString low, high;              // account codes from `low` to `high` (as text); only when both are given
  bool names = false;             // collect the names the lines carry
};

// The sums of one pass, per account code (codes that differ only in letter case are one account).
class Movements {
 public:
  Movements() = default;
  explicit Movements(size_t ranges) : ranges_(ranges) {}
  // The accounts in code order (the entries without a code first, by name).
  std::vector<const AccountMoves*> ordered() const;
  // The sums of range `r` for one code, or for every code that begins with a four-character prefix.
  SideSums ofCode(const QString& code, size_t r) const;
  SideSums ofPrefix(const QString& prefix, size_t r) const;
  size_t ranges() const { return ranges_; }
  AccountMoves& entry(const QString& code);
  // The lines without a code (an account name the chart lacked when they were posted) count per name: an entry
  // with an empty code and that one name.
  AccountMoves& uncodedEntry(const QString& name);

 private:
  friend Movements SumMoves(const MoveQuery&, RunProgress*);
  size_t ranges_ = 0;
  std::unordered_map<QString, AccountMoves> byCode_;
  mutable std::unordered_map<QString, std::vector<SideSums>> byPrefix_;
};
Movements SumMoves(const MoveQuery& query, RunProgress* progress = nullptr);

// Account codes in the order the chart lists them: by their keys as the files compare codes.
bool CodeLess(const QString& a, const QString& b);

// The month ranges of a period of whole months: yyyymm01 to yyyymm31 for every month from the start month to the
// end month.
std::vector<DateRange> MonthRanges(int startYear, int startMonth, int endYear, int endMonth);

}  // namespace ganu::books
