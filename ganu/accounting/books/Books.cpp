#include "ganu/accounting/books/Books.h"

#include <cmath>
#include <deque>
#include <initializer_list>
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

// A book's column table: each column's heading and format under its name, column 0 the grid's fixed column.
struct NamedColumn {
  int at;
  BookColumn column;
};
std::vector<BookColumn> columnTable(int count, std::initializer_list<NamedColumn> named) {
  Q_ASSERT(int(named.size()) == count - 1);
  std::vector<BookColumn> columns(size_t(count), first());
  for (const NamedColumn& n : named) columns[size_t(n.at)] = n.column;
  return columns;
}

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
  namespace col = journalcol;
  Book b = withColumns(columnTable(col::kCount, {{col::kDate, left("日期", 900)},
                                                 {col::kType, left("傳票別", 900)},
                                                 {col::kNumber, left("傳票編號", 1200)},
                                                 {col::kCode, left("科目編號", 1740)},
                                                 {col::kName, left("科目名稱", 1500)},
                                                 {col::kSide, left("借貸", 600)},
                                                 {col::kSummary, left("摘要", 1800)},
                                                 {col::kDebit, amount("借方金額", 1300)},
                                                 {col::kCredit, amount("貸方金額", 1300)}}),
                       col::kCode, col::kCredit, col::kCredit, 0);
  b.editable = true;
  return b;
}

namespace {

using text::TextPlaces;

// The voucher lines of the journal and the cash book as they keep them: each line's account (its code with the
// name the line carries) as a place in a table of the accounts met, the codes and names in a table of distinct
// texts; the summaries, which seldom repeat beyond a voucher, as read, one after another; the voucher's date, type
// and number once per voucher. The cells are written when a row is read. The lines are kept in blocks, so that a
// long listing grows without copying what it holds.
struct JournalVoucher {
  qint32 date = 0;
  quint32 type = 0, number = 0;
};
struct JournalAccount {
  quint32 code = 0, name = 0;
};

class VoucherLineTexts {
 public:
  // A voucher met: its lines follow.
  void addVoucher(const BookLine& l) { vouchers_.push_back({l.date, texts_.pooled(l.type), texts_.once(l.number)}); }
  quint32 lastVoucher() const { return quint32(vouchers_.size() - 1); }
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
  quint32 summaryOf(const QString& summary) { return texts_.kept(summary); }
  // The listing is complete.
  void done() {
    texts_.done();
    accounts_.shrink_to_fit();
    lastOfCode_ = {};
    accountPlaces_ = {};
  }

 protected:
  // The voucher's date, type and number into their columns; the date only where `dated`.
  void writeVoucher(quint32 voucher, bool dated, QStringList& cells, int date, int type, int number) const {
    const JournalVoucher& v = vouchers_[voucher];
    if (dated) cells[date] = LongToDateStr(v.date);
    cells[type] = texts_[v.type];
    cells[number] = texts_[v.number];
  }
  void writeAccount(quint32 account, QStringList& cells, int code, int name) const {
    const JournalAccount& a = accounts_[account];
    cells[code] = texts_[a.code];
    cells[name] = texts_[a.name];
  }
  QString text(quint32 place) const { return texts_[place]; }

