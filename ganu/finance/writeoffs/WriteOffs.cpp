#include "ganu/finance/writeoffs/WriteOffs.h"

#include <map>
#include <optional>

#include "ganu/core/Dates.h"
#include "ganu/core/DocNumbering.h"
#include "ganu/core/EditLocks.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/Lookups.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/core/VoucherPosting.h"
#include "ganu/finance/banks/BankDefaults.h"
#include "ganu/finance/statements/StatementCarry.h"
#include "platform/db/Connection.h"
#include "platform/db/Statement.h"
#include "platform/services/Services.h"
#include "platform/text/Numbers.h"

#include "ganu/finance/writeoffs/Helpers.h"

namespace ganu::finance::writeoffs {

using namespace helpers;

namespace {

using statements::StatementTables;
using statements::tablesOf;

QString dateColumn(StatementKind kind) { return receivable(kind) ? QStringLiteral("收款日") : QStringLiteral("付款日"); }
QString partnerTable(StatementKind kind) { return receivable(kind) ? QStringLiteral("客戶") : QStringLiteral("廠商"); }

// Two amounts are the same when they agree to the currency's decimals.
bool sameAmount(double a, double b) {
  const int decimals = AccountingDecimals();
  return text::roundHalfAway(a, decimals) == text::roundHalfAway(b, decimals);
}

QString dateText(const QVariant& v) {
  const auto date = static_cast<qint32>(NzNum(v));
  return date == 0 ? QString() : LongToDateStr(date);
}

// What the run does with one row.
struct Step {
  size_t line = 0;
  bool details = false;
  bool amounts = false;
  bool book = false;       // ticked, not booked, with something paid
  bool clearTick = false;  // ticked, not booked, nothing paid
  QStringList later;       // the statements a carry-forward moves
  std::optional<WriteOffBooking> booking;
  // The outcome, applied to the line once the run is committed.
  bool skipped = false;
  bool bookedNow = false;
  bool foundBooked = false;
  double newTotal = 0;
  double newOpen = 0;
};

// The day's numbers of one table (bank rows or cheques) as one run books them: the first drawn as a single
// booking draws it, reading the day's rows inside the run, each later one counted on from the number written
// before it. The run holds the statement file for writing, so nobody else draws in between, and the numbers are
// those that drawing each one anew would give, without reading the day's rows once a booking.
class RunNumbers {
 public:
  explicit RunNumbers(QString table) : table_(std::move(table)) {}
  QString next(SaveRun& run) {
    const QString day = RocYmd(platform::clock().today());
    bool counted = false;
    const qint64 serial = last_.startsWith(day) ? QStringView(last_).sliced(day.size()).toLongLong(&counted) : 0;
    if (!counted || serial < 0) return GetNextCkDocNoInRun(run, table_);
    return day + QStringLiteral("%1").arg(serial + 1, 3, 10, QLatin1Char('0'));
  }
  // The number the row was written under (its own, should it have been drawn anew).
  void written(const QString& number) { last_ = number; }

