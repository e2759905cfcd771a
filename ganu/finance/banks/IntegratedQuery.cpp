#include "ganu/finance/banks/IntegratedQuery.h"

#include <QHash>
#include <deque>
#include <map>
#include <memory>

#include "ganu/core/DocTables.h"
#include "ganu/core/Lookups.h"
#include "ganu/core/Session.h"
#include "ganu/finance/banks/BankLedger.h"
#include "platform/db/Connection.h"
#include "platform/db/Statement.h"
#include "platform/text/Numbers.h"
#include "platform/text/CodeKey.h"
#include "platform/text/TextPool.h"

namespace ganu::finance::banks {

namespace {

QString placeholders(qsizetype count) {
  QString list;
  for (qsizetype i = 0; i < count; ++i) list += i ? QStringLiteral(",?") : QStringLiteral("?");
  return list;
}

QString textOf(const db::Statement& st, int col) { return st.isNull(col) ? QString() : st.text(col); }

// The numbers, summaries, remarks and documents of the period's rows, shared by every account's rows, as the
// journal keeps its lines' texts: each text as read, one after another in one run of characters, a row holding
// only its place; a text the same as the row before's (of the same account, whose rows come one after another)
// shares that one's place. No table of distinct texts: a firm's summaries seldom repeat, and a long listing then
// costs their characters and a place each.
struct LedgerTexts {
  text::TextPlaces numbers, summaries, remarks, documents;
  void done() {
    for (text::TextPlaces* t : {&numbers, &summaries, &remarks, &documents}) t->done();
  }
};

// An account's entered rows as the query keeps them, each formed into a LedgerEntry when read. The rows are kept
// in blocks, so that a long ledger grows without copying what it holds.
class LedgerEntryMaker : public LedgerEntries::Maker {
 public:
  explicit LedgerEntryMaker(std::shared_ptr<LedgerTexts> texts) : texts_(std::move(texts)) {}

  size_t count() const override { return rows_.size(); }
  void make(size_t index, LedgerEntry& e) const override {
    const Row& row = rows_[index];
    const LedgerTexts& texts = *texts_;
    e.number = texts.numbers[row.number];
    e.date = row.date;
    e.deposit = row.deposit;
    e.amount = row.amount;
    e.balance = row.balance;
    e.summary = texts.summaries[row.summary];
    e.remark = texts.remarks[row.remark];
    e.document = texts.documents[row.document];
  }

  // A row as read, in the account's own currency.
  void add(const QString& number, qint32 date, bool deposit, double amount, const QString& summary,
           const QString& remark, const QString& document) {
    LedgerTexts& texts = *texts_;
    rows_.push_back({amount, 0, date, texts.numbers.once(number), texts.summaries.kept(summary),
                     texts.remarks.kept(remark), texts.documents.kept(document), deposit});
  }

  // Once every row is read: the balance after each row runs from `opening` in the account's own currency, then
  // amount and balance are converted at `rate`.
  void finish(double opening, double rate) {
    double balance = opening;
    for (Row& row : rows_) {
      balance += row.deposit ? row.amount : -row.amount;
      row.balance = balance * rate;
      row.amount *= rate;
    }
  }

 private:
  struct Row {
    double amount = 0;
    double balance = 0;
    qint32 date = 0;
    quint32 number = 0, summary = 0, remark = 0, document = 0;  // places in the texts
    bool deposit = false;
  };
  std::deque<Row> rows_;
  std::shared_ptr<LedgerTexts> texts_;
};

// A list's cheques as the query keeps them, each formed into a Cheque when read: its number and cheque number, met
// once, in the texts' run; the texts that repeat from cheque to cheque (partner, accounts, banks, remark) each kept
// once, the cheques sharing it.
class ChequeMaker : public ChequeRows::Maker {
 public:
  size_t count() const override { return rows_.size(); }
  void make(size_t index, Cheque& c) const override {
    const Row& row = rows_[index];
    c.number = texts_[row.number];
    c.cashed = row.cashed;
    c.due = row.due;
    c.partner = texts_[row.partner];
    c.chequeNo = texts_[row.chequeNo];
    c.chequeAccount = texts_[row.chequeAccount];
    c.amount = row.amount;
    c.payingBank = texts_[row.payingBank];
    c.bank = texts_[row.bank];
    c.account = texts_[row.account];
    c.remark = texts_[row.remark];
  }

  // A cheque as kept.
  struct Row {
    double amount = 0;
    qint32 due = 0;
    quint32 number = 0, partner = 0, chequeNo = 0, chequeAccount = 0, payingBank = 0, bank = 0, account = 0,
            remark = 0;  // places in the texts
    bool cashed = false;
  };
  // The strings a statement's row is read into, kept from row to row.
  struct Buffer {
    QString number, partner, chequeNo, chequeAccount, payingBank, bank, account, remark;
  };

