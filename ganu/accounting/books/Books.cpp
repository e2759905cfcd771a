#include "ganu/accounting/books/Books.h"

#include <cmath>
#include <deque>
#include <unordered_map>

#include "ganu/accounting/accounts/Chart.h"
#include "ganu/core/Dates.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"
#include "platform/text/CodeKey.h"
#include "platform/text/TextPool.h"

namespace ganu::books {

namespace {

const QString kGrandTotal = QStringLiteral("//總計//");

Book withColumns(std::vector<BookColumn> columns, int markFrom, int markTo, int shadeTo, double fontSize) {
  Book b;
  b.columns = std::move(columns);
  b.markFrom = markFrom;
  b.markTo = markTo;
  b.shadeTo = shadeTo;
  b.fontSize = fontSize;
  return b;
}

BookColumn left(const char* caption, int width) { return {QString::fromUtf8(caption), width, ColumnAlign::Left, false}; }
BookColumn amount(const char* caption, int width) { return {QString::fromUtf8(caption), width, ColumnAlign::Right, true}; }
BookColumn first() { return {QString(), 220, ColumnAlign::Center, false}; }

// The name a trial balance or ledger row shows for an account code: the chart's, or, for a code the chart does
// not hold, the first of the names its lines carry; lines without a code show their own name.
class AccountNames {
 public:
  AccountNames() {
    for (const accounts::Account& a : accounts::SearchAccounts(QString(), QString()))
      names_.emplace(text::codeKey(a.code), a.name);
  }
  QString of(const AccountMoves& m) const {
    if (m.code.isEmpty()) return m.names.empty() ? QString() : m.names.front();
    const auto it = names_.find(text::codeKey(m.code));
    if (it != names_.end()) return it->second;
    return m.names.empty() ? QString() : m.names.front();
  }

 private:
  std::unordered_map<QString, QString> names_;
};

}  // namespace

BookRow& Book::add() {
  BookRow& r = rows.emplace_back();
  r.cells.resize(cols());
  return r;
}

Book JournalColumns() {
  Book b = withColumns({first(), left("日期", 900), left("傳票別", 900), left("傳票編號", 1200), left("科目編號", 1740),
                      left("科目名稱", 1500), left("借貸", 600), left("摘要", 1800), amount("借方金額", 1300),
                      amount("貸方金額", 1300)},
                     4, 9, 9, 0);
  b.editable = true;
  return b;
}

namespace {

using text::TextPlaces;

// The journal's lines as it keeps them: each line's account (its code with the name the line carries) as a
// place in a table of the accounts met, the codes and names in a table of distinct texts; the summaries, which
// seldom repeat beyond a voucher, as read, one after another; the voucher's date, type and number once per
// voucher. The cells are written when a row is read. The lines are kept in blocks, so that a long listing grows
// without copying what it holds.
struct JournalVoucher {
  qint32 date = 0;
  quint32 type = 0, number = 0;
};
struct JournalLine {
  double amount = 0;
  quint32 voucher = 0, account = 0, summary = 0;
  bool first = false, debit = false;
};
struct JournalAccount {
  quint32 code = 0, name = 0;
};

class JournalLines : public RowMaker {
 public:
  size_t count() const override { return lines_.size(); }
  void make(size_t index, BookRow& r) const override {
    const JournalLine& l = lines_[index];
    grid::blankCells(r.cells, 10);
    if (l.first) {
      const JournalVoucher& v = vouchers_[l.voucher];
      r.cells[1] = LongToDateStr(v.date);
      r.cells[2] = texts_[v.type];
      r.cells[3] = texts_[v.number];
    }
    const JournalAccount& a = accounts_[l.account];
    r.cells[4] = texts_[a.code];
    r.cells[5] = texts_[a.name];
    r.cells[6] = l.debit ? QStringLiteral("借") : QStringLiteral("  貸");
    r.cells[l.debit ? 8 : 9] = FixedText(l.amount);
    r.cells[7] = texts_[l.summary];
    // Every second voucher is banded, from the second on.
    r.band = l.voucher % 2 == 1;
    r.credit = !l.debit;
    r.total = false;
  }
  // The place of a line's account. A code nearly always comes with one name: the account its code was last met
  // with is tried first, so that a line costs one look-up, of its code.
  quint32 accountOf(const QString& code, const QString& name) {
    const quint32 c = texts_.pooled(code);
    if (c >= lastOfCode_.size()) lastOfCode_.resize(size_t(c) + 1, kNoAccount);
    quint32& last = lastOfCode_[c];
    if (last != kNoAccount && texts_.holds(accounts_[last].name, name)) return last;
    const quint32 n = texts_.pooled(name);
    const auto [it, added] = accountPlaces_.try_emplace((quint64(c) << 32) | n, quint32(accounts_.size()));
    if (added) accounts_.push_back({c, n});
    last = it->second;
    return last;
  }
  // The listing is complete.
  void done() {
    texts_.done();
    accounts_.shrink_to_fit();
    lastOfCode_ = {};
    accountPlaces_ = {};
  }
  std::deque<JournalVoucher> vouchers_;
  std::deque<JournalLine> lines_;
  TextPlaces texts_;