 private:
  QString table_;
  QString last_;
};

}  // namespace

QString MonthKey(const QString& year, const QString& month) {
  const auto padded = [](const QString& t, int width) {
    bool ok = false;
    const int n = t.trimmed().toInt(&ok);
    return ok && n >= 0 ? QStringLiteral("%1").arg(n, width, 10, QLatin1Char('0')) : t;
  };
  return padded(year, 3) + padded(month, 2);
}

void WriteOffLine::setParts(double newDiscount, double newCash, double newCheque) {
  discount = newDiscount;
  cash = newCash;
  cheque = newCheque;
  paid = discount + cash + cheque;
  open = total - paid;
}

std::vector<WriteOffLine> LoadWriteOffStatements(StatementKind kind, const QString& monthKey, const QString& partner,
                                                 bool openOnly) {
  const StatementTables& t = tablesOf(kind);
  QString sql = QStringLiteral("SELECT 編號, %1, %2, %3, %4, 折讓款, 現金, 票據, %5, 到期日, 支票號碼, 帳號, 付款行庫, 票據備註, 入帳 "
                               "FROM %6 WHERE substr(編號, 1, 5) = ?")
                    .arg(t.partnerCode, t.total, t.open, t.paid, dateColumn(kind), t.header);
  db::Params params{monthKey};
  if (!partner.isEmpty()) {
    sql += QStringLiteral(" AND %1 = ?").arg(t.partnerCode);
    params.push_back(partner);
  }
  if (openOnly) sql += QStringLiteral(" AND %1 > 0").arg(t.open);
  sql += QStringLiteral(" ORDER BY %1, 編號").arg(t.partnerCode);
  const db::Recordset rs = openConnection(&Session::gConnStmt).query(sql, params);

  db::Statement shortName = openConnection(&Session::gConnMaster)
                                .prepare(QStringLiteral("SELECT 簡稱 FROM %1 WHERE 編號 = ?").arg(partnerTable(kind)));
  std::map<QString, QString> names;
  const auto nameOf = [&](const QString& code) {
    auto found = names.find(code);
    if (found != names.end()) return found->second;
    shortName.reset();
    shortName.bind(1, code);
    const QString name = shortName.step() ? NzStr(shortName.value(0)) : QString();
    shortName.reset();
    return names.emplace(code, name).first->second;
  };

  std::vector<WriteOffLine> lines;
  lines.reserve(size_t(rs.rowCount()));
  for (int i = 0; i < rs.rowCount(); ++i) {
    WriteOffLine l;
    l.number = NzStr(rs.value(i, 0));
    l.partner = NzStr(rs.value(i, 1));
    l.shortName = nameOf(l.partner);
    l.total = NzNum(rs.value(i, 2));
    l.open = l.loadedOpen = NzNum(rs.value(i, 3));
    l.paid = NzNum(rs.value(i, 4));
    l.discount = NzNum(rs.value(i, 5));
    l.cash = NzNum(rs.value(i, 6));
    l.cheque = NzNum(rs.value(i, 7));
    l.details = {dateText(rs.value(i, 8)), dateText(rs.value(i, 9)), NzStr(rs.value(i, 10)),
                 NzStr(rs.value(i, 11)),   NzStr(rs.value(i, 12)),   NzStr(rs.value(i, 13))};
    l.loadedDetails = l.details;
    l.ticked = l.posted = NzNum(rs.value(i, 14)) != 0;
    lines.push_back(std::move(l));
  }
  return lines;
}

WriteOffBooking PrepareWriteOffBooking(StatementKind kind, const QString& number, double cash, double cheque) {
  const QString partnerName =
      cheque != 0 ? LoadPartnerInfo(statements::StatementPartner(number), partnerTable(kind)).name : QString();
  WriteOffBooking b = statements::PlanStatementMoney(kind, number, partnerName, cash, cheque);
  // The write-off's cash row names no partner.
  if (b.cash) b.cash->summary = QStringLiteral("現金");
  return b;
}

bool PostWriteOffReceipt(SaveRun& run, WriteOffBooking& booking) { return statements::WriteStatementMoney(run, booking); }
bool PostWriteOffPayment(SaveRun& run, WriteOffBooking& booking) { return statements::WriteStatementMoney(run, booking); }

WriteOffResult RunWriteOff(StatementKind kind, std::vector<WriteOffLine>& lines, bool carryForward) {
  const StatementTables& t = tablesOf(kind);
  WriteOffResult result;

  std::vector<Step> steps;
  for (size_t i = 0; i < lines.size(); ++i) {
    const WriteOffLine& l = lines[i];
    Step s;
    s.line = i;
    s.details = l.details != l.loadedDetails;
    s.amounts = !sameAmount(l.open, l.loadedOpen);
    if (l.ticked && !l.posted) {
      s.book = !sameAmount(l.paid, 0) && (l.cash != 0 || l.cheque != 0);
      s.clearTick = !s.book;
    }
    if (s.details || s.amounts || s.book || s.clearTick) steps.push_back(std::move(s));
  }
  if (steps.empty()) return result;

  // The statements the run would write, and the later ones a carry-forward moves: each is locked against the
  // registers for the run, and a row whose statements are being edited is left alone.
  if (carryForward) {
    inSaveRun(&Session::gConnStmt, {}, [&](SaveRun& run) {
      statements::BalanceCarrier chains(run, kind);
      for (Step& s : steps)
        if (s.amounts) s.later = chains.later(lines[s.line].number);
    });
  }
  QStringList wanted;
  for (const Step& s : steps) {
    if (!(s.details || s.amounts || s.book)) continue;
    wanted << lines[s.line].number << s.later;
  }
  const auto held = TakeFreeDocLocks(t.editFunction, wanted);
  QStringList taken = wanted;
  taken.removeDuplicates();
  std::map<QString, QString> holders;
  for (const auto& [number, holder] : held) {
    holders[number] = holder;
    taken.removeAll(number);
  }
  for (Step& s : steps) {
    if (!(s.details || s.amounts || s.book)) continue;
    for (const QString& number : QStringList{lines[s.line].number} + s.later) {
      const auto h = holders.find(number);
      if (h == holders.end()) continue;
      s.skipped = true;
      result.skipped << QStringLiteral("編號：") + number + QStringLiteral(" 正被 ") + h->second + QStringLiteral(" 使用中");
      break;
    }
  }

  for (Step& s : steps)
    if (s.book && !s.skipped) {
      const WriteOffLine& l = lines[s.line];
      s.booking = PrepareWriteOffBooking(kind, l.number, l.cash, l.cheque);
    }

  const QString header = t.header;
  const QString total = t.total, open = t.open, paid = t.paid;
  int written = 0, booked = 0;
  QStringList gone;
  try {
    // The locks file joins the run: the locks go with the commit, so what is booked is never reported as failed.
    inSaveRun(&Session::gConnStmt, {&Session::gConnMaster, &Session::gConnOther}, [&](SaveRun& run) {
      written = booked = 0;
      gone.clear();
      const QString table = run.table(&Session::gConnStmt, header);
      RunNumbers bankNumbers(QStringLiteral("銀行收支")), chequeNumbers(cheques::kTable);
      // Prepared once for the run, which writes thousands of statements.
      std::optional<statements::BalanceCarrier> carrier;
      if (carryForward) carrier.emplace(run, kind);
      db::Statement stored =
          run.prepare(QStringLiteral("SELECT 入帳, %1 FROM %2 WHERE 編號 = ?").arg(db::quoteId(total), table));
      db::Statement amounts = run.prepare(QStringLiteral("UPDATE %1 SET %2 = ?, %3 = ?, 折讓款 = ?, 現金 = ?, 票據 = ? WHERE 編號 = ?")
                                              .arg(table, db::quoteId(open), db::quoteId(paid)));
      db::Statement bookedMark = run.prepare(QStringLiteral("UPDATE %1 SET 入帳 = 1 WHERE 編號 = ?").arg(table));
      for (Step& s : steps) {
        s.bookedNow = s.foundBooked = false;
        if (s.skipped) continue;
        const WriteOffLine& l = lines[s.line];
        stored.reset();
        stored.bind(1, l.number);
        if (!stored.step()) {
          gone << QStringLiteral("編號：") + l.number + QStringLiteral(" 已刪除");
          continue;
        }
        if (!l.posted && NzNum(stored.value(0)) != 0) {  // booked meanwhile elsewhere: never again
          s.foundBooked = true;
          gone << QStringLiteral("編號：") + l.number + QStringLiteral(" 已入帳");
          continue;
        }
        s.newTotal = NzNum(stored.value(1));
        stored.reset();
        if (s.details) {
          const ChequeDetails& d = l.details;
          updateRow(run, table,
                    {{dateColumn(kind), DateStrToLong(d.date)},
                     {QStringLiteral("到期日"), DateStrToLong(d.due)},
                     {QStringLiteral("支票號碼"), d.chequeNo},
                     {QStringLiteral("帳號"), d.account},
                     {QStringLiteral("付款行庫"), d.bank},
                     {QStringLiteral("票據備註"), d.note}},
                    QStringLiteral("編號"), l.number);
        }
        if (s.amounts) {
          // The total as stored: a carry-forward earlier in this run may have moved it.
          s.newOpen = s.newTotal - l.paid;
          amounts.reset();
          amounts.bind(1, s.newOpen);
          amounts.bind(2, l.paid);
          amounts.bind(3, l.discount);
          amounts.bind(4, l.cash);
          amounts.bind(5, l.cheque);
          amounts.bind(6, l.number);
          amounts.run();
          // The chain as found and locked before the run: the run writes no statement it did not lock.
          if (carrier) carrier->carry(s.later, s.newOpen);
          ++written;
        }
        if (s.book) {
          WriteOffBooking& b = *s.booking;
          if (b.cash) b.cash->number = bankNumbers.next(run);
          if (b.cheque) b.cheque->number = chequeNumbers.next(run);
          const bool wrote = receivable(kind) ? PostWriteOffReceipt(run, b) : PostWriteOffPayment(run, b);
          if (b.cash) bankNumbers.written(b.cash->number);
          if (b.cheque) chequeNumbers.written(b.cheque->number);
          if (wrote) {
            bookedMark.reset();
            bookedMark.bind(1, l.number);
            bookedMark.run();
            s.bookedNow = true;
            ++booked;
          }
        }
      }
      if (!taken.isEmpty()) ReleaseDocLocks(run, t.editFunction, taken);
    });
  } catch (...) {
    // Nothing was written: the locks are given back on their own. Should that fail too, the rows left are this
    // computer's leftovers, which no later run of it takes for another's lock; the run's own failure is reported.
    try {
      if (!taken.isEmpty()) ReleaseDocLocks(t.editFunction, taken);
    } catch (const std::exception&) {
    }
    throw;
  }

  for (Step& s : steps) {
    if (s.skipped) continue;
    WriteOffLine& l = lines[s.line];
    if (s.foundBooked) {
      l.posted = l.ticked = true;
      continue;
    }
    if (s.details) l.loadedDetails = l.details;
    if (s.amounts) {
      l.total = s.newTotal;
      l.open = l.loadedOpen = s.newOpen;
    }
    if (s.bookedNow) l.posted = true;
    else if (s.book || s.clearTick) l.ticked = false;
    // Why a statement written with money on it is not booked.
    if (s.clearTick)
      result.unbooked << QStringLiteral("編號：") + l.number + QStringLiteral(" 無現金或票據金額，未入帳");
    else if (!l.ticked && !l.posted && (l.cash != 0 || l.cheque != 0))
      result.unbooked << QStringLiteral("編號：") + l.number + QStringLiteral(" 未勾選入帳");
  }
  result.written = written;
  result.booked = booked;
  result.skipped << gone;
  return result;
}

QString WriteOffSummary(StatementKind kind, const WriteOffResult& result) {
  return QStringLiteral("完成 ") + QString::number(result.written) +
         (receivable(kind) ? QStringLiteral(" 筆應收對帳單沖帳作業，") : QStringLiteral(" 筆應付對帳單沖帳完成作業，")) +
         QStringLiteral("\n") + QString::number(result.booked) + QStringLiteral(" 筆入帳作業！");
}

QString WriteOffQuestion(StatementKind kind) {
  return receivable(kind) ? QStringLiteral("確定執行應收對帳沖帳作業？") : QStringLiteral("確定執行應付對帳沖帳作業？");
}

QString UnbookedText(const QStringList& unbooked) {
  return QStringLiteral("下列對帳單未入帳：\n") + unbooked.join(QLatin1Char('\n'));
}

QString SkippedText(const QStringList& skipped) {
  return QStringLiteral("下列對帳單未執行沖帳：\n") + skipped.join(QLatin1Char('\n'));
}

}  // namespace ganu::finance::writeoffs