  // The statement's current row (the columns of ReadCheques), read through `b`.
  const Row& add(const db::Statement& st, Buffer& b) {
    for (const auto& [col, text] : {std::pair{0, &b.number}, {3, &b.partner}, {4, &b.chequeNo}, {5, &b.chequeAccount},
                                    {7, &b.payingBank}, {8, &b.bank}, {9, &b.account}, {10, &b.remark}})
      st.readText(col, *text);
    return rows_.emplace_back(Row{st.real(6), qint32(st.int64(2)), texts_.once(b.number), texts_.pooled(b.partner),
                                  texts_.once(b.chequeNo), texts_.pooled(b.chequeAccount), texts_.pooled(b.payingBank),
                                  texts_.pooled(b.bank), texts_.pooled(b.account), texts_.pooled(b.remark),
                                  st.int64(1) != 0});
  }
  void done() { texts_.done(); }

 private:
  std::deque<Row> rows_;
  text::TextPlaces texts_;
};

}  // namespace

double wholeUnits(double amount) { return text::roundHalfAway(amount, 0); }

std::vector<AccountLedger> ReadBankLedgers(const QueryFilter& filter) {
  std::vector<AccountLedger> accounts;
  // The rows of a number belong to the first own account of that number by key, the one its entries move.
  QHash<QString, qsizetype> owner;  // number key -> index in accounts
  QHash<QString, bool> numberSeen;
  {
    db::Statement st = openConnection(&Session::gConnMaster)
                           .prepare(QStringLiteral("SELECT 編號, 帳號, 銀行名稱, 種類, 幣別, 餘額, 停用 FROM 往來銀行 "
                                                   "WHERE 內部用 <> 0 ORDER BY 編號"));
    const QString wanted = text::codeKey(filter.accountNo);
    while (st.step()) {
      const QString accountNo = textOf(st, 1);
      const QString key = text::codeKey(accountNo);
      const bool first = !numberSeen.contains(key);
      numberSeen.insert(key, true);
      if (st.int64(6) != 0) continue;  // 停用
      if (!filter.accountNo.isEmpty() && key != wanted) continue;
      AccountLedger a;
      a.key = textOf(st, 0);
      a.accountNo = accountNo;
      a.bankName = textOf(st, 2);
      a.kind = textOf(st, 3);
      a.currency = textOf(st, 4);
      a.currentBalance = st.real(5);
      if (first) owner.insert(key, qsizetype(accounts.size()));
      accounts.push_back(std::move(a));
    }
  }
  for (AccountLedger& a : accounts) {
    a.converted = filter.convertForeign && a.kind == kForeignKind;
    a.rate = a.converted ? GetLatestExchangeRate(a.currency) : 1;
  }
  if (accounts.empty()) return accounts;

  QStringList numbers;
  for (auto it = owner.cbegin(); it != owner.cend(); ++it) numbers << accounts[size_t(it.value())].accountNo;
  db::Connection& statements = openConnection(&Session::gConnStmt);
  const auto bindNumbers = [&](db::Statement& st) {
    int i = 1;
    for (const QString& n : numbers) st.bind(i++, n);
    return i;
  };
  const auto ownerOf = [&](const QString& number) -> AccountLedger* {
    const auto it = owner.constFind(text::codeKey(number));
    return it == owner.cend() ? nullptr : &accounts[size_t(it.value())];
  };

  // The entered rows after the period: what the balance moved since its end.
  QHash<AccountLedger*, double> later;
  {
    db::Statement st = statements.prepare(
        QStringLiteral("SELECT 帳號, SUM(CASE WHEN 收付 = ? THEN 金額 ELSE -金額 END) FROM 銀行收支 "
                       "WHERE 帳號 IN (%1) AND 日期 > ? AND 入帳 <> 0 GROUP BY 帳號")
            .arg(placeholders(numbers.size())));
    st.bind(1, kDeposit);
    int i = 2;
    for (const QString& n : numbers) st.bind(i++, n);
    st.bind(i, qint64(filter.to));
    while (st.step())
      if (AccountLedger* a = ownerOf(textOf(st, 0))) later[a] += st.real(1);
  }

  // The entered rows of the period, summed in the account's own currency until the rate applies below.
  std::vector<std::shared_ptr<LedgerEntryMaker>> makers(accounts.size());
  if (filter.detailed) {
    db::Statement st = statements.prepare(
        QStringLiteral("SELECT 帳號, 編號, 日期, 收付, 金額, 摘要, 備註, 單據 FROM 銀行收支 "
                       "WHERE 帳號 IN (%1) AND 日期 >= ? AND 日期 <= ? AND 入帳 <> 0 ORDER BY 帳號, 日期, 編號")
            .arg(placeholders(numbers.size())));
    int i = bindNumbers(st);
    st.bind(i++, qint64(filter.from));
    st.bind(i, qint64(filter.to));
    // The rows come account by account: the owner is looked up once per account. Each row's texts are read into
    // the same strings, which the texts copy from.
    auto texts = std::make_shared<LedgerTexts>();
    QString number, lastNumber, direction, entryNumber, summary, remark, document;
    AccountLedger* a = nullptr;
    LedgerEntryMaker* rows = nullptr;
    bool first = true;
    while (st.step()) {
      st.readText(0, number);
      if (first || number != lastNumber) {
        first = false;
        lastNumber = number;
        a = ownerOf(number);
        if (a) {
          std::shared_ptr<LedgerEntryMaker>& maker = makers[size_t(a - accounts.data())];
          if (!maker) maker = std::make_shared<LedgerEntryMaker>(texts);
          rows = maker.get();
        }
      }
      if (!a) continue;
      st.readText(3, direction);
      const bool deposit = direction == kDeposit;
      const double amount = st.real(4);
      st.readText(1, entryNumber);
      st.readText(5, summary);
      st.readText(6, remark);
      st.readText(7, document);
      rows->add(entryNumber, qint32(st.int64(2)), deposit, amount, summary, remark, document);
      (deposit ? a->deposits : a->withdrawals) += amount;
    }
    texts->done();
  } else {
    db::Statement st = statements.prepare(
        QStringLiteral("SELECT 帳號, SUM(CASE WHEN 收付 = ? THEN 金額 ELSE 0 END), SUM(CASE WHEN 收付 = ? THEN 0 ELSE 金額 END) "
                       "FROM 銀行收支 WHERE 帳號 IN (%1) AND 日期 >= ? AND 日期 <= ? AND 入帳 <> 0 GROUP BY 帳號")
            .arg(placeholders(numbers.size())));
    st.bind(1, kDeposit);
    st.bind(2, kDeposit);
    int i = 3;
    for (const QString& n : numbers) st.bind(i++, n);
    st.bind(i++, qint64(filter.from));
    st.bind(i, qint64(filter.to));
    while (st.step()) {
      if (AccountLedger* a = ownerOf(textOf(st, 0))) {
        a->deposits += st.real(1);
        a->withdrawals += st.real(2);
      }
    }
  }

  for (size_t k = 0; k < accounts.size(); ++k) {
    AccountLedger& a = accounts[k];
    const double closing = a.currentBalance - later.value(&a);
    const double opening = closing - a.deposits + a.withdrawals;
    a.deposits *= a.rate;
    a.withdrawals *= a.rate;
    a.opening = opening * a.rate;
    a.closing = closing * a.rate;
    if (makers[k]) {
      makers[k]->finish(opening, a.rate);
      a.entries.setMaker(std::move(makers[k]));
    }
  }
  return accounts;
}

ChequeList ReadCheques(const QueryFilter& filter, bool receivable) {
  QString sql = QStringLiteral(
      "SELECT 編號, 兌現, 兌現日, 廠商名稱, 票據號碼, 票據帳號, 金額, 付款行庫, 存提銀行, 存提帳號, 備註 FROM 票據登錄 "
      "WHERE 兌現日 >= ? AND 兌現日 <= ? AND 收付 = ? AND 作廢 = 0");
  if (filter.cheques == QueryFilter::Cheques::Cashed) sql += QStringLiteral(" AND 兌現 <> 0");
  if (filter.cheques == QueryFilter::Cheques::Uncashed) sql += QStringLiteral(" AND 兌現 = 0");
  if (!filter.accountNo.isEmpty()) sql += QStringLiteral(" AND 存提帳號 = ?");
  if (!filter.partner.isEmpty()) sql += QStringLiteral(" AND 廠商名稱 = ?");
  sql += QStringLiteral(" ORDER BY 兌現日, 編號");
  db::Statement st = openConnection(&Session::gConnStmt).prepare(sql);
  int i = 1;
  st.bind(i++, qint64(filter.from));
  st.bind(i++, qint64(filter.to));
  st.bind(i++, receivable ? QStringLiteral("收") : QStringLiteral("付"));
  if (!filter.accountNo.isEmpty()) st.bind(i++, filter.accountNo);
  if (!filter.partner.isEmpty()) st.bind(i++, filter.partner);
  ChequeList list;
  auto cheques = std::make_shared<ChequeMaker>();
  ChequeMaker::Buffer buffer;
  while (st.step()) {
    const ChequeMaker::Row& c = cheques->add(st, buffer);
    (c.cashed ? list.cashed : list.uncashed) += c.amount;
    if (list.dueDays.empty() || list.dueDays.back().first != c.due) list.dueDays.emplace_back(c.due, 0);
    list.dueDays.back().second += wholeUnits(c.amount);
  }
  cheques->done();
  list.cheques.setMaker(std::move(cheques));
  list.all = list.cashed + list.uncashed;
  return list;
}

std::vector<DueDay> DueDaySummary(const ChequeList& receivable, const ChequeList& payable, const QueryFilter& filter) {
  std::map<qint32, DueDay> days;
  const auto add = [&](const ChequeList& list, bool isReceivable) {
    for (const auto& [due, amount] : list.dueDays) {
      if (due <= 0 || due < filter.from || due > filter.to) continue;
      DueDay& d = days[due];
      d.date = due;
      (isReceivable ? d.receivable : d.payable) += amount;
    }
  };
  add(receivable, true);
  add(payable, false);
  std::vector<DueDay> out;
  out.reserve(days.size());
  for (const auto& [date, day] : days) out.push_back(day);
  return out;
}

}  // namespace ganu::finance::banks
