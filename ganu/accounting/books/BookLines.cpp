#include "ganu/accounting/books/BookLines.h"

#include <algorithm>

#include "ganu/core/DocTables.h"
#include "ganu/core/RunProgress.h"
#include "ganu/core/Session.h"
#include "ganu/core/VoucherPosting.h"
#include "platform/db/Connection.h"
#include "platform/grid/NumberFormat.h"
#include "platform/text/CodeKey.h"
#include "platform/text/Numbers.h"

namespace ganu::books {

namespace {

// Moves the progress bar of a pass (100 steps) to a share of its work, and lets the stop button end it.
class PassMeter {
 public:
  explicit PassMeter(RunProgress* progress) : progress_(progress) {}
  void reach(double share) {
    if (!progress_) return;
    const int percent = std::clamp(int(share * 100), 0, 100);
    while (done_ < percent) {
      ++done_;
      progress_->step();
    }
    progress_->tick();
  }
  void tick() {
    if (progress_) progress_->tick();
  }

 private:
  RunProgress* progress_;
  int done_ = 0;
};

const QString kJoin = QStringLiteral(" FROM 傳票 h JOIN 傳票明細 d ON d.編號 = h.編號");
// The one side rule of every book: a line is a debit when its side is exactly "借".
const QString kDebitSide = QStringLiteral("d.借貸欄 = '借'");

}  // namespace

QString AmountText(double value) {
  // The pattern is read again only when the accounting format changes.
  thread_local QString format;
  thread_local grid::NumberPattern pattern(QStringLiteral("#,##"));
  const QString& current = session().gAcctFmt;
  if (current != format) {
    format = current;
    pattern = grid::NumberPattern(QStringLiteral("#,##") + current);
  }
  return pattern.format(value);
}
QString FixedText(double value) {
  static const grid::NumberPattern pattern(QStringLiteral("#,##0.00"));
  return pattern.format(value);
}
double Shown(double value) { return text::roundHalfAway(value, AccountingDecimals()); }

bool CodeLess(const QString& a, const QString& b) { return text::codeKey(a) < text::codeKey(b); }

namespace {

// Whether one account's lines of a period are better read through the period's vouchers than through the
// account's own lines. Through its lines, every line of the account (of any date) is read from its index with a
// look-up of its voucher's date: about two look-ups a line. Through the vouchers, every voucher of the period is
// read with all of its lines: a look-up for the voucher and one for each line. The cheaper way wins. The counts
// that tell it go up by steps, the period's vouchers (the cheaper to count) first, and stop as soon as one side is
// known to be the smaller, so that telling costs a share of the smaller side alone.
bool ShouldReadAccountByPeriod(db::Connection& acct, const LineFilter& f) {
  // The lines of a voucher, as the tables' last row numbers tell them.
  const double vouchers = acct.scalar(QStringLiteral("SELECT max(rowid) FROM 傳票")).toDouble();
  const double lines = acct.scalar(QStringLiteral("SELECT max(rowid) FROM 傳票明細")).toDouble();
  const double perVoucher = vouchers > 0 ? std::max(1.0, lines / vouchers) : 1.0;
  db::Statement ofAccount =
      acct.prepare(QStringLiteral("SELECT count(*) FROM (SELECT 1 FROM 傳票明細 WHERE 科目編號 = ? LIMIT ?)"));
  db::Statement inPeriod =
      acct.prepare(QStringLiteral("SELECT count(*) FROM (SELECT 1 FROM 傳票 WHERE 日期 BETWEEN ? AND ? LIMIT ?)"));
  const auto count = [](db::Statement& st, qint64 limit, int limitParam) {
    st.reset();
    st.bind(limitParam, limit);
    return st.step() ? st.int64(0) : 0;
  };
  ofAccount.bind(1, f.account);
  inPeriod.bind(1, qint64(f.from));
  inPeriod.bind(2, qint64(f.to));
  // What reading `n` vouchers costs, in look-ups of account lines.
  const auto linesFor = [&](qint64 n) { return double(n) * (1 + perVoucher) / 2; };
  for (qint64 cap = 8192;; cap *= 8) {
    // The vouchers that cost as much as `cap` lines of the account.
    const auto voucherCap = qint64(double(cap) / linesFor(1)) + 1;
    const qint64 p = count(inPeriod, voucherCap, 3);
    if (p < voucherCap) {
      // The period's vouchers are known: the account's lines are counted only as far as they cost.
      const auto lineCap = qint64(linesFor(p)) + 1;
      return count(ofAccount, lineCap, 2) >= lineCap;
    }
    // The period costs at least `cap` lines: the account's lines are the cheaper when they are fewer.
    if (count(ofAccount, cap, 2) < cap) return false;
  }
}

}  // namespace

void ForEachLine(const LineFilter& f, const std::function<void(const BookLine&)>& take, RunProgress* progress) {
  db::Connection& acct = openConnection(&Session::gConnAcct);
  QString sql = (f.brief ? QStringLiteral("SELECT h.日期, h.編號, NULL, d.項次, NULL, NULL, d.摘要欄, ")
                         : QStringLiteral("SELECT h.日期, h.編號, h.傳票別, d.項次, d.科目編號, d.科目名稱, d.摘要欄, ")) +
                kDebitSide + QStringLiteral(", d.金額");
  sql += kJoin + QStringLiteral(" WHERE h.日期 BETWEEN ? AND ?");
  std::vector<QString> values;
  if (!f.account.isEmpty()) {
    // "+" keeps the account's lines from being read by their account, where the period's vouchers are fewer.
    sql += ShouldReadAccountByPeriod(acct, f) ? QStringLiteral(" AND +d.科目編號 = ?") : QStringLiteral(" AND d.科目編號 = ?");
    values.push_back(f.account);
  }
  if (!f.type.isEmpty()) {
    sql += QStringLiteral(" AND h.傳票別 = ?");
    values.push_back(f.type);
  }
  if (!f.summary.isEmpty()) {
    // The typed text is looked for as it stands: its "%", "_" and "\" are plain characters.
    QString escaped = f.summary;
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    escaped.replace(QLatin1Char('%'), QStringLiteral("\\%"));
    escaped.replace(QLatin1Char('_'), QStringLiteral("\\_"));
    sql += QStringLiteral(" AND d.摘要欄 LIKE ? ESCAPE '\\'");
    values.push_back(QLatin1Char('%') + escaped + QLatin1Char('%'));
  }
  if (!f.voucherOn.isEmpty()) {
    sql += QStringLiteral(" AND h.編號 IN (SELECT 編號 FROM 傳票明細 WHERE 科目編號 = ?)");
    values.push_back(f.voucherOn);
  }
  sql += QStringLiteral(" ORDER BY h.日期, h.編號, d.項次, d.rowid");
  db::Statement st = acct.prepare(sql);
  st.bind(1, qint64(f.from));
  st.bind(2, qint64(f.to));
  for (size_t i = 0; i < values.size(); ++i) st.bind(int(i) + 3, values[i]);
  PassMeter meter(progress);
  qint32 firstDate = -1;
  qint32 lastDate = -1;
  BookLine line;
  while (st.step()) {
    line.date = qint32(st.int64(0));
    line.number = st.text(1);
    line.type = st.text(2);
    line.item = int(st.int64(3));
    line.code = st.text(4);
    line.name = st.text(5);
    line.summary = st.text(6);
    line.debit = st.int64(7) != 0;
    line.amount = st.real(8);
    if (firstDate < 0) firstDate = line.date;
    if (line.date != lastDate) {
      lastDate = line.date;
      // The rows come in date order: the share of the period's days behind the current row.
      const double span = double(f.to) - double(firstDate);
      meter.reach(span > 0 ? (double(line.date) - double(firstDate)) / span : 0);
    } else {
      meter.tick();
    }
    take(line);
  }
  meter.reach(1);
}

AccountMoves& Movements::entry(const QString& code) {
  auto it = byCode_.find(text::codeKey(code));
  if (it == byCode_.end()) {
    it = byCode_.emplace(text::codeKey(code), AccountMoves{code, {}, std::vector<SideSums>(ranges_)}).first;
    byPrefix_.clear();
  }
  return it->second;
}

AccountMoves& Movements::uncodedEntry(const QString& name) {
  // A key no code has: a code never holds a line break.
  const QString key = QLatin1Char('\n') + text::codeKey(name);
  auto it = byCode_.find(key);
  if (it == byCode_.end()) it = byCode_.emplace(key, AccountMoves{QString(), {name}, std::vector<SideSums>(ranges_)}).first;
  return it->second;
}

std::vector<const AccountMoves*> Movements::ordered() const {
  std::vector<const AccountMoves*> list;
  list.reserve(byCode_.size());
  for (const auto& [key, moves] : byCode_) list.push_back(&moves);
  // Lines without a code come first, by name.
  const auto name = [](const AccountMoves* m) { return m->code.isEmpty() && !m->names.empty() ? text::codeKey(m->names.front()) : QString(); };
  std::sort(list.begin(), list.end(), [&](const AccountMoves* a, const AccountMoves* b) {
    if (CodeLess(a->code, b->code)) return true;
    if (CodeLess(b->code, a->code)) return false;
    return name(a) < name(b);
  });
  return list;
}

SideSums Movements::ofCode(const QString& code, size_t r) const {
  const auto it = byCode_.find(text::codeKey(code));
  return it == byCode_.end() || r >= ranges_ ? SideSums{} : it->second.sums[r];
}

SideSums Movements::ofPrefix(const QString& prefix, size_t r) const {
  if (byPrefix_.empty() && !byCode_.empty()) {
    for (const auto& [key, moves] : byCode_) {
      if (key.size() < 4 || moves.code.isEmpty()) continue;
      std::vector<SideSums>& sums = byPrefix_[key.left(4)];
      sums.resize(ranges_);
      for (size_t i = 0; i < ranges_; ++i) sums[i].add(moves.sums[i]);
    }
  }
  const auto it = byPrefix_.find(text::codeKey(prefix.left(4)));
  return it == byPrefix_.end() || r >= ranges_ || prefix.size() < 4 ? SideSums{} : it->second[r];
}

Movements SumMoves(const MoveQuery& q, RunProgress* progress) {
  Movements m(q.ranges.size());
  if (q.ranges.empty()) return m;
  db::Connection& acct = openConnection(&Session::gConnAcct);
  // The share of the work done is told by the voucher being read: the header table is walked in its stored order.
  const double lastVoucher = acct.scalar(QStringLiteral("SELECT max(rowid) FROM 傳票")).toDouble();
  // Column 5: the name of a line without a code, which counts under that name.
  QString sql = QStringLiteral("SELECT d.科目編號, ") + kDebitSide + QStringLiteral(", d.金額, h.日期, h.rowid, "
                               "CASE WHEN IFNULL(d.科目編號, '') = '' THEN IFNULL(d.科目名稱, '') END") +
                (q.names ? QStringLiteral(", d.科目名稱") : QString()) + kJoin + QStringLiteral(" WHERE (");
  for (size_t i = 0; i < q.ranges.size(); ++i)
    sql += (i ? QStringLiteral(" OR ") : QString()) + QStringLiteral("h.日期 BETWEEN ?%1 AND ?%2").arg(2 * i + 1).arg(2 * i + 2);
  sql += QLatin1Char(')');
  const bool ranged = !q.low.isEmpty() && !q.high.isEmpty();
  const int rangeParam = int(2 * q.ranges.size()) + 1;
  if (ranged) sql += QStringLiteral(" AND d.科目編號 >= ?%1 AND d.科目編號 <= ?%2").arg(rangeParam).arg(rangeParam + 1);
  db::Statement st = acct.prepare(sql);
  for (size_t i = 0; i < q.ranges.size(); ++i) {
    st.bind(int(2 * i + 1), qint64(q.ranges[i].from));
    st.bind(int(2 * i + 2), qint64(q.ranges[i].to));
  }
  if (ranged) {
    st.bind(rangeParam, q.low);
    st.bind(rangeParam + 1, q.high);
  }
  PassMeter meter(progress);
  // The code as the line holds it leads to its account without folding its case again.
  std::unordered_map<QString, AccountMoves*> seen;
  qint64 rows = 0;
  while (st.step()) {
    const QString code = st.text(0);
    const bool uncoded = code.isEmpty();
    const QString uncodedName = uncoded ? st.text(5) : QString();
    const QString seenKey = uncoded ? QLatin1Char('\n') + uncodedName : code;
    auto found = seen.find(seenKey);
    if (found == seen.end())
      found = seen.emplace(seenKey, uncoded ? &m.uncodedEntry(uncodedName) : &m.entry(code)).first;
    AccountMoves& a = *found->second;
    const bool debit = st.int64(1) != 0;
    const double amount = st.real(2);
    const qint32 date = qint32(st.int64(3));
    for (size_t i = 0; i < q.ranges.size(); ++i) {
      if (!q.ranges[i].holds(date)) continue;
      (debit ? a.sums[i].debit : a.sums[i].credit) += amount;
    }
    if (q.names && !uncoded) {
      const QString name = st.text(6);
      if (std::find(a.names.begin(), a.names.end(), name) == a.names.end()) a.names.push_back(name);
    }
    if ((++rows & 4095) == 0 && lastVoucher > 0)
      meter.reach(double(st.int64(4)) / lastVoucher);
    else
      meter.tick();
  }
  meter.reach(1);
  for (auto& [key, moves] : m.byCode_)
    std::sort(moves.names.begin(), moves.names.end(), [](const QString& a, const QString& b) { return CodeLess(a, b); });
  return m;
}

std::vector<DateRange> MonthRanges(int startYear, int startMonth, int endYear, int endMonth) {
  std::vector<DateRange> months;
  for (int i = startYear * 12 + startMonth - 1; i <= endYear * 12 + endMonth - 1; ++i) {
    const qint32 first = qint32((i / 12) * 10000 + (i % 12 + 1) * 100 + 1);
    months.push_back({first, first + 30});
  }
  return months;
}

}  // namespace ganu::books