 private:
  static constexpr quint32 kNoAccount = ~0u;
  std::deque<JournalVoucher> vouchers_;
  TextPlaces texts_;
  std::vector<JournalAccount> accounts_;
  std::vector<quint32> lastOfCode_;  // by the code's place
  std::unordered_map<quint64, quint32> accountPlaces_;
};

// A book whose rows are formed from kept voucher lines, `Line` each.
template <class Line>
class VoucherLineRows : public BookRows::Maker, public VoucherLineTexts {
 public:
  size_t count() const override { return lines_.size(); }
  std::deque<Line> lines_;
};

struct JournalLine {
  double amount = 0;
  quint32 voucher = 0, account = 0, summary = 0;
  bool first = false, debit = false;
};

class JournalLines : public VoucherLineRows<JournalLine> {
 public:
  void make(size_t index, BookRow& r) const override {
    namespace col = journalcol;
    const JournalLine& l = lines_[index];
    grid::blankCells(r.cells, col::kCount);
    if (l.first) writeVoucher(l.voucher, true, r.cells, col::kDate, col::kType, col::kNumber);
    writeAccount(l.account, r.cells, col::kCode, col::kName);
    r.cells[col::kSide] = l.debit ? QStringLiteral("借") : QStringLiteral("  貸");
    r.cells[l.debit ? col::kDebit : col::kCredit] = FixedText(l.amount);
    r.cells[col::kSummary] = text(l.summary);
    // Every second voucher is banded, from the second on.
    r.band = l.voucher % 2 == 1;
    r.credit = !l.debit;
    r.total = false;
  }
};

// The cash book's rows: a transfer voucher's cash line, or a cash voucher's counter line, with the cash balance
// after it.
struct CashLine {
  double amount = 0, balance = 0;
  quint32 voucher = 0, account = 0, summary = 0;
  bool debit = false;
  bool dated = false;     // its date differs from the row before
  bool transfer = false;  // a transfer voucher's row, which names no account
};

class CashLines : public VoucherLineRows<CashLine> {
 public:
  void make(size_t index, BookRow& r) const override {
    namespace col = cashcol;
    const CashLine& l = lines_[index];
    grid::blankCells(r.cells, col::kCount);
    writeVoucher(l.voucher, l.dated, r.cells, col::kDate, col::kType, col::kNumber);
    if (l.transfer) {
      r.cells[col::kName] = QStringLiteral("(轉帳傳票)");
      r.cells[col::kSide] = l.debit ? QStringLiteral("借") : QStringLiteral("貸");
    } else {
      writeAccount(l.account, r.cells, col::kCode, col::kName);
      r.cells[col::kSide] = l.debit ? QStringLiteral("借") : QStringLiteral("  貸");
    }
    r.cells[l.debit ? col::kDebit : col::kCredit] = AmountText(l.amount);
    r.cells[col::kSummary] = text(l.summary);
    r.cells[col::kBalance] = FixedText(l.balance);
    r.credit = !l.debit;
    r.band = r.total = false;
  }
};

// The ledger's lines: each with the running balance after it, amounts formatted when a row is read, the voucher
// numbers and summaries kept as read.
struct LedgerLine {
  double amount = 0, balance = 0;
  qint32 date = 0;
  quint32 number = 0, summary = 0;
  bool debit = false;
};

class LedgerLines : public BookRows::Maker {
 public:
  size_t count() const override { return lines_.size(); }
  void make(size_t index, BookRow& r) const override {
    namespace col = ledgercol;
    const LedgerLine& l = lines_[index];
    grid::blankCells(r.cells, col::kCount);
    r.cells[col::kDate] = LongToDateStr(l.date);
    r.cells[col::kNumber] = texts_[l.number];
    r.cells[col::kSummary] = texts_[l.summary];
    r.cells[l.debit ? col::kDebit : col::kCredit] = AmountText(l.amount);
    r.cells[col::kBalance] = AmountText(l.balance);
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
                const bool first = lines->lines_.empty() || l.number != previous;
                if (first) {
                  lines->addVoucher(l);
                  previous = l.number;
                }
                JournalLine& r = lines->lines_.emplace_back();
                r.first = first;
                r.voucher = lines->lastVoucher();
                r.account = lines->accountOf(l.code, l.name);
                r.summary = lines->summaryOf(l.summary);
                r.amount = l.amount;
                r.debit = l.debit;
                (r.debit ? debit : credit) += l.amount;
              },
              progress);
  lines->done();
  b.rows.setMaker(std::move(lines));
  BookRow& t = b.add();
  t.total = true;
  t.cells[journalcol::kDate] = QStringLiteral("//合計//");
  t.cells[journalcol::kDebit] = FixedText(debit);
  t.cells[journalcol::kCredit] = FixedText(credit);
  if (totals) *totals = {debit, credit};
  return b;
}

