#include "ganu/finance/banks/IntegratedQuery.h"

#include <QHash>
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

}  // namespace

double wholeUnits(double amount) { return text::roundHalfAway(amount, 0); }

LedgerEntry LedgerRows::operator[](size_t i) const {
  const Row& row = rows_[i];
  LedgerEntry e;
  e.number = numbers_.mid(row.numberAt, row.numberLength);
  e.date = row.date;
  e.deposit = row.deposit;
  e.amount = row.amount;
  e.balance = row.balance;
  const std::vector<QString>& texts = *texts_;
  e.summary = texts[row.summary];
  e.remark = texts[row.remark];
  e.document = texts[row.document];
  return e;
}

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
  const auto ownerOf = [&](const db::Statement& st) -> AccountLedger* {
    const auto it = owner.constFind(text::codeKey(textOf(st, 0)));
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
      if (AccountLedger* a = ownerOf(st)) later[a] += st.real(1);
  }

  // The entered rows of the period, summed in the account's own currency until the rate applies below.
  if (filter.detailed) {
    db::Statement st = statements.prepare(
        QStringLiteral("SELECT 帳號, 編號, 日期, 收付, 金額, 摘要, 備註, 單據 FROM 銀行收支 "
                       "WHERE 帳號 IN (%1) AND 日期 >= ? AND 日期 <= ? AND 入帳 <> 0 ORDER BY 帳號, 日期, 編號")
            .arg(placeholders(numbers.size())));
    int i = bindNumbers(st);
    st.bind(i++, qint64(filter.from));
    st.bind(i, qint64(filter.to));
    // The rows come account by account: the owner is looked up once per account. Summaries, remarks and
    // documents repeat from row to row: each distinct text is kept once, shared by every account's rows.
    auto texts = std::make_shared<std::vector<QString>>(1);
    QHash<QString, quint32> textIndex;
    const auto indexOf = [&](const QString& text) -> quint32 {
      if (text.isEmpty()) return 0;
      auto it = textIndex.constFind(text);
      if (it == textIndex.cend()) {
        it = textIndex.insert(text, quint32(texts->size()));
        texts->push_back(text);
      }
      return *it;
    };
    QString lastNumber;
    AccountLedger* a = nullptr;
    bool first = true;
    while (st.step()) {
      const QString number = textOf(st, 0);
      if (first || number != lastNumber) {
        first = false;
        lastNumber = number;
        a = ownerOf(st);
      }
      if (!a) continue;
      LedgerRows& rows = a->entries;
      LedgerRows::Row& e = rows.rows_.emplace_back();
      const QString entryNo = textOf(st, 1);
      e.numberAt = quint32(rows.numbers_.size());
      e.numberLength = quint16(entryNo.size());
      rows.numbers_ += entryNo;
      e.date = qint32(st.int64(2));
      e.deposit = textOf(st, 3) == kDeposit;
      e.amount = st.real(4);
      e.summary = indexOf(textOf(st, 5));
      e.remark = indexOf(textOf(st, 6));
      e.document = indexOf(textOf(st, 7));
      (e.deposit ? a->deposits : a->withdrawals) += e.amount;
    }
    for (AccountLedger& account : accounts) {
      account.entries.texts_ = texts;
      account.entries.rows_.shrink_to_fit();
      account.entries.numbers_.squeeze();
    }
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
      if (AccountLedger* a = ownerOf(st)) {
        a->deposits += st.real(1);
        a->withdrawals += st.real(2);
      }
    }
  }

  for (AccountLedger& a : accounts) {
    const double closing = a.currentBalance - later.value(&a);
    const double opening = closing - a.deposits + a.withdrawals;
    a.deposits *= a.rate;
    a.withdrawals *= a.rate;
    a.opening = opening * a.rate;
    a.closing = closing * a.rate;
    // The balance after each row runs from the opening balance in the account's own currency.
    double balance = opening;
    for (LedgerRows::Row& e : a.entries.rows_) {
      balance += e.deposit ? e.amount : -e.amount;
      e.balance = balance * a.rate;
      e.amount *= a.rate;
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
  // Partners, accounts, banks and remarks repeat from cheque to cheque: each distinct text is kept once.
  text::TextPool pool;
  while (st.step()) {
    Cheque c;
    c.number = textOf(st, 0);
    c.cashed = st.int64(1) != 0;
    c.due = qint32(st.int64(2));
    c.partner = pool(textOf(st, 3));
    c.chequeNo = textOf(st, 4);
    c.chequeAccount = pool(textOf(st, 5));
    c.amount = st.real(6);
    c.payingBank = pool(textOf(st, 7));
    c.bank = pool(textOf(st, 8));
    c.account = pool(textOf(st, 9));
    c.remark = pool(textOf(st, 10));
    (c.cashed ? list.cashed : list.uncashed) += c.amount;
    list.cheques.push_back(std::move(c));
  }
  list.all = list.cashed + list.uncashed;
  return list;
}

std::vector<DueDay> DueDaySummary(const ChequeList& receivable, const ChequeList& payable, const QueryFilter& filter) {
  std::map<qint32, DueDay> days;
  const auto add = [&](const ChequeList& list, bool isReceivable) {
    for (const Cheque& c : list.cheques) {
      if (c.due <= 0 || c.due < filter.from || c.due > filter.to) continue;
      DueDay& d = days[c.due];
      d.date = c.due;
      (isReceivable ? d.receivable : d.payable) += wholeUnits(c.amount);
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