 private:
  static constexpr quint32 kNoAccount = ~0u;
  std::vector<JournalAccount> accounts_;
  std::vector<quint32> lastOfCode_;  // by the code's place
  std::unordered_map<quint64, quint32> accountPlaces_;
};

// The ledger's lines: each with the running balance after it, amounts formatted when a row is read, the voucher
// numbers and summaries kept as read.
struct LedgerLine {
  double amount = 0, balance = 0;
  qint32 date = 0;
  quint32 number = 0, summary = 0;
  bool debit = false;
};

class LedgerLines : public RowMaker {
 public:
  size_t count() const override { return lines_.size(); }
  void make(size_t index, BookRow& r) const override {
    const LedgerLine& l = lines_[index];
    grid::blankCells(r.cells, 7);
    r.cells[1] = LongToDateStr(l.date);
    r.cells[2] = texts_[l.number];
    r.cells[3] = texts_[l.summary];
    r.cells[l.debit ? 4 : 5] = AmountText(l.amount);
    r.cells[6] = AmountText(l.balance);
    r.band = r.credit = r.total = false;
  }
  std::deque<LedgerLine> lines_;
  TextPlaces texts_;
};

}  // namespace

Book Journal(const JournalFilter& f, RunProgress* progress, JournalTotals* totals) {
  Book b = JournalColumns();
  double debit = 0, credit = 0;
  QString previous;
  auto lines = std::make_shared<JournalLines>();
  ForEachLine({f.from, f.to, f.account, f.type, f.summary, QString()},
              [&](const BookLine& l) {
                const bool first = lines->vouchers_.empty() || l.number != previous;
                if (first) {
                  lines->vouchers_.push_back({l.date, lines->texts_.pooled(l.type), lines->texts_.once(l.number)});
                  previous = l.number;
                }
                JournalLine& r = lines->lines_.emplace_back();
                r.first = first;
                r.voucher = quint32(lines->vouchers_.size() - 1);
                r.account = lines->accountOf(l.code, l.name);
                r.summary = lines->texts_.kept(l.summary);
                r.amount = l.amount;
                r.debit = l.debit;
                (r.debit ? debit : credit) += l.amount;
              },
              progress);
  lines->done();
  b.rows.setMaker(std::move(lines));
  BookRow& t = b.add();
  t.total = true;
  t.cells[1] = QStringLiteral("//合計//");
  t.cells[8] = FixedText(debit);
  t.cells[9] = FixedText(credit);
  if (totals) *totals = {debit, credit};
  return b;
}

Book CashBookColumns() {
  Book b = withColumns({first(), left("日期", 900), left("傳票別", 900), left("傳票編號", 1200), left("科目編號", 1100),
                      left("科目名稱", 1800), left("借貸", 560), left("摘要", 1200), amount("借方金額", 1200),
                      amount("貸方金額", 1200), amount("結餘", 1200)},
                     4, 9, 10, 11);
  b.editable = true;
  return b;
}

QString CashAccountSetting() {
  const QString stored = platform::GetSetting(QStringLiteral("ACC"), QStringLiteral("CashNum"), QStringLiteral("1101"));
  return text::numberText(text::readNumber(stored));
}

Book CashBook(qint32 from, qint32 to, const QString& cash, RunProgress* progress, double* closing) {
  Book b = CashBookColumns();
  const QString cashKey = text::codeKey(cash);
  double balance = 0, debit = 0, credit = 0;
  QString lastDate;
  std::vector<BookLine> voucher;
  // A row's date shows only where it differs from the row before.
  auto dated = [&](BookRow& r, const BookLine& l) {
    const QString date = LongToDateStr(l.date);
    if (date != lastDate || b.rows.size() == 1) r.cells[1] = date;
    lastDate = date;
  };
  auto flush = [&] {
    if (voucher.empty()) return;
    const QString type = voucher.front().type;
    if (type == QStringLiteral("轉帳")) {
      // A transfer voucher: one row, made of its first line on the cash account.
      for (const BookLine& l : voucher) {
        if (text::codeKey(l.code) != cashKey) continue;
        BookRow& r = b.add();
        dated(r, l);
        r.cells[2] = type;
        r.cells[3] = l.number;
        r.cells[5] = QStringLiteral("(轉帳傳票)");
        if (l.debit) {
          r.cells[6] = QStringLiteral("借");
          r.cells[8] = AmountText(l.amount);
          debit += l.amount;
          balance += l.amount;
        } else {
          r.cells[6] = QStringLiteral("貸");
          r.cells[9] = AmountText(l.amount);
          credit += l.amount;
          balance -= l.amount;
          r.credit = true;
        }
        r.cells[7] = l.summary;
        r.cells[10] = FixedText(balance);
        break;
      }
    } else {
      // A cash receipt or payment: one row per counter line, on its own side. The cash moves the other way: a
      // counter line on the credit side is cash received.
      for (const BookLine& l : voucher) {
        if (text::codeKey(l.code) == cashKey) continue;
        BookRow& r = b.add();
        dated(r, l);
        r.cells[2] = l.type;
        r.cells[3] = l.number;
        r.cells[4] = l.code;
        r.cells[5] = l.name;
        if (l.debit) {
          r.cells[6] = QStringLiteral("借");
          r.cells[8] = AmountText(l.amount);
          debit += l.amount;
          balance -= l.amount;
        } else {
          r.cells[6] = QStringLiteral("  貸");
          r.cells[9] = AmountText(l.amount);
          credit += l.amount;
          balance += l.amount;
          r.credit = true;
        }
        r.cells[7] = l.summary;
        r.cells[10] = FixedText(balance);
      }
    }
    voucher.clear();
  };
  LineFilter filter;
  filter.from = from;
  filter.to = to;
  filter.voucherOn = cash;
  ForEachLine(filter,
              [&](const BookLine& l) {
                if (!voucher.empty() && voucher.front().number != l.number) flush();
                voucher.push_back(l);
              },
              progress);
  flush();
  BookRow& t = b.add();
  t.total = true;
  t.cells[1] = kGrandTotal;
  t.cells[8] = AmountText(debit);
  t.cells[9] = AmountText(credit);
  if (closing) *closing = balance;
  return b;
}

Book LedgerColumns() {
  return withColumns({first(), left("日期", 1200), left("傳票編號", 1800), left("摘要", 3700), amount("借方金額", 1500),
                      amount("貸方金額", 1500), amount("結餘金額", 1500)},
                     1, 0, 6, 12);
}

Book Ledger(qint32 from, qint32 to, const QString& account, RunProgress* progress, double* closing) {
  Book b = LedgerColumns();
  double balance = 0, debit = 0, credit = 0;
  LineFilter filter;
  filter.from = from;
  filter.to = to;
  filter.account = account;
  filter.brief = true;
  auto lines = std::make_shared<LedgerLines>();
  ForEachLine(filter,
              [&](const BookLine& l) {
                LedgerLine& r = lines->lines_.emplace_back();
                r.date = l.date;
                r.number = lines->texts_.once(l.number);
                r.summary = lines->texts_.kept(l.summary);
                r.amount = l.amount;
                r.debit = l.debit;
                if (l.debit) {
                  debit += l.amount;
                  balance += l.amount;
                } else {
                  credit += l.amount;
                  balance -= l.amount;
                }
                r.balance = balance;
              },
              progress);
  lines->texts_.done();
  b.rows.setMaker(std::move(lines));
  b.add();
  BookRow& t = b.add();
  t.total = true;
  t.cells[1] = kGrandTotal;
  t.cells[4] = AmountText(debit);
  t.cells[5] = AmountText(credit);
  t.cells[6] = AmountText(balance);
  if (closing) *closing = balance;
  return b;
}

Book TrialBalanceColumns() {
  return withColumns({first(), left("科目編號", 1700), left("科目名稱", 3200), left("借貸別", 1200), amount("借方金額", 2500),
                      amount("貸方金額", 2500)},
                     1, 5, 5, 12);
}

Book TrialBalance(qint32 from, qint32 to, RunProgress* progress) {
  Book b = TrialBalanceColumns();
  MoveQuery q;
  q.ranges = {{from, to}};
  q.names = true;
  const Movements m = SumMoves(q, progress);
  const AccountNames names;
  double netDebit = 0, netCredit = 0;
  for (const AccountMoves* a : m.ordered()) {
    BookRow& r = b.add();
    r.cells[1] = a->code;
    r.cells[2] = names.of(*a);
    // The net balance as it shows: the two totals are sums of the figures printed above them.
    const double net = Shown(a->sums[0].debit - a->sums[0].credit);
    if (net >= 0) {
      r.cells[3] = QStringLiteral("借方");
      r.cells[4] = AmountText(net);
      r.cells[5] = QStringLiteral("0");
      netDebit += net;
    } else {
      r.cells[3] = QStringLiteral("    貸方");
      r.cells[4] = QStringLiteral("0");
      r.cells[5] = AmountText(-net);
      netCredit -= net;
      r.credit = true;
    }
  }
  BookRow& t = b.add();
  t.total = true;
  t.cells[1] = kGrandTotal;
  t.cells[4] = AmountText(netDebit);
  t.cells[5] = AmountText(netCredit);
  return b;
}

Book GeneralLedgerColumns() {
  return withColumns({first(), left("科目編號", 1600), left("科目名稱", 2550), left("借貸別", 900), amount("期初金額", 1300),
                      amount("借方金額", 1600), amount("貸方金額", 1600), amount("結餘金額", 1600)},
                     1, 7, 7, 12);
}

Book GeneralLedger(qint32 from, qint32 to, const QString& low, const QString& high, RunProgress* progress) {
  Book b = GeneralLedgerColumns();
  MoveQuery q;
  q.ranges = {{from, to}};
  q.low = low;
  q.high = high;
  q.names = true;
  const Movements m = SumMoves(q, progress);
  const AccountNames names;
  double debitTotal = 0, creditTotal = 0;
  for (const AccountMoves* a : m.ordered()) {
    BookRow& r = b.add();
    r.cells[1] = a->code;
    r.cells[2] = names.of(*a);
    const double debit = Shown(a->sums[0].debit), credit = Shown(a->sums[0].credit);
    r.cells[5] = AmountText(debit);
    r.cells[6] = AmountText(credit);
    debitTotal += debit;
    creditTotal += credit;
    if (debit >= credit) {
      r.cells[3] = QStringLiteral("借方");
      r.cells[7] = AmountText(debit - credit);
    } else {
      r.cells[3] = QStringLiteral("    貸方");
      r.cells[7] = AmountText(credit - debit);
      r.credit = true;
    }
  }
  b.add();
  BookRow& t = b.add();
  t.total = true;
  t.cells[1] = kGrandTotal;
  t.cells[5] = AmountText(debitTotal);
  t.cells[6] = AmountText(creditTotal);
  return b;
}

}  // namespace ganu::books