Book CashBookColumns() {
  namespace col = cashcol;
  Book b = withColumns(columnTable(col::kCount, {{col::kDate, left("日期", 900)},
                                                 {col::kType, left("傳票別", 900)},
                                                 {col::kNumber, left("傳票編號", 1200)},
                                                 {col::kCode, left("科目編號", 1100)},
                                                 {col::kName, left("科目名稱", 1800)},
                                                 {col::kSide, left("借貸", 560)},
                                                 {col::kSummary, left("摘要", 1200)},
                                                 {col::kDebit, amount("借方金額", 1200)},
                                                 {col::kCredit, amount("貸方金額", 1200)},
                                                 {col::kBalance, amount("結餘", 1200)}}),
                       col::kCode, col::kCredit, col::kBalance, 11);
  b.editable = true;
  return b;
}

QString CashAccountSetting() {
  const QString stored = platform::GetSetting(QStringLiteral("ACC"), QStringLiteral("CashNum"), QStringLiteral("1101"));
  return text::numberText(text::readNumber(stored));
}

Book CashBook(qint32 from, qint32 to, const QString& cash, RunProgress* progress, double* closing) {
  namespace col = cashcol;
  Book b = CashBookColumns();
  const QString cashKey = text::codeKey(cash);
  double balance = 0, debit = 0, credit = 0;
  qint32 lastDate = 0;
  auto lines = std::make_shared<CashLines>();
  std::vector<BookLine> voucher;
  // A row of the voucher's line `l`: the cash moves by `cashMove`. A row's date shows only where it differs from
  // the row before.
  auto addRow = [&](const BookLine& l, bool transfer, double cashMove) {
    CashLine& r = lines->lines_.emplace_back();
    r.dated = lines->lines_.size() == 1 ||
              (l.date != lastDate && LongToDateStr(l.date) != LongToDateStr(lastDate));
    lastDate = l.date;
    r.voucher = lines->lastVoucher();
    r.transfer = transfer;
    if (!transfer) r.account = lines->accountOf(l.code, l.name);
    r.summary = lines->summaryOf(l.summary);
    r.amount = l.amount;
    r.debit = l.debit;
    (l.debit ? debit : credit) += l.amount;
    balance += cashMove;
    r.balance = balance;
  };
  auto flush = [&] {
    if (voucher.empty()) return;
    lines->addVoucher(voucher.front());
    if (voucher.front().type == QStringLiteral("轉帳")) {
      // A transfer voucher: one row, made of its first line on the cash account.
      for (const BookLine& l : voucher) {
        if (text::codeKey(l.code) != cashKey) continue;
        addRow(l, true, l.debit ? l.amount : -l.amount);
        break;
      }
    } else {
      // A cash receipt or payment: one row per counter line, on its own side. The cash moves the other way: a
      // counter line on the credit side is cash received.
      for (const BookLine& l : voucher) {
        if (text::codeKey(l.code) == cashKey) continue;
        addRow(l, false, l.debit ? -l.amount : l.amount);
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
  lines->done();
  b.rows.setMaker(std::move(lines));
  BookRow& t = b.add();
  t.total = true;
  t.cells[col::kDate] = kGrandTotal;
  t.cells[col::kDebit] = AmountText(debit);
  t.cells[col::kCredit] = AmountText(credit);
  if (closing) *closing = balance;
  return b;
}

Book LedgerColumns() {
  namespace col = ledgercol;
  return withColumns(columnTable(col::kCount, {{col::kDate, left("日期", 1200)},
                                               {col::kNumber, left("傳票編號", 1800)},
                                               {col::kSummary, left("摘要", 3700)},
                                               {col::kDebit, amount("借方金額", 1500)},
                                               {col::kCredit, amount("貸方金額", 1500)},
                                               {col::kBalance, amount("結餘金額", 1500)}}),
                     1, 0, col::kBalance, 12);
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
  t.cells[ledgercol::kDate] = kGrandTotal;
  t.cells[ledgercol::kDebit] = AmountText(debit);
  t.cells[ledgercol::kCredit] = AmountText(credit);
  t.cells[ledgercol::kBalance] = AmountText(balance);
  if (closing) *closing = balance;
  return b;
}

Book TrialBalanceColumns() {
  namespace col = trialcol;
  return withColumns(columnTable(col::kCount, {{col::kCode, left("科目編號", 1700)},
                                               {col::kName, left("科目名稱", 3200)},
                                               {col::kSide, left("借貸別", 1200)},
                                               {col::kDebit, amount("借方金額", 2500)},
                                               {col::kCredit, amount("貸方金額", 2500)}}),
                     col::kCode, col::kCredit, col::kCredit, 12);
}

Book TrialBalance(qint32 from, qint32 to, RunProgress* progress) {
  namespace col = trialcol;
  Book b = TrialBalanceColumns();
  MoveQuery q;
  q.ranges = {{from, to}};
  q.names = true;
  const Movements m = SumMoves(q, progress);
  const AccountNames names;
  double netDebit = 0, netCredit = 0;
  for (const AccountMoves* a : m.ordered()) {
    BookRow& r = b.add();
    r.cells[col::kCode] = a->code;
    r.cells[col::kName] = names.of(*a);
    // The net balance as it shows: the two totals are sums of the figures printed above them.
    const double net = Shown(a->sums[0].debit - a->sums[0].credit);
    if (net >= 0) {
      r.cells[col::kSide] = QStringLiteral("借方");
      r.cells[col::kDebit] = AmountText(net);
      r.cells[col::kCredit] = QStringLiteral("0");
      netDebit += net;
    } else {
      r.cells[col::kSide] = QStringLiteral("    貸方");
      r.cells[col::kDebit] = QStringLiteral("0");
      r.cells[col::kCredit] = AmountText(-net);
      netCredit -= net;
      r.credit = true;
    }
  }
  BookRow& t = b.add();
  t.total = true;
  t.cells[col::kCode] = kGrandTotal;
  t.cells[col::kDebit] = AmountText(netDebit);
  t.cells[col::kCredit] = AmountText(netCredit);
  return b;
}

Book GeneralLedgerColumns() {
  namespace col = generalcol;
  return withColumns(columnTable(col::kCount, {{col::kCode, left("科目編號", 1600)},
                                               {col::kName, left("科目名稱", 2550)},
                                               {col::kSide, left("借貸別", 900)},
                                               {col::kOpening, amount("期初金額", 1300)},
                                               {col::kDebit, amount("借方金額", 1600)},
                                               {col::kCredit, amount("貸方金額", 1600)},
                                               {col::kBalance, amount("結餘金額", 1600)}}),
                     col::kCode, col::kBalance, col::kBalance, 12);
}

Book GeneralLedger(qint32 from, qint32 to, const QString& low, const QString& high, RunProgress* progress) {
  namespace col = generalcol;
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
    r.cells[col::kCode] = a->code;
    r.cells[col::kName] = names.of(*a);
    const double debit = Shown(a->sums[0].debit), credit = Shown(a->sums[0].credit);
    r.cells[col::kDebit] = AmountText(debit);
    r.cells[col::kCredit] = AmountText(credit);
    debitTotal += debit;
    creditTotal += credit;
    if (debit >= credit) {
      r.cells[col::kSide] = QStringLiteral("借方");
      r.cells[col::kBalance] = AmountText(debit - credit);
    } else {
      r.cells[col::kSide] = QStringLiteral("    貸方");
      r.cells[col::kBalance] = AmountText(credit - debit);
      r.credit = true;
    }
  }
  b.add();
  BookRow& t = b.add();
  t.total = true;
  t.cells[col::kCode] = kGrandTotal;
  t.cells[col::kDebit] = AmountText(debitTotal);
  t.cells[col::kCredit] = AmountText(creditTotal);
  return b;
}

}  // namespace ganu::books
